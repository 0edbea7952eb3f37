/*
 * Checks how paid ad impressions from AdMob and LevelPlay are turned into attribution records, and
 * that one tracker component reports them. The conversions are tested directly through the static
 * builders; the last test raises the ads manager's paid events and reads back what reached the
 * attribution service. That service keeps its records in static state shared by the tests, so the
 * fixture clears it before and after each one.
 */
#include "game/AdsManager/backends/singular_ad_impression_tracker.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/AdsManager/ads_manager.h"

using namespace Vantora;
using services::attribution::Attribution;

namespace {

struct TrackerTest : ::testing::Test {
  TrackerTest() { Attribution::ResetForTest(); }
  ~TrackerTest() override { Attribution::ResetForTest(); }
  engine::World world;
};

TEST_F(TrackerTest, AdmobMicroUnitsBecomeSinglePrecisionRevenue) {
  const auto r = SingularAdImpressionTracker::FromAdmob({1234567, "EUR", 1}, "Adapter").record();
  EXPECT_EQ(r.platform, "Admob");
  EXPECT_EQ(r.currency, "EUR");
  // Exact on purpose: this is the float nearest to 1.234567 widened to double. Revenue computed in
  // double precision throughout would give 1.234567 and fail.
  EXPECT_EQ(r.revenue, 1.2345670461654663);
  EXPECT_EQ(r.networkName, "Adapter");
  EXPECT_FALSE(r.adUnitId);
}

TEST_F(TrackerTest, LevelPlayDataWithoutRevenueReportsZeroDollars) {
  LevelPlayImpressionData d;
  d.instanceId = "i";
  d.instanceName = "n";
  d.auctionId = "a";
  d.adNetwork = "net";
  d.placement = "p";
  d.adUnit = "rewarded_video";
  const auto r = SingularAdImpressionTracker::FromLevelPlay(d).record();
  EXPECT_EQ(r.platform, "IronSource");
  EXPECT_EQ(r.currency, "USD");
  EXPECT_EQ(r.revenue, 0.0);
  EXPECT_EQ(r.adUnitId, "i");
  EXPECT_EQ(r.adUnitName, "n");
  EXPECT_EQ(r.impressionId, "a");
  EXPECT_EQ(r.networkName, "net");
  EXPECT_EQ(r.placementName, "p");
  EXPECT_EQ(r.adType, "rewarded_video");
}

TEST_F(TrackerTest, ASecondTrackerRemovesItselfAndEachImpressionIsReportedOnce) {
  auto* first = engine::GameObject::Create("T1")->AddComponent<SingularAdImpressionTracker>();
  auto* second = engine::GameObject::Create("T2")->AddComponent<SingularAdImpressionTracker>();
  engine::Handle<SingularAdImpressionTracker> secondHandle(second);
  world.Step();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(SingularAdImpressionTracker::Instance(), first);
  AdsManager::OnPaidEvent_Admob.Raise(AdmobPaidValue{1000, "USD", 1}, "A");
  // The other network's data may come on a background thread.
  std::thread([] {
    LevelPlayImpressionData data;
    data.revenue = 0.5;
    AdsManager::OnPaidEvent_LevelPlay.Raise(data);
  }).join();
  // No frame is stepped after the join, so the background impression has to be reported without
  // waiting for the main loop. Had the second tracker stayed subscribed, there would be four
  // records instead of two.
  const auto reported = Attribution::Reported();
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].platform, "Admob");
  EXPECT_EQ(reported[1].platform, "IronSource");
  EXPECT_EQ(reported[1].revenue, 0.5);
  engine::GameObject::Destroy(first);
  world.Step();
  AdsManager::OnPaidEvent_Admob.Raise(AdmobPaidValue{1000, "USD", 1}, "A");
  EXPECT_EQ(Attribution::Reported().size(), 2u);
}

}  // namespace
