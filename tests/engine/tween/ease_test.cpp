/*
 * Tests the easing curves as plain functions from time to progress, both running from 0 to 1:
 * their end points, their symmetry and a few values worked out by hand.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

using namespace engine::tween;

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndIsContinuousAtBothEnds) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(std::string(EaseName(e)));
    // Exact equality, because a value merely close to 1 would leave a finished tween just off its
    // target.
    EXPECT_EQ(Evaluate(e, 0.f), 0.f);
    EXPECT_EQ(Evaluate(e, 1.f), 1.f);
    // The curve itself must meet the exact end points, not jump onto them.
    EXPECT_NEAR(Evaluate(e, 1e-4f), 0.f, 0.02f);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1.f, 0.02f);
  }
}

TEST(Ease, InOutEasesPassTheMiddleAtHalfTimeAndOutMirrorsIn) {
  struct Family {
    Ease in, out, inOut;
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(std::string(EaseName(f.inOut)));
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-4f);
    // An Out curve is its In curve turned half a circle. For the quadratic pair at 0.3, In at 0.7
    // is 0.49, so Out must be 0.51.
    for (float t : {0.1f, 0.3f, 0.7f})
      EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-4f);
  }
}

TEST(Ease, KnownValuesAndOvershoot) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
  // Back curves leave the range 0 to 1, so code that uses an eased value can't take that range for
  // granted.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}
