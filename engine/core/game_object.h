#pragma once
// A scene object: name, tag, layer, active flag, a transform (a RectTransform for interface
// elements), an ordered list of components and ordered children.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  enum class Kind { Plain, Interface };

  // Creates an object under `parent` (or as a root of the active scene). The new object is
  // active; its components get Awake/OnEnable as they are added (or when the enclosing
  // construction ends, see World::ConstructionScope).
  static GameObject* Create(std::string name, Transform* parent = nullptr, Kind kind = Kind::Plain);
  static GameObject* CreateUI(std::string name, Transform* parent) {
    return Create(std::move(name), parent, Kind::Interface);
  }
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const { return transform_->asRectTransform(); }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    if constexpr (std::is_base_of_v<Transform, T>) {
      return dynamic_cast<T*>(transform_.get());
    } else {
      for (const auto& c : components_)
        if (!c->destroy_marked_)
          if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then children depth-first; inactive objects only with includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Self first, then each parent upward.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Hierarchy (Transform forwards here).
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  Scene* scene() const;
  // "Root/Child/Grandchild".
  std::string path() const;

  // Deferred to the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  bool destroyMarked() const { return destroy_marked_; }

  // "A/B/C" from a root of any loaded scene, or a bare name searched among active objects.
  static GameObject* Find(std::string_view pathOrName);
  static GameObject* FindWithTag(std::string_view tag);

  TargetRef ref() const { return {this, this, lifetime()}; }

 private:
  friend class Transform;
  friend class World;
  friend class Scene;
  friend class Component;

  GameObject(std::string name, Kind kind);
  void Attach(std::unique_ptr<Component> component);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  std::unique_ptr<GameObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<GameObject> child, int index);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool destroy_marked_ = false;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::GetComponent() const {
  return game_object_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return game_object_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return game_object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
