/*
 * Each press, move or release records the position, queues one raw event and steps the world once,
 * so the event is dispatched before the call returns. Taps and drags are built from these three.
 */
#include "engine/input/pointer_driver.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {

// Keeps references to both, so the world and its input system must outlive the driver.
PointerDriver::PointerDriver(World& world) : world_(world), input_(world.System<InputSystem>()) {}

void PointerDriver::Press(Vector2 screen) {
  position_ = screen;
  input_.PointerDown(screen);
  world_.Step();
}

void PointerDriver::Move(Vector2 screen) {
  position_ = screen;
  input_.PointerMove(screen);
  world_.Step();
}

void PointerDriver::Release(Vector2 screen) {
  position_ = screen;
  input_.PointerUp(screen);
  world_.Step();
}

void PointerDriver::Tap(Vector2 screen) {
  Press(screen);
  Release(screen);
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int steps) {
  steps = std::max(steps, 1);
  Press(from);
  // Starts at 1 because the press already happened at `from`; the last move has fraction 1 and
  // reaches `to` before the release. With 10 steps a drag takes 12 frames.
  for (int i = 1; i <= steps; ++i)
    Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

Vector2 PointerDriver::ToScreen(Vector3 world) const {
  return input_.WorldToScreen(world);
}

Vector2 PointerDriver::ScreenOf(const GameObject& object) const {
  if (const RectTransform* rt = object.rectTransform()) {
    const Rect r = rt->WorldRect();
    const Vector2 c = r.center();
    return ToScreen({c.x, c.y, rt->position().z});
  }
  return ToScreen(object.transform().position());
}

}  // namespace engine
