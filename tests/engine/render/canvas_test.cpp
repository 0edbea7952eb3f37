/*
 * Checks how a canvas scaler turns a screen size into a scale factor, and how a canvas lays its
 * interface units over the camera's view. Screen size and scale factor give the canvas its size in
 * units, and the camera's position and size decide where those units fall in the world. The layout
 * tests run a frame before reading any results.
 */
#include "engine/render/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas_scaler.h"

using namespace engine;

namespace {

TEST(CanvasScaler, MatchesWidthHeightOrABlend) {
  struct Case {
    Vector2 screen;
    float match;
    float factor;
  };
  // No reference size is set, and the factors correspond to 1920x1080. On a 960x1080 screen the
  // width ratio is 0.5 and the height ratio is 1; a match of 0.5 gives their geometric mean,
  // sqrt(0.5 x 1) = 0.7071, not the plain average 0.75.
  const Case cases[] = {
      {{1920, 1080}, 0, 1},   {{1280, 720}, 0, 2.f / 3}, {{1280, 720}, 1, 2.f / 3},
      {{960, 1080}, 0, 0.5f}, {{960, 1080}, 1, 1},       {{960, 1080}, 0.5f, 0.70710677f},
  };
  // One world serves all rows because the screen size is passed as an argument, not taken from the
  // render system.
  World world;
  auto* scaler = GameObject::Create("S")->AddComponent<CanvasScaler>();
  for (const auto& c : cases) {
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.factor, 1e-5f);
  }
}

TEST(Canvas, MapsInterfaceUnitsToWorldThroughTheCamera) {
  struct Case {
    Vector3 cameraPos;
    Vector2 anchor;
    Vector2 anchored;
    Vector2 world;
  };
  // 1280x720 at camera size 5: the view is 160/9 x 10 world units; the 1920x1080 canvas puts
  // 108 interface units in one world unit.
  const Case cases[] = {
      {{0, 0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
      {{0, 0, 0}, {1, 1}, {-96, -54}, {80.f / 9 - 96.f / 108, 4.5f}},
      {{0, 0, 0}, {0, 0}, {0, 0}, {-80.f / 9, -5}},
      {{2, 1, 0}, {0.5f, 0.5f}, {108, 0}, {3, 1}},
  };
  for (const auto& c : cases) {
    World world;
    world.System<RenderSystem>().SetScreenSize({1280, 720});
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform().SetPosition(c.cameraPos);
    GameObject* root = GameObject::CreateUI("Canvas", nullptr);
    root->AddComponent<CanvasScaler>();
    auto* canvas = root->AddComponent<Canvas>();
    auto* e = GameObject::CreateUI("E", &root->transform())->rectTransform();
    e->anchorMin = e->anchorMax = c.anchor;
    e->anchoredPosition = c.anchored;
    world.Step();
    EXPECT_NEAR(canvas->scaleFactor(), 2.f / 3, 1e-5f);
    // 1280x720 pixels divided by the factor 2/3 is 1920x1080 units.
    EXPECT_EQ(canvas->rectTransform().rect().size(), (Vector2{1920, 1080}));
    EXPECT_NEAR(e->position().x, c.world.x, 1e-4f);
    EXPECT_NEAR(e->position().y, c.world.y, 1e-4f);
    // An element's world position matches what the camera shows at that screen point.
    const Vector3 screen = cam->WorldToScreenPoint(e->position());
    const Vector2 expected{640 + (e->position().x - c.cameraPos.x) * 72,
                           360 - (e->position().y - c.cameraPos.y) * 72};
    EXPECT_NEAR(screen.x, expected.x, 1e-2f);
    EXPECT_NEAR(screen.y, expected.y, 1e-2f);
  }
}

TEST(Canvas, FollowsAScreenResize) {
  World world;
  world.System<RenderSystem>().SetScreenSize({1920, 1080});
  GameObject::Create("Cam")->AddComponent<Camera>();
  GameObject* root = GameObject::CreateUI("Canvas", nullptr);
  // Matching the height alone keeps the factor at 1080/1080 = 1, so the extra screen width becomes
  // extra canvas units.
  root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  auto* canvas = root->AddComponent<Canvas>();
  world.System<RenderSystem>().SetScreenSize({2160, 1080});  // wider screen, same height
  world.Step();
  EXPECT_EQ(canvas->rectTransform().rect().size(), (Vector2{2160, 1080}));
  // Corner 2 is the top right one, so with the camera at the origin its coordinates are half the
  // view's width and height.
  Vector3 corners[4];
  canvas->rectTransform().GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x, 10, 1e-4f);  // half of 2 x 5 x 2160/1080
  EXPECT_NEAR(corners[2].y, 5, 1e-4f);
}

}  // namespace
