// The manager's operations on a started back-end: the phase rule, the banner reset and the
// bringing back of the wanted banner, the interval rule, the event bridge.
#include "ads_startup_fixture.h"

using namespace ads_test;

namespace {
// With 100 s for each phase, NO_ADS covers the start of play and MEDIUM_CPM begins at 100 + 100 =
// 200 s of played time.
const char* kPhases100 = R"({"TimeNoAds": 100, "TimeHighCPM": 100, "TimeMediumCPM": 100})";
// Phases of no length let a run leave NO_ADS at once, so the full-screen ads in these tests are
// not held back by the phase.
const char* kNoPhases = R"({"TimeNoAds": 0, "TimeHighCPM": 0, "TimeMediumCPM": 0})";
}  // namespace

TEST_F(AdsStartup, NoAdsPhaseBlocksFullScreenAdsButNotRewarded) {
  Build(std::string(kPhases100));
  ASSERT_TRUE(RunStartUp());
  ASSERT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS);
  EXPECT_TRUE(ads->IsRewardedAdLoaded());
  EXPECT_FALSE(ads->IsInterstitialAdLoaded());
  EXPECT_FALSE(ads->WillInterstitialBeShown());
  EXPECT_FALSE(ads->IsAppOpenAdLoaded());
  ads->ShowInterstitialAd();
  ads->ShowAppOpenAd();
  // The show calls must stop in the manager: after both of them the back-end has seen nothing but
  // its start.
  EXPECT_EQ(backend->calls, std::vector<std::string>{"Initialize"});
}

TEST_F(AdsStartup, InterstitialExactlyAtTheIntervalIsRefused) {
  Build(std::string(kNoPhases));
  ASSERT_TRUE(RunStartUp());
  world.clock().time = 100.0;
  ads->m_lastTimeFullScreenAdShown = 70.f;
  EXPECT_FALSE(ads->WillInterstitialBeShown());
  ads->ShowInterstitialAd();
  EXPECT_EQ(backend->interstitialsShown, 0);
  EXPECT_TRUE(
      Logged("Max interstitial interval has not been reached. Show interstitial cancelled"));
  ads->m_lastTimeFullScreenAdShown = 69.9f;
  EXPECT_TRUE(ads->WillInterstitialBeShown());
  ads->ShowInterstitialAd();
  EXPECT_EQ(backend->interstitialsShown, 1);
  EXPECT_FLOAT_EQ(ads->m_lastTimeFullScreenAdShown, 100.f);  // the close restarts the clock
}

// The interval counts from an earlier full-screen ad. With none shown yet in the run, there is
// nothing to wait for.
TEST_F(AdsStartup, FirstInterstitialOfARunMayComeAtOnce) {
  Build(std::string(kNoPhases));
  ASSERT_TRUE(RunStartUp());
  ads->ShowInterstitialAd();
  EXPECT_EQ(backend->interstitialsShown, 1);
}

// The country code selects the network here. The manager remembers the wish as collapsible, but
// the request that reaches the back-end is a plain ShowBanner.
TEST_F(AdsStartup, LevelPlayNeverGetsACollapsibleBanner) {
  device->country_code = "RU";
  Build();
  ASSERT_TRUE(RunStartUp());
  ads->ShowBanner(true);
  EXPECT_EQ(ads->m_currentBanner, BannerType::COLLAPSIBLE);
  EXPECT_EQ(backend->calls, (std::vector<std::string>{"Initialize", "ShowBanner"}));
  EXPECT_FALSE(ads->IsAppOpenAdLoaded());  // AdMob only
  EXPECT_FALSE(ads->IsRewardedInterstitialAdLoaded());
}

TEST_F(AdsStartup, BannerWantedBeforeTheNetworkStartsIsRequestedWhenItHasStarted) {
  // The last argument of Build runs on the manager before start-up, so the banner is wished for
  // while no network can serve it. The request must then follow Initialize.
  Build(std::string(kNoPhases), {}, [](AdsManager& a) { a.ShowBanner(true); });
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(backend->calls, (std::vector<std::string>{"Initialize", "ShowBanner(collapsible)"}));
}

TEST_F(AdsStartup, BannerResetShowsTheWantedBannerAgainUnlessItWasDropped) {
  for (bool dropDuringReset : {false, true}) {
    SCOPED_TRACE(dropDuringReset);
    // Both passes share one fixture, so the previous manager has to be destroyed, and a step run
    // to remove it, before the next is built.
    if (root) engine::GameObject::Destroy(root);
    world.Step();
    // The played time must be stored before Build for the new manager to start from it: 190 s plus
    // the 10 s run below reach 200 s, where MEDIUM_CPM begins.
    engine::PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 190);
    Build(std::string(kPhases100));
    ASSERT_TRUE(RunStartUp());
    ads->ShowBanner(false);
    // Without a fill the banner stays wanted but not showing, which is the condition for the
    // reset.
    backend->bannerFills = false;
    world.RunFor(10);  // MEDIUM_CPM: wanted, not showing, so the reset runs
    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"Initialize", "ShowBanner", "DestroyBanner"}));
    ads->ShowBanner(false);  // during the reset only the wish is kept
    if (dropDuringReset) ads->DestroyBanner();
    // Running 5.1 s gets past the end of the reset. If the wish still stands, one ShowBanner
    // follows, even though it was asked for again meanwhile; if it was dropped, the last call is
    // the DestroyBanner and no banner comes back.
    world.RunFor(5.1);
    const std::vector<std::string> expected =
        dropDuringReset
            ? std::vector<std::string>{"Initialize", "ShowBanner", "DestroyBanner", "DestroyBanner"}
            : std::vector<std::string>{"Initialize", "ShowBanner", "DestroyBanner", "ShowBanner"};
    EXPECT_EQ(backend->calls, expected);
  }
}

// One callback run and two events from three rewards: the first show uses its callback, while the
// rewarded interstitial and the last show have none and raise the event.
TEST_F(AdsStartup, RewardRunsTheStoredCallbackElseRaisesTheEvent) {
  Build(std::string(kNoPhases));
  ASSERT_TRUE(RunStartUp());
  int callbackRuns = 0, events = 0;
  listeners.push_back(
      engine::ScopedConnection::Connect(AdsManager::OnRewardEarned, [&] { ++events; }));
  ads->ShowRewarded([&] { ++callbackRuns; });
  backend->MakeRewardedAvailable();
  ads->ShowRewardedInterstitial();  // clears the callback too
  ads->ShowRewarded();
  EXPECT_EQ(callbackRuns, 1);
  EXPECT_EQ(events, 2);
}

// Runs the same set of events through each network. For US the five AdMob-only events and the
// AdMob paid event arrive, 5 + 1 = 6, and no LevelPlay data; for RU it is the reverse, 0 and 1.
// The 11 common events arrive with both.
TEST_F(AdsStartup, BridgesTheEventsOfTheChosenNetworkUntilTheManagerIsDisabled) {
  for (auto [country, admobEvents] : {std::pair{"US", 6}, std::pair{"RU", 0}}) {
    SCOPED_TRACE(country);
    if (root) engine::GameObject::Destroy(root);
    world.Step();
    device->country_code = country;
    Build();
    ASSERT_TRUE(RunStartUp());
    int common = 0, admob = 0, levelPlay = 0;
    // The connections live for one pass only. They are declared after the counters they refer to,
    // so they are cut before those go out of scope.
    std::vector<engine::ScopedConnection> c;
    for (auto* e : {&AdsManager::OnBannerLoaded, &AdsManager::OnBannerFailedToLoad,
                    &AdsManager::OnBannerShown, &AdsManager::OnBannerClicked,
                    &AdsManager::OnInterstitialLoaded, &AdsManager::OnInterstitialClosed,
                    &AdsManager::OnInterstitialClicked, &AdsManager::OnRewardedLoaded,
                    &AdsManager::OnRewardedClicked, &AdsManager::OnRewardEarned,
                    &AdsManager::OnSDKInitialized})
      c.push_back(engine::ScopedConnection::Connect(*e, [&] { ++common; }));
    for (auto* e : {&AdsManager::OnRewardedInterstitialLoaded,
                    &AdsManager::OnRewardedInterstitialClicked, &AdsManager::OnAppOpenAdLoaded,
                    &AdsManager::OnAppOpenAdClosed, &AdsManager::OnAppOpenAdClicked})
      c.push_back(engine::ScopedConnection::Connect(*e, [&] { ++admob; }));
    c.push_back(engine::ScopedConnection::Connect(
        AdsManager::OnPaidEvent_Admob, [&](const AdmobPaidValue& v, const std::string& adapter) {
          // Counts only if the amount and the adapter name both came through the bridge unchanged.
          admob += v.valueMicros == 1234567 && adapter == "Adapter";
        }));
    c.push_back(engine::ScopedConnection::Connect(
        AdsManager::OnPaidEvent_LevelPlay, [&](const LevelPlayImpressionData&) { ++levelPlay; }));
    // Listening begins after start-up, so lines logged while starting are not counted and exactly
    // one entry is expected.
    std::vector<std::pair<std::string, AdLogContext>> logs;
    c.push_back(engine::ScopedConnection::Connect(
        AdsManager::OnLogSent,
        [&](const std::string& text, AdLogContext ctx) { logs.emplace_back(text, ctx); }));
    // The fake's events are static, so they can be raised without an instance, again after the
    // manager has been disabled.
    auto raiseAll = [] {
      for (auto* e :
           {&FakeAdsSystem::OnBannerLoaded, &FakeAdsSystem::OnBannerFailedToLoad,
            &FakeAdsSystem::OnBannerShown, &FakeAdsSystem::OnBannerClicked,
            &FakeAdsSystem::OnInterstitialLoaded, &FakeAdsSystem::OnInterstitialClosed,
            &FakeAdsSystem::OnInterstitialClicked, &FakeAdsSystem::OnRewardedLoaded,
            &FakeAdsSystem::OnRewardedClicked, &FakeAdsSystem::OnRewardEarned,
            &FakeAdsSystem::OnSDKInitialized, &FakeAdsSystem::OnRewardedInterstitialLoaded,
            &FakeAdsSystem::OnRewardedInterstitialClicked, &FakeAdsSystem::OnAppOpenAdLoaded,
            &FakeAdsSystem::OnAppOpenAdClosed, &FakeAdsSystem::OnAppOpenAdClicked})
        e->Raise();
      FakeAdsSystem::OnPaidEvent.Raise(AdmobPaidValue{1234567, "USD", 1}, "Adapter");
      FakeAdsSystem::OnImpressionDataReady.Raise(LevelPlayImpressionData{});
      FakeAdsSystem::OnLogSent.Raise("from the network", AdLogContext::BANNER);
    };
    raiseAll();
    EXPECT_EQ(common, 11);
    EXPECT_EQ(admob, admobEvents);
    EXPECT_EQ(levelPlay, admobEvents == 0 ? 1 : 0);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, AdLogContext::BANNER);
    // Disabling the manager must cut the bridge: raising everything again leaves the counts at 11
    // and 1.
    ads->SetEnabled(false);
    raiseAll();
    EXPECT_EQ(common, 11);
    EXPECT_EQ(logs.size(), 1u);
  }
}

// Spaces, tabs and line breaks around an id are removed, as they would otherwise become part of
// it. AdMob is the chosen network here, so the LevelPlay key stays empty although one was set.
TEST_F(AdsStartup, AdIdsAreTrimmedForTheChosenNetwork) {
  Build(std::nullopt, {}, [](AdsManager& a) {
    a.m_admobIdsAndroid.m_banner = {" high ", "\tmedium", "normal\n"};
    a.m_admobIdsAndroid.m_rewarded = "  rewarded ";
    a.m_androidLevelPlayAppKey = " key ";
  });
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(ads->AdmobBannerID(), (PhasesAdId{"high", "medium", "normal"}));
  EXPECT_EQ(ads->AdmobRewardedID(), "rewarded");
  EXPECT_EQ(ads->LevelPlayAppKey(), "");  // only the chosen network's ids are filled
}

// Both conditions must hold. 2400 x 1080 at 400 dpi has a diagonal of about 6.6 inches and fails
// by its ratio alone, as does 2000 x 1000, where exactly 2.0 is already too long. A density of 0
// gives no usable diagonal, so the answer is no.
TEST(AdsManagerTablet, RatioBelowTwoAndDiagonalAboveSixAndAHalfInches) {
  EXPECT_TRUE(Vantora::AdsManager::IsTablet(1920, 1200, 240));   // 1.6, about 9.4"
  EXPECT_FALSE(Vantora::AdsManager::IsTablet(2400, 1080, 400));  // 2.22
  EXPECT_FALSE(Vantora::AdsManager::IsTablet(1280, 800, 320));   // 1.6, about 4.7"
  EXPECT_FALSE(Vantora::AdsManager::IsTablet(2000, 1000, 100));  // exactly 2.0
  EXPECT_FALSE(Vantora::AdsManager::IsTablet(1920, 1200, 0));    // no density known
}
