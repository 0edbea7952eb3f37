/*
 * Drives a component's life cycle and its calls by name. Flags make the hooks come in pairs: Awake
 * runs once, OnDisable only follows a delivered OnEnable, and OnDestroy needs an earlier Awake.
 * Coroutines and delayed calls are handed to the current World with this component as their owner,
 * and CallDestroy cancels both before the last hook runs.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return game_object_->transform();
}
const std::string& Component::name() const {
  return game_object_->name();
}

// A class that does not override a hook gets the empty one: the world's lists of components to
// update leave it out from the next collection on.
void Component::Update() {
  // An override that calls this base version clears the flag too, and so drops itself from the
  // update lists.
  runs_update_ = false;
  World::NoteHierarchyChangeOfCurrent();
}

void Component::LateUpdate() {
  runs_late_update_ = false;
  World::NoteHierarchyChangeOfCurrent();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && game_object_ && game_object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  World& world = World::Current();
  world.NoteActivationChange();
  // Here only the flag changes and no hook runs, because the object is missing or inactive, or the
  // world is still constructing.
  if (!game_object_ || !game_object_->activeInHierarchy() || world.constructing()) return;
  if (enabled) {
    // Awake may itself call SetEnabled(false). CallEnable checks enabled_ again, so OnEnable is
    // then not delivered.
    if (!awoken_) CallAwake();
    CallEnable();
  } else {
    CallDisable();
  }
}

void Component::CallAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::CallEnable() {
  if (enabled_called_ || !enabled_) return;
  // Set before the hooks run, so a nested CallEnable returns at once instead of delivering
  // OnEnable twice.
  enabled_called_ = true;
  EngineEnable();
  OnEnable();
  if (!started_) World::Current().OnComponentEnabled(this);
}

void Component::CallDisable() {
  if (!enabled_called_) return;
  enabled_called_ = false;
  // The reverse of the enabling order: the engine's own part is set up before OnEnable and taken
  // down after OnDisable.
  OnDisable();
  EngineDisable();
}

void Component::CallDestroy() {
  World& world = World::Current();
  world.routines().StopAll(this);
  world.CancelInvokes(this, {});
  if (awoken_) OnDestroy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!game_object_ || !game_object_->activeInHierarchy()) {
    log::Warningf("Coroutine couldn't be started because the game object '{}' is inactive",
                  game_object_ ? game_object_->name() : std::string("?"));
    return {};
  }
  return World::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  World::Current().routines().Stop(handle);
}
void Component::StopAllCoroutines() {
  World::Current().routines().StopAll(this);
}

void Component::Expose(const std::string& name, Operation op) {
  // Exposing a name again replaces its earlier operation.
  operations_[name] = std::move(op);
}

void Component::Expose(const std::string& name, std::function<void()> op) {
  operations_[name] = [op = std::move(op)](const std::string&) { op(); };
}

bool Component::HasOperation(const std::string& name) const {
  return operations_.count(name) > 0;
}

bool Component::CallOperation(const std::string& name, const std::string& argument) {
  auto it = operations_.find(name);
  if (it == operations_.end()) return false;
  auto op = it->second;  // the operation may replace itself
  op(argument);
  return true;
}

void Component::Invoke(const std::string& name, float delay) {
  // An unknown name is reported now, at the call, rather than when the delay runs out.
  if (!HasOperation(name)) {
    log::Errorf("Trying to Invoke method: {}.{} couldn't be called.", this->name(), name);
    return;
  }
  World::Current().ScheduleInvoke(this, name, delay);
}

void Component::CancelInvoke(const std::string& name) {
  World::Current().CancelInvokes(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
  return World::Current().HasInvoke(this, name);
}

TargetRef Component::ref() const {
  return {this, game_object_, lifetime()};
}

}  // namespace engine
