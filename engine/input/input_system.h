#pragma once
// The pointer: mouse and touch as one. Platform code (the window) and tests (the pointer
// driver) feed raw presses, moves and releases; the input system queues them and dispatches
// the events of the pointer interfaces (engine/core/pointer.h) in the Input step of the frame.
// Raycasters registered by the interface and physics modules say what lies under the pointer.
// The dispatch rules (who receives what, and in which order) are in docs/input.md.
//
// A press belongs to the screen the child saw when pressing: presses fed before a new scene
// has drawn its first frame, while a scene load is pending, or within a double tap's interval
// of the click that left the screen, are dropped together with the rest of their gesture; a
// gesture running when a scene is unloaded ends silently.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/pointer.h"
#include "engine/core/world.h"

namespace engine {

class InputSystem : public FrameSystem {
 public:
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Raycasters (owned by their modules) in any order; hits are merged by priority.
  void AddRaycaster(PointerRaycaster* raycaster);
  void RemoveRaycaster(PointerRaycaster* raycaster);
  // Every live, active object under a screen point, top-most first: higher module priority,
  // then higher sorting order, then nearer; ties keep the raycasters' own order.
  std::vector<PointerHit> RaycastAll(Vector2 screen) const;

  // How screen pixels map to world units and back (set by the main camera). Without a
  // camera both are the identity, which is what small tests want.
  void SetScreenToWorld(std::function<Vector3(Vector2)> convert);
  Vector3 ScreenToWorld(Vector2 screen) const;
  void SetWorldToScreen(std::function<Vector2(Vector3)> convert);
  Vector2 WorldToScreen(Vector3 world) const;

  // Raw pointer input, queued and dispatched at the next Input step. Screen pixels, origin
  // top-left, y down.
  void PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  void PointerUp(Vector2 screen);

  // Hands the running gesture's drag to another object: from now on drag, drop and end-drag
  // go to it and the gesture counts as a drag (no click follows); the release still goes to
  // the pressed object. The new object gets no begin-drag: whoever hands over starts it.
  // Writing PointerEventData::pointerDrag from inside a handler does the same.
  void HandOverDrag(GameObject* newTarget);

  // The raw pointer as last fed (before dispatch).
  bool pointerPressed() const;
  Vector2 pointerPosition() const;
  // The state of the gesture as dispatched so far.
  const PointerEventData& eventData() const;
  bool dragging() const;

  // Pixels the pointer must travel after a press before a drag starts.
  float dragThreshold = 10.f;
  // Real seconds after a click that left the screen within which a further press is the rest
  // of a double or triple tap and is dropped (each dropped press starts the wait again).
  float multiTapSeconds = 0.3f;
  // The real time (the clock's unscaledTime) from which a press counts as a new tap again
  // after a click that left its screen: infinity until the new screen's interval has started
  // (it starts once that screen has been shown), a time already past when no interval runs.
  // Whoever taps by program (the browser test) waits for it instead of guessing.
  double multiTapEndsAt() const;

  void Input(World& world) override;
  void Render(World& world) override;
  void BeforeSceneUnload(World& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
