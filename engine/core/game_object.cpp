/*
 * Builds and edits the object tree, in which a parent's child list or a scene's root list owns
 * each placed object. Moving an object pairs DetachFromOwner, which hands out ownership, with
 * AdoptChild, which takes it. Changes to the tree or to active flags are reported to the current
 * World, which also runs activation, deactivation and deferred destruction.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name, Kind kind) : name_(std::move(name)) {
  if (kind == Kind::Interface)
    transform_ = std::make_unique<RectTransform>(*this);
  else
    transform_ = std::make_unique<Transform>(*this);
}

GameObject::~GameObject() {
  // Children and components go before the transform they refer to.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, Kind kind) {
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), kind));
  GameObject* raw = owned.get();
  if (parent) {
    parent->gameObject().AdoptChild(std::move(owned), parent->childCount());
  } else {
    Scene& scene = World::Current().activeScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    World::Current().NoteHierarchyChange();
  }
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == active_self_) return;
  // Effective state is compared before and after the flag changes: under an inactive parent both
  // are false, so neither Activate nor Deactivate runs.
  const bool was = activeInHierarchy();
  active_self_ = active;
  World::Current().NoteActivationChange();
  const bool now = activeInHierarchy();
  World& world = World::Current();
  if (was && !now) world.Deactivate(*this);
  if (!was && now && !world.constructing()) world.Activate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner must be set before Awake, since the component's lookups go through it.
  c->game_object_ = this;
  components_.push_back(std::move(component));
  World::NoteHierarchyChangeOfCurrent();
  if (!World::Current().constructing() && activeInHierarchy()) {
    c->CallAwake();
    // Checked again because Awake may have deactivated this object.
    if (activeInHierarchy()) c->CallEnable();
  }
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  // Only the root holds the scene, so a detached subtree yields null until it is placed again.
  return o->scene_;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

void GameObject::Destroy(GameObject* object) {
  if (object) World::Current().MarkForDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component) World::Current().MarkForDestroy(component);
}

GameObject* GameObject::Find(std::string_view pathOrName) {
  World& world = World::Current();
  if (pathOrName.find('/') != std::string_view::npos) return world.FindByPath(pathOrName);
  GameObject* found = nullptr;
  world.ForEachObject(
      [&](GameObject& o) {
        // The callback cannot stop the walk, so later matches are ignored and the first one
        // visited wins.
        if (!found && o.name() == pathOrName) found = &o;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Current().ForEachObject(
      [&](GameObject& o) {
        if (!found && o.tag() == tag) found = &o;
      },
      false);
  return found;
}

// Needs a parent or a scene, as one of them supplies the list. The caller must keep the result, or
// the whole subtree is destroyed.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  // Ownership moves out first, so the erase removes an empty pointer and not this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  World::NoteHierarchyChangeOfCurrent();
  parent_ = nullptr;
  scene_ = nullptr;
  transform_->NoteChange();
  return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  child->scene_ = nullptr;
  child->transform_->NoteChange();
  // With three children, index 9 becomes 3 and appends, while -1 becomes 0 and inserts first.
  index = std::clamp(index, 0, static_cast<int>(children_.size()));
  children_.insert(children_.begin() + index, std::move(child));
  World::NoteHierarchyChangeOfCurrent();
}

}  // namespace engine
