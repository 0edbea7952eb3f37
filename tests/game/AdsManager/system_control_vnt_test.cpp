// The stall watchdog's bridge: a real blocked main loop is caught and reported once the loop
// runs again; the stored count grows by one per run with reports.
#include <chrono>
#include <thread>

#include "ads_startup_fixture.h"

using namespace ads_test;

TEST_F(AdsStartup, WatchdogCatchesARealBlockedLoopAndReportsItOnceTheLoopRuns) {
  Build(std::nullopt, {}, [this](AdsManager& a) {
    a.m_detectANR = true;
    root->AddComponent<SystemControlVNT>()->m_stallThresholdSeconds = 0.05f;
  });
  world.RunFrames(3);
  SystemControlVNT* bridge = SystemControlVNT::Instance();
  ASSERT_NE(bridge, nullptr);
  EXPECT_FALSE(bridge->HadANR());
  bool buttonDisabled = false;
  ads->ForceANR([&] { buttonDisabled = true; });
  EXPECT_TRUE(buttonDisabled);
  // The report travels from the watchdog's thread through the message bridge.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (engine::PlayerPrefs::GetInt(SystemControlVNT::PP_ANR_AMOUNT) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    world.Step();
    std::this_thread::yield();
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SystemControlVNT::PP_ANR_AMOUNT), 1);
  EXPECT_EQ(EventsSent("ANR"), std::vector<std::string>{"count=1;"});
  EXPECT_FALSE(bridge->HadANR());  // the count of this run's start
}

TEST_F(AdsStartup, EveryReportOfARunStoresTheCountAtStartPlusOne) {
  for (auto [stored, reports, expected] : {std::tuple{0, 2, 1}, std::tuple{3, 1, 4}}) {
    SCOPED_TRACE(stored);
    if (root) engine::GameObject::Destroy(root);
    world.Step();
    engine::PlayerPrefs::SetInt(SystemControlVNT::PP_ANR_AMOUNT, stored);
    Build();
    auto* bridge = root->AddComponent<SystemControlVNT>();
    world.Step();
    EXPECT_EQ(bridge->HadANR(), stored > 0);
    for (int i = 0; i < reports; ++i) bridge->ANRDetected("stalled for 6 s");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SystemControlVNT::PP_ANR_AMOUNT), expected);
    EXPECT_EQ(EventsSent("ANR"),
              std::vector<std::string>(reports, "count=" + std::to_string(expected) + ";"));
  }
}
