#pragma once
// The running game: clocks, scenes, objects, routines, delayed calls, templates, the
// main-thread queue and the engine systems (tweens, physics, input, rendering) that plug
// into the frame. One World is current at a time; components reach it through Current().
//
// Frame order (Step):
//   1 advance the clocks        2 drain the main-thread queue   3 systems: Input
//   4 Start for new components, then Update                       5 delayed calls, routines
//   6 systems: Animate (tweens) 7 systems: Physics
//   8 LateUpdate, systems: Render, end-of-frame routines
//   9 destroy what was marked, switch scene if one was asked for
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

class World;

// An engine module that takes part in the frame. Systems are created on first use
// (World::System<T>()) and live as long as the World.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Input(World&) {}
  virtual void Animate(World&) {}
  virtual void Physics(World&) {}
  virtual void Render(World&) {}
  // Called before the objects of a scene (or the whole world) are torn down.
  virtual void BeforeSceneUnload(World&) {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // ---- time and frames
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  float fixedStep = 1.f / 60.f;
  // One frame of `realDt` seconds (default: the fixed step).
  void Step(float realDt);
  void Step() { Step(fixedStep); }
  void RunFrames(int frames);
  // Runs fixed steps until `seconds` of real (unscaled) time have passed.
  void RunFor(double seconds);
  // Runs fixed steps until pred() holds or maxSeconds of real time pass; returns pred().
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds);

  // ---- scenes
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  const std::vector<SceneInfo>& registeredScenes() const { return scene_infos_; }
  // Switches at the end of the current frame.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  // Builds and activates at once (for start-up and tests; not from inside a frame).
  bool LoadSceneNow(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Build index of a registered scene name, -1 when unknown.
  int SceneIndex(std::string_view name) const;
  // A switch is asked for and happens at the end of this frame (or a background load is
  // allowed to activate).
  bool sceneLoadPending() const {
    return pending_scene_.has_value() || (pending_async_ && pending_async_->allowSceneActivation);
  }
  Scene& activeScene() { return *active_scene_; }
  Scene& persistentScene() { return *persistent_scene_; }
  void DontDestroyOnLoad(GameObject* object);

  // ---- templates (named factories, instantiated under a parent)
  using TemplateBuilder = std::function<void(GameObject& root)>;
  void RegisterTemplate(std::string name, TemplateBuilder build);
  bool HasTemplate(std::string_view name) const;
  GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);

  // Objects and components created inside a scope get their Awake/OnEnable when the
  // outermost scope ends, depth-first, so a whole tree is wired before any hook runs.
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& w) : world_(w) { ++world_.construction_depth_; }
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    World& world_;
  };
  bool constructing() const { return construction_depth_ > 0; }
  // Awake and OnEnable for a tree built in a scope of its own while an outer construction is
  // still open, at once instead of when the outermost scope ends (a root that the outer
  // construction's builders already read from). Does nothing for what is already awake.
  void AwakenNow(GameObject& root) { Activate(root); }

  // ---- look-ups
  // Every object of every loaded scene, depth-first (persistent scene first).
  void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true);
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject& o) {
          if (!includeInactive && !o.activeInHierarchy()) return;
          for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get()))
              if (includeInactive || t->enabled()) out.push_back(t);
        },
        true);
    return out;
  }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  GameObject* FindByPath(std::string_view path, bool includeInactive = false);

  // ---- threads and messages
  MainThreadQueue& mainThread() { return main_thread_; }
  // Thread-safe: delivers operation(text) on the main loop to every active object named
  // `objectName` that exposes it.
  void SendMessageToObject(std::string objectName, std::string operation, std::string text);

  // ---- application notices
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);

  // ---- routines and delayed calls
  RoutineScheduler& routines() { return routines_; }
  void ScheduleInvoke(Component* owner, std::string operation, float delay);
  void CancelInvokes(const Component* owner, std::string_view operation);
  bool HasInvoke(const Component* owner, std::string_view operation) const;

  // ---- systems
  template <typename T>
  T& System() {
    auto it = systems_by_type_.find(std::type_index(typeid(T)));
    if (it != systems_by_type_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    systems_by_type_.emplace(std::type_index(typeid(T)), owned.get());
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <typename T>
  T* FindSystem() {
    auto it = systems_by_type_.find(std::type_index(typeid(T)));
    return it == systems_by_type_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // ---- internals used by GameObject and Component
  void MarkForDestroy(GameObject* object);
  void MarkForDestroy(Component* component);
  void OnComponentEnabled(Component* component);
  void AwakenPending();
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  std::int64_t frameInProgress() const { return in_frame_; }
  // Bumped whenever an object or component may have become active or inactive, so a frame
  // loop can skip re-checking every component while nothing changed.
  void NoteActivationChange() { ++activation_version_; }
  // Bumped whenever objects or components are added, removed, moved in the hierarchy or
  // started, so the list of components to update is collected again only then.
  void NoteHierarchyChange() { ++hierarchy_version_; }
  static void NoteHierarchyChangeOfCurrent() {
    if (World* w = CurrentOrNull()) w->NoteHierarchyChange();
  }

 private:
  void RunStartAndUpdate();
  void RunLateUpdate();
  void RunInvokes();
  void ProcessDestroys();
  void ProcessSceneSwitch();
  void Teardown(GameObject& object);
  void RunDestroyHooks(GameObject& object);
  void TeardownScene(Scene& scene);
  void BuildScene(const SceneInfo& info);
  const SceneInfo* FindScene(int buildIndex) const;
  // Fills the lists of components to update, unless nothing changed since they were filled.
  void CollectBehaviours();
  void CollectFrom(const GameObject& object);

  World* previous_ = nullptr;
  Clock clock_;
  std::int64_t in_frame_ = 0;
  int construction_depth_ = 0;
  std::uint64_t activation_version_ = 0;
  std::uint64_t hierarchy_version_ = 0;
  // The versions the lists of components to update were collected at.
  std::uint64_t collected_activation_ = ~0ull, collected_hierarchy_ = ~0ull;

  std::vector<SceneInfo> scene_infos_;
  std::unique_ptr<Scene> active_scene_;
  std::unique_ptr<Scene> persistent_scene_;
  std::optional<int> pending_scene_;
  std::shared_ptr<AsyncOperation> pending_async_;

  std::map<std::string, TemplateBuilder, std::less<>> templates_;

  std::vector<Handle<Component>> start_pending_;
  // Started, enabled components of active objects, in hierarchy order, whose Update (late:
  // LateUpdate) is not the base's empty one as far as is known yet.
  std::vector<Component*> updating_, late_updating_;
  std::vector<Handle<GameObject>> destroy_objects_;
  std::vector<Handle<Component>> destroy_components_;

  struct PendingInvoke {
    Handle<Component> owner;
    std::string operation;
    double at;
  };
  std::vector<PendingInvoke> invokes_;

  RoutineScheduler routines_;
  MainThreadQueue main_thread_;

  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::unordered_map<std::type_index, FrameSystem*> systems_by_type_;
};

}  // namespace engine
