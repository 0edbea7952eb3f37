/*
 * Checks the cover shown at start-up while an app-open ad may still come. Place builds the
 * component with a cover and two counting callbacks; running the world then decides when the cover
 * goes and the callbacks fire. The tests follow the stored count of starts, the two-second wait,
 * an ad that arrives within it, and a show that the back-end refuses. The stored count and the
 * manager's start-up flag outlast a single component, so they are set before Place is called.
 */
#include "game/AdsManager/app_open_ad_loading.h"

#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/backends/admob_ads_system.h"
#include "tests/game/AdsManager/backends/ad_backend_fixture.h"

using namespace Vantora;
using services::ads::SimFormat;

namespace {

struct AppOpenLoadingTest : ad_test::AdBackendFixture {
  AppOpenLoadingTest() {
    engine::PlayerPrefs::DeleteAll();
    ads->m_useAppOpenAd = true;
  }
  ~AppOpenLoadingTest() override { engine::PlayerPrefs::DeleteAll(); }
  // The component as a scene holds it: a cover and the two action lists.
  AppOpenAdLoading* Place() {
    engine::World::ConstructionScope scope(world());  // as a scene builds it: fields, then hooks
    cover = engine::GameObject::Create("Cover");
    auto* loading = engine::GameObject::Create("Loading")->AddComponent<AppOpenAdLoading>();
    loading->m_loadingGameObject = cover;
    loading->m_StopApp.push_back([this] { ++stops; });
    loading->m_InitApp.push_back([this] { ++inits; });
    return loading;
  }
  int Stored() { return engine::PlayerPrefs::GetInt(AppOpenAdLoading::PP_TIMES_OPENED); }
  engine::GameObject* cover = nullptr;
  int stops = 0, inits = 0;
};

// The stored count goes back to 0 at a due start. With N = 2 it reads 1, 0, 1; with N = 1 each
// start is due and it stays 0; with N = 0 no start is due and it keeps rising.
TEST_F(AppOpenLoadingTest, EveryNthStartIsDueAndEveryStartWaitsTheSame) {
  const struct {
    int n;
    std::vector<int> stored;
  } cases[] = {{2, {1, 0, 1}}, {1, {0, 0, 0}}, {0, {1, 2, 3}}};
  for (const auto& c : cases) {
    engine::PlayerPrefs::DeleteAll();
    ads->m_appOpenAdFrequency = c.n;
    for (int run = 0; run < 3; ++run) {
      ads->m_checkForAppOpenAdAtStartup = true;  // a new run of the app
      stops = inits = 0;
      auto* loading = Place();
      world().Step();
      EXPECT_EQ(Stored(), c.stored[run]) << "N = " << c.n << ", run " << run + 1;
      EXPECT_TRUE(cover->activeSelf());
      EXPECT_FALSE(ads->m_checkForAppOpenAdAtStartup);
      Run(1.9);
      EXPECT_EQ(inits, 0);
      Run(0.2);  // no ad loaded: the cover goes after 2 s, due or not
      EXPECT_FALSE(cover->activeSelf());
      EXPECT_EQ(stops, 1);
      EXPECT_EQ(inits, 1);
      engine::GameObject::Destroy(&loading->gameObject());
      Run(0.1);
    }
  }
  EXPECT_TRUE(AppOpenAdLoading::IsDue(4, -2));
}

TEST_F(AppOpenLoadingTest, LaterLoadsOfTheSceneInTheSameRunSkipTheCheck) {
  // With the flag already cleared one frame is enough: there is no wait, and both callback lists
  // run at once.
  ads->m_checkForAppOpenAdAtStartup = false;
  Place();
  world().Step();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(inits, 1);
  EXPECT_FALSE(cover->activeSelf());
}

TEST_F(AppOpenLoadingTest, ADueStartWhoseAdLoadsDuringTheWaitShowsItAtOnce) {
  ads->m_appOpenAdFrequency = 1;
  ads->m_useInterstitial = false;  // nothing ahead of the app-open request in the shared slot
  services::ads::AdSimulation sim;
  sim[SimFormat::AppOpen].loadLatency = 1.2;  // after the 0.2 s start-up: at about 1.5 s
  adDevice().SetSimulation(sim);
  Attach<AdmobAdsSystem>();
  Place();
  world().RunUntil([&] { return adDevice().current() != nullptr; }, 2.0);
  ASSERT_NE(adDevice().current(), nullptr) << "shown before the 2 s wait ran out";
  EXPECT_EQ(adDevice().current()->format, SimFormat::AppOpen);
  // Unscaled time, as game time stops while a full-screen ad is open.
  EXPECT_NEAR(world().clock().unscaledTime, 1.5, 0.1);
  Run(10);
  EXPECT_TRUE(cover->activeSelf()) << "the cover stays until the ad closes";
  EXPECT_EQ(inits, 0);
  adDevice().Close();
  Run(0.1);
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_EQ(inits, 1);
}

TEST_F(AppOpenLoadingTest, ADeclinedShowIsReleasedByTheSecondLimit) {
  ads->m_appOpenAdFrequency = 1;
  auto* admob = Attach<AdmobAdsSystem>();
  Run(2);
  ASSERT_TRUE(admob->IsAppOpenAdLoaded());
  admob->SetAppPausedInternally();  // the back-end will refuse once
  auto* loading = Place();
  Run(1.1);
  EXPECT_TRUE(Logged("App paused internally/intentionally. Show AppOpenAd cancelled"));
  EXPECT_EQ(adDevice().current(), nullptr);
  EXPECT_TRUE(cover->activeSelf());
  // The limit counts from the refused attempt, which lies within the 1.1 s above, so it has passed
  // by the end of this run.
  Run(loading->m_maxTimeAfterShowSeconds + 0.1);
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_EQ(inits, 1);
}

}  // namespace
