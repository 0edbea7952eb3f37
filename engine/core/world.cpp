/*
 * Runs the frame loop over a persistent and an active scene, and handles waking, destruction,
 * scene switches and delayed calls. Step goes from posted work and input through Start, Update,
 * routines and rendering to queued destroys and the scene switch, so most removal waits for the
 * end of a frame. Hooks may change the lists being walked, so loops use indexes, copies or
 * handles. Two version counters tell CollectBehaviours when its cached lists are stale. BuildScene
 * and Instantiate work inside a ConstructionScope, whose outermost end wakes the new objects.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
thread_local World* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World()
    : active_scene_(std::make_unique<Scene>(-1, "Untitled")),
      persistent_scene_(std::make_unique<Scene>(-2, "DontDestroyOnLoad")) {
  // Worlds on one thread nest like a stack: the destructor restores the previous one, so the inner
  // World must be destroyed first and on the same thread.
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  for (auto& s : systems_) s->BeforeSceneUnload(*this);
  TeardownScene(*active_scene_);
  TeardownScene(*persistent_scene_);
  // Hooks run by the teardown may have marked more objects; they go while the systems still exist.
  ProcessDestroys();
  routines_.Clear();
  active_scene_.reset();
  persistent_scene_.reset();
  // Systems go last, in reverse order of creation: components may still talk to them above.
  while (!systems_.empty()) systems_.pop_back();
  systems_by_type_.clear();
  g_current = previous_;
}

World& World::Current() {
  // Ends the process when there is no World; code that may run without one asks CurrentOrNull.
  if (!g_current) {
    log::Error("No engine World is running");
    std::abort();
  }
  return *g_current;
}

World* World::CurrentOrNull() {
  return g_current;
}

World::ConstructionScope::~ConstructionScope() {
  // Nested scopes wait for the outermost, so no Awake sees a half-built tree. The count is back at
  // zero before waking starts, so an Instantiate inside an Awake opens a new outermost scope and
  // wakes its copy at once.
  if (--world_.construction_depth_ == 0) world_.AwakenPending();
}

// ---------------------------------------------------------------- frames

void World::Step(float realDt) {
  ++in_frame_;
  // The clock moves first, so everything in this frame reads the same time.
  clock_.Advance(realDt);
  main_thread_.Drain();
  // The size is read again on each turn, so a system added during the pass neither breaks the loop
  // nor is left out.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Input(*this);
  RunStartAndUpdate();
  RunInvokes();
  routines_.ResumeReady(clock_);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate(*this);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Physics(*this);
  RunLateUpdate();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render(*this);
  // Comes before the destroys, so routines of an object marked in this frame still get their
  // end-of-frame turn.
  routines_.ResumeEndOfFrame(clock_);
  ProcessDestroys();
  ProcessSceneSwitch();
  --in_frame_;
}

void World::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step(fixedStep);
}

void World::RunFor(double seconds) {
  // Counts real time, so a paused world still gets there. The epsilon avoids an extra step when
  // the steps add up to just under the goal.
  const double end = clock_.unscaledTime + seconds - kTimeEpsilon;
  while (clock_.unscaledTime < end) Step(fixedStep);
}

bool World::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  const double end = clock_.unscaledTime + maxSeconds - kTimeEpsilon;
  // The condition is tested before the first step and again after the last; with maxSeconds 0 it
  // is tested once and no step runs.
  while (!pred()) {
    if (clock_.unscaledTime >= end) return false;
    Step(fixedStep);
  }
  return true;
}

// Active objects only, depth-first; started, enabled components in order.
void World::CollectFrom(const GameObject& o) {
  // An inactive object hides its whole subtree, whatever its children's own flags say.
  if (!o.activeSelf()) return;
  for (const auto& c : o.components()) {
    // Components that have not started are left out, so Start comes before the first Update.
    if (!c->enabled() || !c->started()) continue;
    if (c->runs_update_) updating_.push_back(c.get());
    if (c->runs_late_update_) late_updating_.push_back(c.get());
  }
  for (const auto& child : o.children()) CollectFrom(*child);
}

void World::CollectBehaviours() {
  // Walking both scenes is skipped while neither activity nor hierarchy has changed since the last
  // collection.
  if (collected_activation_ == activation_version_ && collected_hierarchy_ == hierarchy_version_)
    return;
  updating_.clear();
  late_updating_.clear();
  for (auto* scene : {persistent_scene_.get(), active_scene_.get()})
    for (std::size_t i = 0; i < scene->roots_.size(); ++i) CollectFrom(*scene->roots_[i]);
  collected_activation_ = activation_version_;
  collected_hierarchy_ = hierarchy_version_;
}

void World::RunStartAndUpdate() {
  std::vector<Handle<Component>> pending;
  // Components enabled by a Start below land in the emptied list and are started in the next
  // frame.
  pending.swap(start_pending_);
  for (auto& h : pending) {
    Component* c = h.get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    // The tree is the same, but this component now belongs in the update lists, so the cache must
    // be made stale.
    NoteHierarchyChange();
    c->Start();
  }
  CollectBehaviours();
  const std::vector<Component*> batch = updating_;
  // While the version is unchanged, one comparison per component is enough. Once an Update has
  // activated or deactivated something, each remaining component is asked whether it should still
  // run.
  const std::uint64_t version = activation_version_;
  for (Component* c : batch)
    if (activation_version_ == version || c->isActiveAndEnabled()) c->Update();
}

void World::RunLateUpdate() {
  // Collects again because Update may have changed the tree. An object created there has not
  // started, so its LateUpdate waits for a later frame.
  CollectBehaviours();
  const std::vector<Component*> batch = late_updating_;
  const std::uint64_t version = activation_version_;
  for (Component* c : batch)
    if (activation_version_ == version || c->isActiveAndEnabled()) c->LateUpdate();
}

void World::OnComponentEnabled(Component* component) {
  // Held as a handle, so a component destroyed before its Start comes up as null and is skipped.
  start_pending_.emplace_back(component);
}

// ---------------------------------------------------------------- activation

void World::Activate(GameObject& o) {
  ++activation_version_;
  // An object under an inactive parent stays asleep, and so does everything below it.
  if (!o.activeInHierarchy()) return;
  // Goes by index because an Awake may add components, which are then reached in the same loop.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->destroy_marked_ || !o.activeInHierarchy()) continue;
    c->CallAwake();
    // Each component gets Awake and then OnEnable before the next one wakes. Activity is checked
    // again because an Awake may switch its own object off.
    if (o.activeInHierarchy()) c->CallEnable();
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) Activate(*o.children_[i]);
}

void World::Deactivate(GameObject& o) {
  ++activation_version_;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    c->CallDisable();
    // Stopped after OnDisable, so a routine started by that hook ends too.
    routines_.StopAll(c);
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) Deactivate(*o.children_[i]);
}

void World::AwakenPending() {
  // An Awake may move its root to the persistent scene (DontDestroyOnLoad) or create new
  // roots, so the root lists change under the loop: walk snapshots until every root has
  // been visited once. Activate itself skips what is already awake and enabled.
  std::vector<const GameObject*> visited;
  for (bool more = true; more;) {
    more = false;
    for (auto* scene : {persistent_scene_.get(), active_scene_.get()}) {
      std::vector<Handle<GameObject>> roots;
      for (const auto& root : scene->roots_)
        if (std::find(visited.begin(), visited.end(), root.get()) == visited.end())
          roots.emplace_back(root.get());
      for (auto& handle : roots) {
        GameObject* root = handle.get();
        if (!root) continue;
        visited.push_back(root);
        // A pass that woke a root is followed by another, since its Awake may have added roots.
        // The loop ends with a pass that finds none unvisited.
        more = true;
        Activate(*root);
      }
    }
  }
}

// ---------------------------------------------------------------- destruction

void World::MarkForDestroy(GameObject* object) {
  // The flag keeps an object from being queued twice; until ProcessDestroys runs, it stays in the
  // tree.
  if (object->destroy_marked_) return;
  object->destroy_marked_ = true;
  destroy_objects_.emplace_back(object);
}

void World::MarkForDestroy(Component* component) {
  if (component->destroy_marked_) return;
  component->destroy_marked_ = true;
  destroy_components_.emplace_back(component);
}

void World::RunDestroyHooks(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->CallDestroy();
  for (std::size_t i = 0; i < o.children_.size(); ++i) RunDestroyHooks(*o.children_[i]);
}

void World::Teardown(GameObject& object) {
  // Disable and destroy hooks run over the whole subtree while it is still linked, so they can
  // reach their parents and children.
  Deactivate(object);
  RunDestroyHooks(object);
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
  // Frees the object, so the reference passed in is dead from here on.
  owned.reset();
}

void World::ProcessDestroys() {
  // Hooks may mark further objects or components; the loop goes on until both queues are empty.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    std::vector<Handle<Component>> comps;
    // The queue is swapped out, so marks made by the hooks go into a fresh list and not into the
    // one being walked.
    comps.swap(destroy_components_);
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c) continue;
      c->CallDisable();
      c->CallDestroy();
      auto& list = c->game_object_->components_;
      // The cached update lists hold raw pointers, so they must be made stale when a component is
      // freed.
      NoteHierarchyChange();
      list.erase(
          std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }),
          list.end());
    }
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroy_objects_);
    // If a parent and its child were both marked and the parent goes first, the child's handle is
    // null by now and is skipped.
    for (auto& h : objects)
      if (GameObject* o = h.get()) Teardown(*o);
  }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  scene_infos_.push_back({buildIndex, std::move(name), std::move(build)});
}

const SceneInfo* World::FindScene(int buildIndex) const {
  // With an index registered twice, the first registration wins.
  for (const auto& info : scene_infos_)
    if (info.buildIndex == buildIndex) return &info;
  return nullptr;
}

bool World::LoadScene(int buildIndex) {
  if (!FindScene(buildIndex)) {
    log::Errorf(
        "Scene with build index {} couldn't be loaded because it has not been added to "
        "the build settings",
        buildIndex);
    return false;
  }
  // Only notes the request; ProcessSceneSwitch acts on it at the end of the frame, and a later
  // request in the same frame replaces it.
  pending_scene_ = buildIndex;
  return true;
}

bool World::LoadScene(std::string_view name) {
  for (const auto& info : scene_infos_)
    if (info.name == name) return LoadScene(info.buildIndex);
  log::Errorf("Scene '{}' couldn't be loaded because it has not been added to the build settings",
              name);
  return false;
}

bool World::LoadSceneNow(int buildIndex) {
  const SceneInfo* info = FindScene(buildIndex);
  // Goes through LoadScene just for its error message and its false result.
  if (!info) return LoadScene(buildIndex);
  for (auto& s : systems_) s->BeforeSceneUnload(*this);
  // The old scene is freed before this returns, not at the end of the frame, so pointers into it
  // are dead afterwards.
  TeardownScene(*active_scene_);
  ProcessDestroys();
  BuildScene(*info);
  return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
  if (!FindScene(buildIndex)) {
    LoadScene(buildIndex);  // logs
    return nullptr;
  }
  // One background load is kept at a time; a new request takes the place of the pending one.
  pending_async_ = std::make_shared<AsyncOperation>();
  pending_async_->buildIndex = buildIndex;
  return pending_async_;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  const int index = SceneIndex(name);
  // A negative index means not found, so a scene loaded this way by name needs a build index of 0
  // or more.
  if (index < 0) {
    LoadScene(name);  // logs
    return nullptr;
  }
  return LoadSceneAsync(index);
}

int World::SceneIndex(std::string_view name) const {
  for (const auto& info : scene_infos_)
    if (info.name == name) return info.buildIndex;
  return -1;
}

void World::TeardownScene(Scene& scene) {
  // Every object hears OnDisable, then every object OnDestroy, before anything is freed, so
  // a component may still reach any other object of the scene (an event hub) in its hooks.
  std::vector<Handle<GameObject>> roots;
  // Handles are collected first because detaching shrinks roots_, and a root freed by a hook in
  // the meantime is then skipped.
  for (auto& r : scene.roots_) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (GameObject* o = h.get()) Deactivate(*o);
  for (auto& h : roots)
    if (GameObject* o = h.get()) RunDestroyHooks(*o);
  for (auto& h : roots)
    if (GameObject* o = h.get()) o->DetachFromOwner().reset();
}

void World::BuildScene(const SceneInfo& info) {
  active_scene_ = std::make_unique<Scene>(info.buildIndex, info.name);
  NoteHierarchyChange();
  // Opened once the new scene is in place, so what the builder creates lands there. Awake calls
  // run when the scope closes, after the builder is done.
  ConstructionScope scope(*this);
  if (info.build) info.build();
}

void World::ProcessSceneSwitch() {
  std::optional<int> target = pending_scene_;
  if (pending_async_) {
    // The first frame end lifts progress from 0 to 0.9, and a later one may switch, so a
    // background load takes at least two frame ends.
    if (pending_async_->progress < 0.9f) {
      pending_async_->progress = 0.9f;
    } else if (pending_async_->allowSceneActivation && !target) {
      // Reached only without a direct LoadScene request; with one, that scene goes first and the
      // background load stays pending.
      target = pending_async_->buildIndex;
      pending_async_->progress = 1.f;
      pending_async_->isDone = true;
      pending_async_.reset();
    }
  }
  if (!target) return;
  // Cleared before building, so a LoadScene called from an Awake of the new scene is kept for the
  // next switch.
  pending_scene_.reset();
  const SceneInfo* info = FindScene(*target);
  if (!info) return;
  for (auto& s : systems_) s->BeforeSceneUnload(*this);
  TeardownScene(*active_scene_);
  ProcessDestroys();
  BuildScene(*info);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  // For a child the whole tree is moved: the loop climbs to its root, since only roots can sit in
  // a scene's list.
  if (root->parent_) {
    log::Warning(
        "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    while (root->parent_) root = root->parent_;
  }
  if (root->scene_ == persistent_scene_.get()) return;
  // Between the two lists this local is the sole owner of the object.
  std::unique_ptr<GameObject> owned = root->DetachFromOwner();
  owned->scene_ = persistent_scene_.get();
  persistent_scene_->roots_.push_back(std::move(owned));
  NoteHierarchyChange();
}

// ---------------------------------------------------------------- templates

void World::RegisterTemplate(std::string name, TemplateBuilder build) {
  // A second registration under the same name replaces the first.
  templates_[std::move(name)] = std::move(build);
}

bool World::HasTemplate(std::string_view name) const {
  return templates_.find(name) != templates_.end();
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    log::Errorf("No template named '{}'", templateName);
    return nullptr;
  }
  const TemplateBuilder build = it->second;  // the builder may register more templates
  // Unless an outer scope is open, the copy wakes when this one closes, so the caller receives it
  // after its Awake calls have run.
  ConstructionScope scope(*this);
  // Under an interface element the copy is an interface element too.
  const auto kind =
      parent && parent->asRectTransform() ? GameObject::Kind::Interface : GameObject::Kind::Plain;
  GameObject* root = GameObject::Create(std::string(templateName), parent, kind);
  build(*root);
  return root;
}

// ---------------------------------------------------------------- look-ups

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // Without includeInactive an inactive object cuts off its whole subtree, not just itself.
    if (!includeInactive && !o.active_self_) return;
    fn(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i]);
  };
  for (auto* scene : {persistent_scene_.get(), active_scene_.get()})
    for (std::size_t i = 0; i < scene->roots_.size(); ++i) visit(*scene->roots_[i]);
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // "/Canvas/Panel/Button" splits into the root name "Canvas" and the rest "Panel/Button", which
  // Transform::Find resolves.
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // The active scene is searched first, so its object wins over a persistent one with the same
  // path.
  for (auto* scene : {active_scene_.get(), persistent_scene_.get()}) {
    for (auto& r : scene->roots_) {
      if (r->name() != rootName) continue;
      Transform* t = rest.empty() ? &r->transform() : r->transform().Find(rest);
      // Roots may share a name; if the rest of the path fails under one, the next is tried.
      if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- messages and notices

void World::SendMessageToObject(std::string objectName, std::string operation, std::string text) {
  // Runs later, when Step drains the queue, so the closure takes over the strings.
  main_thread_.Post([this, objectName = std::move(objectName), operation = std::move(operation),
                     text = std::move(text)] {
    bool delivered = false;
    ForEachObject(
        [&](GameObject& o) {
          // Each active object of that name gets the message, and each of its components is asked
          // even after one has handled it.
          if (o.name() != objectName || !o.activeInHierarchy()) return;
          for (std::size_t i = 0; i < o.components_.size(); ++i)
            if (o.components_[i]->CallOperation(operation, text)) delivered = true;
        },
        false);
    if (!delivered)
      log::Warningf("SendMessage: no active object '{}' handles '{}'", objectName, operation);
  });
}

void World::SetApplicationPause(bool paused) {
  for (Component* c : FindObjectsOfType<Component>())
    if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void World::SetApplicationFocus(bool focused) {
  for (Component* c : FindObjectsOfType<Component>())
    if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

// ---------------------------------------------------------------- delayed calls

void World::ScheduleInvoke(Component* owner, std::string operation, float delay) {
  // Due in game time, so the delay stands still while paused: 2 s asked for at time 10 is stored
  // as 12.
  invokes_.push_back({Handle<Component>(owner), std::move(operation), clock_.time + delay});
}

// An empty operation cancels all pending calls of the owner.
void World::CancelInvokes(const Component* owner, std::string_view operation) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const PendingInvoke& p) {
                                  return p.owner.Is(owner) &&
                                         (operation.empty() || p.operation == operation);
                                }),
                 invokes_.end());
}

bool World::HasInvoke(const Component* owner, std::string_view operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
    return p.owner.Is(owner) && p.owner.alive() && (operation.empty() || p.operation == operation);
  });
}

void World::RunInvokes() {
  if (invokes_.empty()) return;
  std::vector<PendingInvoke> due;
  // Calls not yet due stay in front and due ones move to the back: at time 5, calls for 4.9, 7 and
  // 5 become 7, then 4.9 and 5.
  auto split = std::stable_partition(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
    return !(clock_.time + kTimeEpsilon >= p.at);
  });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(invokes_.end()));
  // Due calls leave the list before any runs, so an operation may schedule new ones freely; one
  // with no delay runs in the next frame.
  invokes_.erase(split, invokes_.end());
  // Earliest first; being stable, the sort keeps calls for the same moment in the order they were
  // scheduled.
  std::stable_sort(due.begin(), due.end(),
                   [](const PendingInvoke& a, const PendingInvoke& b) { return a.at < b.at; });
  // A call whose owner has been destroyed gives a null component and is dropped.
  for (auto& p : due)
    if (Component* c = p.owner.get()) c->CallOperation(p.operation);
}

}  // namespace engine
