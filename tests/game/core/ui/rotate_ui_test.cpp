/*
 * Runs a rotating object for a fixed stretch of game time and compares its local angle with speed
 * times scaled time.
 */
#include "game/core/ui/rotate_ui.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using engine::GameObject;
using engine::World;

TEST(RotateUI, TurnsCounterClockwiseByTheSpeedTimesGameTime) {
  struct Case {
    // Expected degrees after half a second: 200 * 0.5 = 100, a negative speed turns the other way,
    // and time scale 0 stops it.
    float speed, timeScale, expected;
  } cases[] = {{200.f, 1.f, 100.f}, {-90.f, 1.f, -45.f}, {200.f, 0.f, 0.f}};
  for (const auto& c : cases) {
    World world;
    world.clock().timeScale = c.timeScale;
    auto* spinner = GameObject::Create("Spinner");
    spinner->AddComponent<RotateUI>()->rotationSpeed = c.speed;
    world.RunFor(0.5);
    EXPECT_NEAR(spinner->transform().localRotation(), c.expected, 1e-3f)
        << c.speed << " deg/s at time scale " << c.timeScale;
  }
}

TEST(RotateUI, DefaultsToTwoHundredDegreesPerSecond) {
  EXPECT_FLOAT_EQ(RotateUI{}.rotationSpeed, 200.f);
}
