/*
 * Runs the LevelPlay ad backend against a simulated ad service and device, checking its start-up
 * registrations, banner sizing and reuse, interstitial retries and the spacing of full-screen ads.
 * Tests attach the backend to the fixture's ads manager, let simulated time pass with Run, then
 * compare its answers with the service's load counters and the device's state. Settings needed at
 * start-up have to be in place before the attach.
 */
#include "game/AdsManager/backends/level_play_ads_system.h"

#include "tests/game/AdsManager/backends/ad_backend_fixture.h"

using namespace Vantora;
namespace lp = services::ads::levelplay;
using services::ads::SimFormat;

namespace {

struct LevelPlayTest : ad_test::AdBackendFixture {
  LevelPlayAdsSystem* Start() { return AttachStarted<LevelPlayAdsSystem>(); }
};

TEST_F(LevelPlayTest, StartsChildDirectedWithItsCallbacksInOrder) {
  ads->m_androidLevelPlayAppKey = "  key-1 ";
  // Connected before the attach because the state changes are raised during it; a counter
  // connected afterwards would miss them.
  int& states = Count(LevelPlayAdsSystem::OnAdStateChanged);
  auto* backend = Attach<LevelPlayAdsSystem>();
  EXPECT_EQ(states, 5) << "every format starts unloaded";
  EXPECT_EQ(backend->NetworkName(), AdNetwork::LEVELPLAY);
  EXPECT_EQ(lp::LevelPlay::MetaData().at("is_child_directed"), "true");
  EXPECT_TRUE(lp::LevelPlay::integrationValidated());
  EXPECT_EQ(lp::LevelPlay::appKey(), "key-1");
  // Vector equality compares length and position, so a callback that is added, dropped or moved
  // fails here; the list must change together with the backend's registration code.
  const std::vector<std::string> order = lp::LevelPlay::RegistrationOrder();
  const std::vector<std::string> expected = {"initialization completed",
                                             "impression data ready",
                                             "banner loaded",
                                             "banner load failed",
                                             "banner clicked",
                                             "banner screen presented",
                                             "banner screen dismissed",
                                             "banner left application",
                                             "interstitial ready",
                                             "interstitial load failed",
                                             "interstitial opened",
                                             "interstitial clicked",
                                             "interstitial show succeeded",
                                             "interstitial show failed",
                                             "interstitial closed",
                                             "rewarded opened",
                                             "rewarded closed",
                                             "rewarded available",
                                             "rewarded unavailable",
                                             "rewarded show failed",
                                             "rewarded",
                                             "rewarded clicked"};
  EXPECT_EQ(order, expected);
}

// The smart size gives 90 points when the pixel height is above 720 times the rounded density, and
// 50 below that. At 400 dpi, rounding 2.5 up to 3 would move the limit from 1440 to 2160, and 1500
// px would wrongly get 50.
TEST_F(LevelPlayTest, SmartBannerHeightRoundsTheDensityToEven) {
  using S = LevelPlayAdsSystem::BannerSize;
  const struct {
    S size;
    int height;
    float dpi;
    int points;
  } cases[] = {{S::Smart, 2340, 420, 90},  // 2.625 -> 3: 2340 > 2160
               {S::Smart, 1500, 400, 90},  // 2.5 -> 2 (not 3): 1500 > 1440
               {S::Smart, 1400, 400, 50},  {S::MediumRectangle, 2340, 420, 250},
               {S::Banner, 2340, 420, 50}, {S::Large, 2340, 420, 90}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelPlayAdsSystem::GetDP(c.size, c.height, c.dpi), c.points)
        << c.height << " px at " << c.dpi;

  auto* backend = Start();
  device->screen_width = 1080;
  device->screen_height = 2340;
  device->dpi = 420;
  // The conversion back to pixels uses the unrounded density: 90 * 2.625 / 2340 = 0.10096. With
  // the rounded 3 it would be about 0.1154.
  EXPECT_NEAR(backend->GetBannerHeight(), 0.10096f, 1e-5);
  // The network draws its strip at the height computed here, 2.5 rounded to 2 on its side too.
  device->screen_height = 1500;
  device->dpi = 400;
  backend->ShowBanner(false);
  Run(1);
  ASSERT_TRUE(adDevice().banner().visible);
  EXPECT_NEAR(adDevice().banner().heightFraction, backend->GetBannerHeight(), 1e-6);
  ads->m_useBanner = false;
  EXPECT_EQ(backend->GetBannerHeight(), 0.f);
}

TEST_F(LevelPlayTest, BannerShownAgainAfterHideRaisesNoShownEvent) {
  auto* backend = Start();
  int& shown = Count(LevelPlayAdsSystem::OnBannerShown);
  backend->ShowBanner(true);  // no collapsible banner on this network: an ordinary one
  Run(1);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(backend->IsBannerShowing());
  backend->HideBanner();
  EXPECT_FALSE(adDevice().banner().visible);
  // The hidden banner is still loaded, so it becomes visible within this call, with no frame in
  // between and no second load.
  backend->ShowBanner(false);
  EXPECT_TRUE(adDevice().banner().visible);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(backend->IsBannerShowing());
  EXPECT_EQ(lp::LevelPlay::bannerLoads(), 1);
}

TEST_F(LevelPlayTest, SlowInterstitialIsAskedForAgainEveryIntervalUntilReady) {
  services::ads::AdSimulation slow;
  slow[SimFormat::Interstitial].loadLatency = 12;
  adDevice().SetSimulation(slow);
  auto* backend = Start();
  Run(11);
  EXPECT_EQ(lp::LevelPlay::interstitialLoads(), 3) << "at 0, 5 and 10 s";
  // At 13 s the first request's 12 s latency is over, while a fourth request would be due at 15 s.
  // The ad is ready before that, so the count stays at 3 through the next 10 s.
  Run(2);
  EXPECT_TRUE(backend->IsInterstitialAdLoaded());
  Run(10);
  EXPECT_EQ(lp::LevelPlay::interstitialLoads(), 3);
}

TEST_F(LevelPlayTest, RewardedNeedsNoIntervalAndItsCloseDelaysTheNextInterstitial) {
  auto* backend = Start();
  int& rewards = Count(LevelPlayAdsSystem::OnRewardEarned);
  Run(2);
  ASSERT_TRUE(backend->IsRewardedAdLoaded());
  ASSERT_TRUE(backend->IsInterstitialAdLoaded());
  ads->m_lastTimeFullScreenAdShown = Now();  // an ad just closed: the rewarded one still shows
  backend->ShowRewarded();
  ASSERT_NE(adDevice().current(), nullptr);
  world().RunUntil([&] { return adDevice().CanClose(); }, 20);
  adDevice().Close();
  Run(0.1);
  EXPECT_EQ(rewards, 1);
  const float closedAt = ads->m_lastTimeFullScreenAdShown;
  EXPECT_NEAR(closedAt, Now(), 0.1);
  // The close restarted the interval, so the loaded interstitial is held back until the wait below
  // has passed.
  EXPECT_FALSE(backend->WillInterstitialBeShown());
  Run(30.2);
  EXPECT_TRUE(backend->WillInterstitialBeShown());
}

}  // namespace
