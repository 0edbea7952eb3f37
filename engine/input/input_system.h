#pragma once
// The pointer: mouse and touch as one. Platform code (the window) and tests (the pointer
// driver) feed raw presses, moves and releases; the input system queues them and dispatches
// the events of the pointer interfaces (engine/core/pointer.h) in the Input step of the frame.
// Raycasters registered by the interface and physics modules say what lies under the pointer.
#include <functional>
#include <vector>

#include "engine/core/pointer.h"
#include "engine/core/world.h"

namespace engine {

class InputSystem : public FrameSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  // Raycasters (owned by their modules) in any order; hits are merged by priority.
  void AddRaycaster(PointerRaycaster* raycaster);
  void RemoveRaycaster(PointerRaycaster* raycaster);
  // How screen pixels map to world units (set by the main camera).
  void SetScreenToWorld(std::function<Vector3(Vector2)> convert);
  Vector3 ScreenToWorld(Vector2 screen) const;

  // Raw pointer input, queued and dispatched at the next Input step. Screen pixels, origin
  // top-left, y down.
  void PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  void PointerUp(Vector2 screen);

  // Hands the running drag to another object: from now on drag, drop and end-drag go to it;
  // the release still goes to the pressed object.
  void HandOverDrag(GameObject* newTarget);

  bool pointerPressed() const;
  Vector2 pointerPosition() const;
  // Pixels the pointer must travel after a press before a drag starts.
  float dragThreshold = 10.f;

  void Input(World& world) override;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
