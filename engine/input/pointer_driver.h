#pragma once
// Drives the pointer the way a child's finger would, for tests and automation. Every action
// feeds the input system and runs one World frame, so handlers see the gesture frame by
// frame, exactly as from the window.
#include "engine/core/math.h"

namespace engine {

class GameObject;
class InputSystem;
class World;

class PointerDriver {
 public:
  explicit PointerDriver(World& world);

  // Screen pixels (origin top-left, y down).
  void Press(Vector2 screen);
  void Move(Vector2 screen);
  void Release(Vector2 screen);
  void Tap(Vector2 screen);
  // Press at `from`, `steps` moves to `to` (one frame each), release at `to`.
  void Drag(Vector2 from, Vector2 to, int steps = 10);

  // World points, through the camera's world-to-screen conversion.
  void PressWorld(Vector3 world) { Press(ToScreen(world)); }
  void MoveWorld(Vector3 world) { Move(ToScreen(world)); }
  void ReleaseWorld(Vector3 world) { Release(ToScreen(world)); }
  void TapWorld(Vector3 world) { Tap(ToScreen(world)); }
  void DragWorld(Vector3 from, Vector3 to, int steps = 10) {
    Drag(ToScreen(from), ToScreen(to), steps);
  }

  // An object's position: the centre of its world rectangle for interface elements, else its
  // transform's world position.
  void PressAt(const GameObject& object) { Press(ScreenOf(object)); }
  void MoveTo(const GameObject& object) { Move(ScreenOf(object)); }
  void ReleaseAt(const GameObject& object) { Release(ScreenOf(object)); }
  void TapAt(const GameObject& object) { Tap(ScreenOf(object)); }
  void DragBetween(const GameObject& from, const GameObject& to, int steps = 10) {
    Drag(ScreenOf(from), ScreenOf(to), steps);
  }

  Vector2 ToScreen(Vector3 world) const;
  Vector2 ScreenOf(const GameObject& object) const;
  Vector2 position() const { return position_; }

 private:
  World& world_;
  InputSystem& input_;
  Vector2 position_;
};

}  // namespace engine
