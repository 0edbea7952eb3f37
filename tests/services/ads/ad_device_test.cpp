/*
 * Checks the simulated ad device without a world or a screen: time moves only when a test calls
 * Advance. The ad tests present an ad whose callbacks write into a shared trace, then compare the
 * whole trace, so a missing, repeated or misplaced event fails alike. The last test covers the
 * device's own timers.
 */
#include "services/ads/ad_device.h"

#include <gtest/gtest.h>

namespace services::ads {
namespace {

// The callbacks keep a pointer to this object, so it must stay in place for as long as its ad can
// still fire.
struct Trace {
  std::vector<std::string> lines;
  FullScreenAd Ad(bool rewarded, double duration) {
    FullScreenAd ad;
    ad.rewarded = rewarded;
    ad.duration = duration;
    ad.onOpened = [this] { lines.push_back("opened"); };
    ad.onImpression = [this] { lines.push_back("impression"); };
    ad.onReward = [this] { lines.push_back("reward"); };
    ad.onClicked = [this] { lines.push_back("clicked"); };
    ad.onClosed = [this] { lines.push_back("closed"); };
    return ad;
  }
};

TEST(AdDevice, FullScreenAdPausesTheAppRunsItsCountdownAndPaysOnlyWhenWatchedToTheEnd) {
  AdDevice device(AdSimulation{});
  Trace trace;
  device.onAppPause = [&](bool paused) { trace.lines.push_back(paused ? "pause" : "return"); };
  ASSERT_TRUE(device.Present(trace.Ad(true, 5)));
  EXPECT_FALSE(device.Present(trace.Ad(false, 5))) << "one ad at a time";
  device.Advance(2);
  EXPECT_DOUBLE_EQ(device.SecondsLeft(), 3);
  EXPECT_FALSE(device.Close()) << "no close button during the countdown";
  device.TapAd();
  // Three seconds are left, so 5 runs past the end; the reward must still come once.
  device.Advance(5);
  EXPECT_TRUE(device.CanClose());
  EXPECT_TRUE(device.Close());
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"pause", "opened", "impression", "clicked",
                                                   "reward", "closed", "return"}));
  EXPECT_EQ(device.current(), nullptr);
}

TEST(AdDevice, RewardedAdClosedEarlyPaysNothing) {
  AdDevice device(AdSimulation{});
  Trace trace;
  device.Present(trace.Ad(true, 5));
  device.Advance(4.9);
  EXPECT_TRUE(device.CloseEarly());
  // The countdown had 0.1 s to go; running on shows that a closed ad no longer pays.
  device.Advance(10);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"opened", "impression", "closed"}));
}

TEST(AdDevice, TimersRunInDueOrderAndWorkScheduledWhileRunningWaitsForTheNextAdvance) {
  AdDevice device(AdSimulation{});
  std::vector<int> order;
  device.After(2, [&] { order.push_back(2); });
  device.After(1, [&] {
    order.push_back(1);
    device.After(0, [&] { order.push_back(3); });
  });
  device.Advance(0.5);
  EXPECT_TRUE(order.empty());
  // At 2.5 s both timers are due and run by due time, not in the order they were added. The
  // zero-delay one, added during this call, has to wait.
  device.Advance(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  device.Advance(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace services::ads
