/*
 * Checks that ad revenue records are stored on disk and leave with the analytics upload.
 * Attribution writes each record into the event log of a data directory, and DesktopAnalytics,
 * opened on the same directory, sends them in the ad_revenue part of its batches. The directory is
 * the only link between the two in these tests. Attribution keeps process-wide state, so it is
 * reset before and after each test.
 */
#include "services/attribution/attribution.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "services/analytics/desktop_analytics.h"
#include "tests/services/loopback_server.h"
#include "tests/services/temp_dir.h"

namespace services::attribution {
namespace {

using namespace std::chrono_literals;

struct AttributionTest : ::testing::Test {
  void SetUp() override { Attribution::ResetForTest(); }
  // TearDown runs before the fixture's members are destroyed, so Attribution is reset while the
  // directory still exists.
  void TearDown() override { Attribution::ResetForTest(); }
  services_test::TempDir dir;
};

TEST_F(AttributionTest, RecordsGoToTheirOwnTableAndOutWithTheAnalyticsUploadOnce) {
  services_test::LoopbackServer server;
  std::mutex mutex;
  std::vector<nlohmann::json> bodies;
  server.server().Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    bodies.push_back(nlohmann::json::parse(req.body));
    res.status = 200;
  });

  Attribution::Start(dir.path());
  Attribution::ReportAdRevenue(AdRevenueData("Admob", "EUR", 0.25).WithNetworkName("adapter"));
  // A revenue of zero is still a record and has to be sent like the other one.
  Attribution::ReportAdRevenue(AdRevenueData("IronSource", "USD", 0)
                                   .WithAdUnitId("i1")
                                   .WithImpressionId("a1")
                                   .WithAdType("rewarded_video"));

  AnalyticsOptions options;
  options.data_dir = dir.path();
  options.collector_url = server.Url("/collect");
  options.request_timeout = 2s;
  DesktopAnalytics analytics(options);
  // The second round would send the records again if the first had not marked them as delivered.
  for (int round = 0; round < 2; ++round) {
    auto flushed = analytics.Flush();
    ASSERT_EQ(flushed.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(flushed.get().ok);
  }

  std::vector<nlohmann::json> revenue;
  {
    std::lock_guard lock(mutex);
    // A batch without ad_revenue counts as an empty list, so bodies that hold only events add
    // nothing and do not throw.
    for (const auto& b : bodies)
      for (const auto& r : b.value("ad_revenue", nlohmann::json::array())) revenue.push_back(r);
  }
  ASSERT_EQ(revenue.size(), 2u) << "each record is sent once";
  EXPECT_EQ(revenue[0]["platform"], "Admob");
  EXPECT_EQ(revenue[0]["currency"], "EUR");
  // 0.25 has an exact binary form, so comparing with plain equality is sound.
  EXPECT_EQ(revenue[0]["revenue"], 0.25);
  EXPECT_EQ(revenue[0]["network_name"], "adapter");
  EXPECT_FALSE(revenue[0].contains("ad_unit_id")) << "fields never set are left out";
  EXPECT_EQ(revenue[1]["ad_type"], "rewarded_video");
  ASSERT_NE(analytics.event_log(), nullptr);
  for (const auto& stored : analytics.event_log()->AllAdRevenue()) EXPECT_TRUE(stored.delivered);
}

TEST_F(AttributionTest, ReportsFromSeveralThreadsAreAllKept) {
  Attribution::Start(dir.path());
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 10; ++i)
        Attribution::ReportAdRevenue(AdRevenueData("IronSource", "USD", 0.01));
    });
  for (auto& t : threads) t.join();
  // Four threads with ten reports each give 40; a lost update in the shared list would make it
  // fewer.
  EXPECT_EQ(Attribution::Reported().size(), 40u);
  // A second, separately opened log reads what is on disk, so this checks the stored rows and not
  // just the list in memory.
  auto log = EventLog::Open(dir.path());
  ASSERT_TRUE(log);
  EXPECT_EQ(log->AllAdRevenue().size(), 40u);
}

}  // namespace
}  // namespace services::attribution
