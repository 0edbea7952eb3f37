/*
 * Checks that a camera's orthographic size is fitted so that a given world width spans the screen.
 * Screen size and sceneWidth are set first, because the fit happens in the step that follows.
 */
#include "game/core/ui/match_width.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

using engine::GameObject;
using engine::World;

TEST(MatchWidth, FitsTheSceneWidthToTheScreenWidthOnceAtStart) {
  struct Case {
    // size is sceneWidth / 2 * height / width, as in 13 / 2 * 1080 / 1920 = 3.65625.
    float width, height, sceneWidth, size;
  } cases[] = {
      {1920, 1080, 13, 3.65625f},  // landscape
      {1080, 1920, 13, 11.5556f},  // portrait sees more height
      {1280, 720, 20, 5.625f},
  };
  for (const auto& c : cases) {
    World world;
    auto& render = world.System<engine::RenderSystem>();
    render.SetScreenSize({c.width, c.height});
    auto* object = GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    object->AddComponent<MatchWidth>()->sceneWidth = c.sceneWidth;
    world.Step();
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.width << " x " << c.height;
    // The orthographic size is half the visible height, so this works back to the width: 2 * 5.625
    // * 1280 / 720 = 20.
    const float visibleWidth = 2 * camera->orthographicSize * c.width / c.height;
    EXPECT_NEAR(visibleWidth, c.sceneWidth, 1e-4f);

    // Swapping the sides would call for another size, so an unchanged one shows that later frames
    // do not fit again.
    render.SetScreenSize({c.height, c.width});
    world.RunFrames(3);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << "the fit is made once";
  }
}

TEST(MatchWidth, DefaultsToThirteenUnitsAndLeavesAnObjectWithoutCameraAlone) {
  World world;
  auto* matcher = GameObject::Create("NoCamera")->AddComponent<MatchWidth>();
  EXPECT_FLOAT_EQ(matcher->sceneWidth, 13.f);
  world.Step();
  EXPECT_FALSE(matcher->_camera);
}
