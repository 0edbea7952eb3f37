#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "engine/tween/shortcuts.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// The physics tests move colliders by velocity or by hand; here a real tween does it, through
// the frame's Animate step, as the game's pieces move.
using TweenedTrigger = PhysicsTest;

TEST_F(TweenedTrigger, ColliderMovedByATweenBeginsAndEndsTouchingAStillOne) {
  auto* mover = Make("Mover", {-3, 0, 0});
  auto* still = Make<BoxCollider2D>("Still", {0, 0, 0});
  auto motion = tween::DOMove(mover->transform(), {3, 0, 0}, 1.f);
  float enteredAt = 0, leftAt = 0;
  for (int frame = 0; frame < 80; ++frame) {
    const std::size_t before = log.size();
    world.Step();
    if (before == 0 && log.size() == 2) enteredAt = mover->transform().position().x;
    if (before == 2 && log.size() == 4) leftAt = mover->transform().position().x;
  }
  EXPECT_EQ(log, (ContactLog{"Mover enter Still", "Still enter Mover", "Mover exit Still",
                             "Still exit Mover"}));
  // Radius 0.5 and half width 0.5 meet at a distance of 1 (plus Box2D's 0.01 polygon skin).
  EXPECT_GE(enteredAt, -1.f - 0.011f);
  EXPECT_LT(enteredAt, 0.f);
  EXPECT_GE(leftAt, 1.f - 0.011f);
  EXPECT_FLOAT_EQ(mover->transform().position().x, 3.f);
  EXPECT_FALSE(physics.Touching(*mover, *still));
  EXPECT_EQ(Physics2D::OverlapCircleAll({2.2f, 0}, 0.4f), (std::vector<Collider2D*>{mover}));
}

}  // namespace
}  // namespace engine::testing
