#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, FramesStartOneIntervalApartWhateverEachFrameCost) {
  engine::FramePacer pacer(50);  // 20 ms a frame
  double now = 0;
  EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.020, 1e-9);
  now = 0.020 + 0.005;  // the next frame took 5 ms
  EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.015, 1e-9);
  now = 0.040 + 0.023;  // one ran 3 ms late: the next starts at once and the schedule holds
  EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.0, 1e-9);
  now = 0.063 + 0.004;
  EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.080 - 0.067, 1e-9);
}

TEST(FramePacer, AFrameFarBehindRestartsTheScheduleInsteadOfRushing) {
  engine::FramePacer pacer(50);
  pacer.WaitAfterFrame(0);
  EXPECT_NEAR(pacer.WaitAfterFrame(1.0), 0.020, 1e-9) << "a stall (a dragged window)";
  EXPECT_NEAR(pacer.WaitAfterFrame(1.021), 0.019, 1e-9);
}

TEST(FramePacer, AnUnknownRateIsSixtyFramesASecond) {
  for (int unknown : {0, -1}) {
    engine::FramePacer pacer(unknown);
    EXPECT_NEAR(pacer.interval(), 1.0 / 60, 1e-12);
  }
}

}  // namespace
