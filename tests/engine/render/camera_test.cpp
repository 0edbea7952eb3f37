/*
 * Checks an orthographic camera's conversions between screen pixels and world units, which camera
 * counts as main, and that moving the camera shifts the view the other way. The scale in each case
 * follows from the screen height divided by twice orthographicSize. Each test sets the screen size
 * before it converts anything, because that scale depends on it.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"

using namespace engine;

namespace {

// One screen point and the world point it must match; the same row is checked in both directions.
// In the fourth row the pixel lies 72 right of and 72 above the centre, one unit each way, so a
// camera at (3, -2) sees (4, -1) there.
struct Conversion {
  Vector3 cameraPos;
  float size;
  Vector2 screen;
  Vector2 world;
};

TEST(Camera, ConvertsScreenPixelsToWorldUnitsBothWays) {
  // 1280x720: size 5 means 72 pixels per unit, y grows downward on screen.
  const Conversion cases[] = {
      {{0, 0, -10}, 5, {640, 360}, {0, 0}},
      {{0, 0, -10}, 5, {0, 0}, {-640.f / 72, 5}},
      {{0, 0, -10}, 5, {1280, 720}, {640.f / 72, -5}},
      {{3, -2, -10}, 5, {640 + 72, 360 - 72}, {4, -1}},
      {{0, 0, -10}, 2.5f, {640 + 144, 360}, {1, 0}},
  };
  for (const auto& c : cases) {
    World world;
    world.System<RenderSystem>().SetScreenSize({1280, 720});
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform().SetPosition(c.cameraPos);
    cam->orthographicSize = c.size;
    const Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    const Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
  }
}

TEST(Camera, MainPrefersTheTaggedCameraAndFeedsTheInputSystem) {
  World world;
  world.System<RenderSystem>().SetScreenSize({200, 100});
  // Created before the tagged camera, so creation order alone would not explain why the tagged one
  // is main.
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  GameObject* mainObject = GameObject::Create("Main");
  mainObject->SetTag("MainCamera");
  auto* main = mainObject->AddComponent<Camera>();
  main->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Camera::main(), main);
  // The input system converts through whichever camera is main at the time.
  EXPECT_NEAR(world.System<InputSystem>().ScreenToWorld({100, 50}).x, 10, 1e-4f);
  // The pixel (100, 50) is the screen centre, so it converts to the main camera's own x: 10 before
  // this line, 0 once the untagged camera takes over.
  mainObject->SetActive(false);
  EXPECT_EQ(Camera::main(), other);
  EXPECT_NEAR(world.System<InputSystem>().ScreenToWorld({100, 50}).x, 0, 1e-4f);
}

TEST(Camera, MovingItsTransformMovesTheView) {
  World world;
  world.System<RenderSystem>().SetScreenSize({100, 100});
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->orthographicSize = 1;
  const Vector3 before = cam->WorldToScreenPoint({0, 0, 0});
  cam->transform().Translate({0.5f, 0, 0});  // what a shake tween does
  const Vector3 after = cam->WorldToScreenPoint({0, 0, 0});
  // 100 pixels over 2 units is 50 per unit, so a camera moved 0.5 to the right shows a fixed point
  // 25 pixels further left.
  EXPECT_NEAR(after.x - before.x, -25, 1e-3f);
}

}  // namespace
