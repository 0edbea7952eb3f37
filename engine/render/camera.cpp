/*
 * Converts between screen pixels and world units through a View built anew on each call, so a
 * moved camera or resized screen counts at once. Enabling registers the camera with the render
 * system and gives the input system both conversions. Disabling only unregisters it: the
 * conversions stay installed, which is why they capture no camera.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"

namespace engine {

Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  return w ? w->System<RenderSystem>().mainCamera() : nullptr;
}

View Camera::view() const {
  View v;
  if (World* w = World::CurrentOrNull()) v.screenSize = w->System<RenderSystem>().screenSize();
  v.center = transform().position().xy();
  v.size = orthographicSize;
  return v;
}

float Camera::aspect() const {
  const Vector2 s = pixelSize();
  // 1920 by 1080 gives about 1.78; a height of 0 gives 1 instead of a division by zero.
  return s.y > 0 ? s.x / s.y : 1.f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 w = view().ScreenToWorld(screen.xy());
  return {w.x, w.y, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 s = view().WorldToScreen(world.xy());
  return {s.x, s.y, world.z};
}

void Camera::EngineEnable() {
  World& w = World::Current();
  w.System<RenderSystem>().AddCamera(this);
  // Looked up at each call: the main camera may change after this one registers.
  w.System<InputSystem>().SetScreenToWorld([](Vector2 s) {
    if (Camera* c = Camera::main()) return c->ScreenToWorldPoint(s);
    // With no main camera the render system's current view is used, and with no world a default
    // View.
    World* cw = World::CurrentOrNull();
    View v;
    if (cw) v = cw->System<RenderSystem>().CurrentView();
    return Vector3(v.ScreenToWorld(s));
  });
  // And back, so the pointer driver's world points and object positions hit what is drawn.
  w.System<InputSystem>().SetWorldToScreen([](Vector3 p) {
    if (Camera* c = Camera::main()) {
      const Vector3 s = c->WorldToScreenPoint(p);
      return Vector2{s.x, s.y};
    }
    return Vector2{p.x, p.y};
  });
}

void Camera::EngineDisable() {
  // Without a current world there is no render system to unregister from.
  if (World* w = World::CurrentOrNull()) w->System<RenderSystem>().RemoveCamera(this);
}

}  // namespace engine
