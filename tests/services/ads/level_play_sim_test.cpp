/*
 * Drives the simulated LevelPlay network by moving a fake device clock and then running the
 * dispatcher by hand. Callbacks registered by name queue up until Dispatch runs them on the test's
 * thread, while impression data arrives directly on another thread. LevelPlay and AdDevice hold
 * state shared by the whole process, so the fixture resets both around each test.
 */
#include "services/ads/level_play_sim.h"

#include <gtest/gtest.h>

#include <thread>

namespace services::ads::levelplay {
namespace {

struct LevelPlaySim : ::testing::Test {
  void SetUp() override {
    AdDevice::Reset();
    LevelPlay::ResetForTest();
  }
  void TearDown() override {
    LevelPlay::ResetForTest();
    AdDevice::Reset();
  }
  // The argument is a point on the simulated clock, not a duration, so callers pass rising values
  // such as 1, 2, 8, 14. Advancing comes first, so that whatever falls due is already queued when
  // Dispatch runs.
  void Run(double until) {
    AdDevice::Get().Advance(until);
    LevelPlay::Dispatch();
  }
  const std::thread::id main = std::this_thread::get_id();
};

TEST_F(LevelPlaySim, CallbacksWaitForTheDispatcherExceptImpressionData) {
  std::vector<std::string> seen;
  std::vector<std::thread::id> impressionThreads;
  LevelPlay::Register("init", &Callbacks::onInitialized, std::function<void()>([&] {
                        EXPECT_EQ(std::this_thread::get_id(), main);
                        seen.push_back("init");
                      }));
  LevelPlay::Register("impression", &Callbacks::onImpressionData,
                      std::function<void(ImpressionData)>([&](ImpressionData d) {
                        impressionThreads.push_back(std::this_thread::get_id());
                        EXPECT_EQ(d.adUnit, "rewarded_video");
                        EXPECT_TRUE(d.revenue);
                      }));
  LevelPlay::Register("available", &Callbacks::onRewardedAvailable,
                      std::function<void()>([&] { seen.push_back("available"); }));
  LevelPlay::Register("rewarded", &Callbacks::onRewardedRewarded,
                      std::function<void()>([&] { seen.push_back("rewarded"); }));
  EXPECT_EQ(LevelPlay::RegistrationOrder(),
            (std::vector<std::string>{"init", "impression", "available", "rewarded"}));
  LevelPlay::Init("key");
  AdDevice::Get().Advance(1);
  EXPECT_TRUE(seen.empty()) << "nothing arrives before the dispatcher runs";
  LevelPlay::Dispatch();
  EXPECT_EQ(seen, (std::vector<std::string>{"init"}));

  // The network loads a rewarded video by itself.
  Run(2);
  EXPECT_EQ(seen.back(), "available");
  ASSERT_TRUE(LevelPlay::IsRewardedVideoAvailable());
  LevelPlay::ShowRewardedVideo();
  EXPECT_FALSE(LevelPlay::IsRewardedVideoAvailable());
  // No dispatch has run since the show, so this entry came directly from ShowRewardedVideo.
  // Reading the list without a lock relies on that callback having finished before the call
  // returned.
  ASSERT_EQ(impressionThreads.size(), 1u);
  EXPECT_NE(impressionThreads[0], main);
  Run(10);
  EXPECT_EQ(seen.back(), "rewarded");
  AdDevice::Get().Close();
  Run(12);
  EXPECT_TRUE(LevelPlay::IsRewardedVideoAvailable()) << "the next one is loaded by itself";
}

TEST_F(LevelPlaySim, UnfilledRewardedIsRetriedByTheNetwork) {
  AdSimulation sim;
  sim[SimFormat::Rewarded].fillRate = 0;
  // Replaces the device made in SetUp. It has to happen before Init, so that the first automatic
  // load already meets the zero fill rate.
  AdDevice::Reset(sim);
  int unavailable = 0;
  LevelPlay::Register("unavailable", &Callbacks::onRewardedUnavailable,
                      std::function<void()>([&] { ++unavailable; }));
  LevelPlay::Init("key");
  Run(1);
  Run(2);
  Run(8);
  Run(14);
  // A network that gave up after its first failure would report once; two or more reports prove a
  // retry. The lower bound leaves the exact retry interval open.
  EXPECT_GE(unavailable, 2);
  EXPECT_FALSE(LevelPlay::IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace services::ads::levelplay
