/*
 * Sets the camera's orthographic size from the screen's shape, once the camera on the same object
 * has been found.
 */
#include "game/core/ui/match_width.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

void MatchWidth::Start() {
  _camera = GetComponent<engine::Camera>();
  AdjustCamera();
}

void MatchWidth::AdjustCamera() {
  engine::Camera* camera = _camera.get();
  if (!camera) {
    engine::log::Warningf("MatchWidth on '{}': no camera on the object", name());
    return;
  }
  // The screen the frame is drawn to: the window, or the size set for headless runs.
  const engine::Vector2 screen =
      engine::World::Current().System<engine::RenderSystem>().screenSize();
  // A zero width would be a division by zero below.
  if (screen.x <= 0 || screen.y <= 0) {
    engine::log::Warningf("MatchWidth on '{}': screen of {} x {} pixels, camera left as it is",
                          name(), screen.x, screen.y);
    return;
  }
  // The size is half the visible height: 13 units on 1080 x 1920 pixels give 13 / 1080 * 0.5 *
  // 1920, about 11.56.
  camera->orthographicSize = std::max(sceneWidth / screen.x * 0.5f * screen.y, sceneHeight * 0.5f);
}
