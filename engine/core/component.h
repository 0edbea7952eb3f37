#pragma once
// Base of every behaviour attached to a GameObject. All hooks are optional and empty in the
// base, so a component never has to call its parent's. Hook order and timing are described in
// docs/engine.md.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *game_object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Routines owned by this component.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Operations callable by name: Invoke, the message bridge, automation.
  using Operation = std::function<void(const std::string&)>;
  void Expose(const std::string& name, Operation op);
  void Expose(const std::string& name, std::function<void()> op);
  bool HasOperation(const std::string& name) const;
  bool CallOperation(const std::string& name, const std::string& argument = {});
  // Calls the operation `name` after `delay` seconds of game time.
  void Invoke(const std::string& name, float delay);
  void CancelInvoke(const std::string& name = {});
  bool IsInvoking(const std::string& name = {}) const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  TargetRef ref() const;

  // Delivery of contacts by the physics module (the hooks themselves stay protected).
  void DeliverTriggerEnter(Collider2D* other) { OnTriggerEnter2D(other); }
  void DeliverTriggerExit(Collider2D* other) { OnTriggerExit2D(other); }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base's own Update and LateUpdate do nothing but tell the world not to call them again.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // For engine components (colliders, renderers) that must track their own enabled state
  // whatever a derived game component does with the public hooks.
  virtual void EngineEnable() {}
  virtual void EngineDisable() {}

 private:
  friend class GameObject;
  friend class World;

  void CallAwake();
  void CallEnable();
  void CallDisable();
  void CallDestroy();

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabled_called_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroy_marked_ = false;
  bool runs_update_ = true;  // false once the base's empty Update was called
  bool runs_late_update_ = true;
  std::unordered_map<std::string, Operation> operations_;
};

}  // namespace engine
