/*
 * Drives the AdMob back-end against the simulated SDK and checks which requests it sends, when ads
 * may show and which events come back. The ads manager's fields act as the settings, and world
 * time moves loads, retries and refreshes along. What was asked for is read from the SDK's record,
 * what is on screen from the ad device. Both are process-wide and reset by the fixture, while the
 * loaded ads, the wanted banner and the shared request slot are followed through the back-end
 * itself.
 */
#include "game/AdsManager/backends/admob_ads_system.h"

#include <set>

#include "tests/game/AdsManager/backends/ad_backend_fixture.h"

using namespace Vantora;
namespace mobile = services::ads::mobile;
using services::ads::SimFormat;

namespace {

struct AdmobTest : ad_test::AdBackendFixture {
  AdmobAdsSystem* Start() { return AttachStarted<AdmobAdsSystem>(); }
  // Keeps the order in which the requests were made, so back() is the latest one of the format.
  std::vector<mobile::RecordedRequest> Requests(SimFormat format) {
    std::vector<mobile::RecordedRequest> out;
    for (const auto& r : mobile::MobileAds::Requests())
      if (r.format == format) out.push_back(r);
    return out;
  }
};

TEST_F(AdmobTest, IdsFollowThePhaseAndTestModeUsesThePublishedTestUnitsForEveryPhase) {
  const struct {
    bool test;
    std::optional<AdPhase> phase;
    const char* banner;
    const char* interstitial;
  } cases[] = {
      {false, AdPhase::HIGH_CPM, "b-high", "i-high"},
      {false, AdPhase::MEDIUM_CPM, "b-medium", "i-medium"},
      {false, AdPhase::NORMAL_CPM, "b-normal", "i-normal"},
      {false, std::nullopt, "b-normal", "i-normal"},
      {true, AdPhase::HIGH_CPM, AdmobAdsSystem::kTestBannerId, AdmobAdsSystem::kTestInterstitialId},
      {true, AdPhase::MEDIUM_CPM, AdmobAdsSystem::kTestBannerId,
       AdmobAdsSystem::kTestInterstitialId},
      {true, AdPhase::NORMAL_CPM, AdmobAdsSystem::kTestBannerId,
       AdmobAdsSystem::kTestInterstitialId},
  };
  for (const auto& c : cases) {
    // Clears the record of requests; otherwise those of an earlier round could satisfy the checks
    // below even if this round sent none.
    mobile::MobileAds::ResetForTest();
    ads->m_testAds = c.test;
    // Set before Start, because the ad unit depends on the phase at the time of the request and
    // the first loads go out once the SDK is up. Without a phase the normal ids are used.
    ads->SetCurrentAdPhaseForTest(c.phase);
    auto* admob = Start();
    admob->ShowBanner(true);  // a collapsible banner uses the same test id
    Run(0.1);
    ASSERT_FALSE(Requests(SimFormat::Banner).empty());
    EXPECT_EQ(Requests(SimFormat::Banner).back().adUnitId, c.banner);
    ASSERT_FALSE(Requests(SimFormat::Interstitial).empty());
    EXPECT_EQ(Requests(SimFormat::Interstitial).back().adUnitId, c.interstitial);
    EXPECT_EQ(Requests(SimFormat::Rewarded).back().adUnitId,
              c.test ? AdmobAdsSystem::kTestRewardedId : "rewarded");
    engine::GameObject::Destroy(admob);
    Run(0.1);
  }
}

TEST_F(AdmobTest, AChildrensAppConfiguresEveryRequestAndAsksForNonPersonalisedAds) {
  ads->m_useRewardedInterstitial = ads->m_useAppOpenAd = true;
  Start();
  const auto config = mobile::MobileAds::GetRequestConfiguration();
  EXPECT_EQ(config.childDirected, mobile::Tag::True);
  EXPECT_EQ(config.maxAdContentRating, mobile::ContentRating::G);
  EXPECT_EQ(config.underAgeOfConsent, mobile::Tag::Unspecified) << "only tagged under GDPR";
  // Unlike the other formats, a banner is requested only once it is wanted.
  ads->ShowBanner(false);
  Run(3);
  std::set<SimFormat> seen;
  for (const auto& r : mobile::MobileAds::Requests()) {
    seen.insert(r.format);
    EXPECT_EQ(r.request.extras.count("npa"), 1u);
    EXPECT_EQ(r.request.extras.at("npa"), "1");
    EXPECT_EQ(r.configuration.childDirected, mobile::Tag::True);
  }
  // Without this count the loop above would also pass over an empty record.
  EXPECT_EQ(seen.size(), 5u) << "all five formats were requested";
}

TEST_F(AdmobTest, CollapsibleExtraOnlyForTopAndBottomBanners) {
  const struct {
    AdmobAdsSystem::BannerPosition position;
    const char* extra;
  } cases[] = {{mobile::AdPosition::Top, "top"},
               {mobile::AdPosition::Bottom, "bottom"},
               {mobile::AdPosition::TopLeft, nullptr},
               {mobile::AdPosition::BottomRight, nullptr},
               {mobile::AdPosition::Center, nullptr}};
  auto* admob = Start();
  for (const auto& c : cases) {
    // Read on each call of RequestBuilder, so one running back-end can go through all the
    // positions.
    ads->m_admobBannerPosition = c.position;
    const auto request = admob->RequestBuilder(true);
    if (c.extra)
      EXPECT_EQ(request.extras.at("collapsible"), c.extra);
    else
      EXPECT_EQ(request.extras.count("collapsible"), 0u);
    EXPECT_EQ(admob->RequestBuilder(false).extras.count("collapsible"), 0u);
  }
}

TEST_F(AdmobTest, BannerStateTable) {
  // Attached but not yet started, so both calls below come before the SDK is ready and are kept as
  // a single wish.
  auto* admob = Attach<AdmobAdsSystem>();
  int& shown = Count(AdmobAdsSystem::OnBannerShown);
  admob->ShowBanner(false);
  admob->ShowBanner(false);
  EXPECT_TRUE(admob->ShouldShowBanner());
  EXPECT_FALSE(admob->IsBannerShowing());
  Run(0.5);  // start-up completes: one request for the two wishes
  EXPECT_EQ(Requests(SimFormat::Banner).size(), 1u);
  Run(1);
  EXPECT_TRUE(admob->IsBannerShowing());
  EXPECT_TRUE(adDevice().banner().visible);
  EXPECT_EQ(shown, 1);

  // A failed refresh under the visible banner leaves it alone.
  services::ads::AdSimulation empty;
  empty[SimFormat::Banner].fillRate = 0;
  adDevice().SetSimulation(empty);
  // The refresh belongs to the banner view and is not recorded as a request, so the count below
  // stays at 1.
  Run(mobile::BannerView::kRefreshSeconds + 1);
  EXPECT_TRUE(admob->IsBannerShowing());
  EXPECT_TRUE(adDevice().banner().visible);
  EXPECT_EQ(Requests(SimFormat::Banner).size(), 1u);

  // Hide, then show: the loaded banner comes back, the flag only with the next load.
  admob->HideBanner();
  EXPECT_FALSE(adDevice().banner().visible);
  admob->ShowBanner(false);
  EXPECT_TRUE(adDevice().banner().visible);
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(admob->IsBannerShowing());

  // A failed load while not showing destroys the view and retries after T, while wanted.
  Run(mobile::BannerView::kRefreshSeconds + 1);
  EXPECT_TRUE(Logged("Banner temporarily DISABLED"));
  EXPECT_FALSE(adDevice().banner().visible);
  // The fixture sets T to 5 s, so the retry has gone out by now as the second request.
  Run(5.5);
  EXPECT_EQ(Requests(SimFormat::Banner).size(), 2u);
  Run(1);  // fails again: waiting to retry; a destroy now cancels the pending request
  admob->DestroyBanner();
  // Twice the retry time: a retry that had survived the destroy would show up as a third request.
  Run(10);
  EXPECT_EQ(Requests(SimFormat::Banner).size(), 2u);
  EXPECT_FALSE(admob->ShouldShowBanner());
}

TEST_F(AdmobTest, BannerHeightFromSizeAndDensity) {
  auto* admob = Start();
  // The result is a share of the screen height. At 480 dpi a unit is 480 / 160 = 3 pixels, so the
  // first case is 90 units, or 270 of 1920 pixels = 0.140625. At 160 dpi, 60 of 400 pixels give
  // 0.15 and the standard 50 give 0.125.
  const struct {
    AdmobAdsSystem::BannerSize size;
    int width, height;
    float dpi;
    float expected;
  } cases[] = {{AdmobAdsSystem::BannerSize::ADAPTIVE, 1080, 1920, 480, 0.140625f},
               {AdmobAdsSystem::BannerSize::ADAPTIVE, 240, 400, 160, 0.15f},
               {AdmobAdsSystem::BannerSize::STANDARD, 240, 400, 160, 0.125f}};
  for (const auto& c : cases) {
    ads->m_admobBannerSize = c.size;
    device->screen_width = c.width;
    device->screen_height = c.height;
    device->dpi = c.dpi;
    EXPECT_FLOAT_EQ(admob->GetBannerHeight(), c.expected);
  }
  ads->m_useBanner = false;
  EXPECT_EQ(admob->GetBannerHeight(), 0.f);
}

TEST_F(AdmobTest, NoAdsPhaseLoadsRewardedOnlyAndTheSharedSlotNeverLoadsTwo) {
  ads->m_useAppOpenAd = true;
  ads->SetCurrentAdPhaseForTest(AdPhase::NO_ADS);
  auto* admob = Start();
  Run(3);
  EXPECT_FALSE(Requests(SimFormat::Rewarded).empty());
  EXPECT_TRUE(Requests(SimFormat::Interstitial).empty());
  EXPECT_TRUE(Requests(SimFormat::AppOpen).empty());

  // The running back-end picks up the new phase by itself and begins to load the two formats it
  // held back.
  ads->SetCurrentAdPhaseForTest(AdPhase::HIGH_CPM);
  // Both are due in the same frame: the interstitial first, app-open only after its answer.
  for (int frame = 0; frame < 120; ++frame) {
    world().Step();
    // The world is stepped frame by frame to catch the request in flight: app-open must not be
    // sent while the slot holds the interstitial.
    if (admob->currentRequest() == AdFormat::INTERSTITIAL) {
      EXPECT_TRUE(Requests(SimFormat::AppOpen).empty()) << "frame " << frame;
    }
  }
  EXPECT_EQ(Requests(SimFormat::Interstitial).size(), 1u);
  EXPECT_EQ(Requests(SimFormat::AppOpen).size(), 1u);
  EXPECT_TRUE(admob->IsInterstitialAdLoaded());
  EXPECT_TRUE(admob->IsAppOpenAdLoaded());
}

TEST_F(AdmobTest, AppOpenAdExpiresFourHoursAfterItLoaded) {
  ads->m_useAppOpenAd = true;
  auto utc = std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
  auto* admob = Attach<AdmobAdsSystem>();
  // Replaced before the first load, since the ad's age is measured from the time this clock gave
  // when it loaded.
  admob->utcNow = [&] { return utc; };
  Run(3);
  ASSERT_TRUE(admob->IsAppOpenAdLoaded());
  // One second short of four hours still counts as loaded; at exactly four hours the ad has
  // expired.
  utc += std::chrono::hours(4) - std::chrono::seconds(1);
  EXPECT_TRUE(admob->IsAppOpenAdLoaded());
  utc += std::chrono::seconds(1);
  EXPECT_FALSE(admob->IsAppOpenAdLoaded());
  admob->ShowAppOpenAd();
  EXPECT_TRUE(Logged("AppOpenAd ad not loaded. Show AppOpenAd cancelled"));
  const auto before = Requests(SimFormat::AppOpen).size();
  Run(5);  // the request interval since the last one
  EXPECT_EQ(Requests(SimFormat::AppOpen).size(), before + 1) << "a new one is asked for";
}

TEST_F(AdmobTest, ForegroundReturnsShowTheAppOpenAdExceptTheFirstAndAfterTheAppsOwnAbsence) {
  ads->m_useAppOpenAd = true;
  auto* admob = Start();
  Run(2);
  ASSERT_TRUE(admob->IsAppOpenAdLoaded());
  world().SetApplicationPause(true);
  world().SetApplicationPause(false);
  EXPECT_EQ(adDevice().current(), nullptr) << "the first return is the launch itself";

  // A banner click sends the child nowhere, but counts as the app's own absence.
  ads->ShowBanner(false);
  Run(1);
  adDevice().TapBanner();
  Run(0.1);
  // The refusal uses up the mark left by the click, so only this one return is skipped and the
  // next one shows the ad.
  world().SetApplicationPause(true);
  world().SetApplicationPause(false);
  EXPECT_EQ(adDevice().current(), nullptr);
  EXPECT_TRUE(Logged("App paused internally/intentionally. Show AppOpenAd cancelled"));

  world().SetApplicationPause(true);
  world().SetApplicationPause(false);
  ASSERT_NE(adDevice().current(), nullptr);
  EXPECT_EQ(adDevice().current()->format, SimFormat::AppOpen);
  EXPECT_FALSE(ads->m_checkForAppOpenAdAtStartup);
}

TEST_F(AdmobTest, InterstitialNeedsMoreThanTheIntervalSinceTheLastFullScreenClose) {
  auto* admob = Start();
  Run(2);
  ASSERT_TRUE(admob->IsInterstitialAdLoaded());
  const float now = Now();
  ads->m_lastTimeFullScreenAdShown = now - 30.f;
  // Float subtraction can round, so this makes sure the gap is exactly 30 s: the limit itself,
  // which is not yet enough. One more frame then takes it past.
  ASSERT_EQ(now - ads->m_lastTimeFullScreenAdShown, 30.f);
  EXPECT_FALSE(admob->WillInterstitialBeShown());
  admob->ShowInterstitialAd();
  EXPECT_TRUE(
      Logged("Max interstitial interval has not been reached. Show interstitial cancelled"));
  EXPECT_EQ(adDevice().current(), nullptr);
  world().Step();
  EXPECT_TRUE(admob->WillInterstitialBeShown());
  admob->ShowInterstitialAd();
  ASSERT_NE(adDevice().current(), nullptr);
}

TEST_F(AdmobTest, RewardedClosedEarlySetsTheClockButPaysNothing) {
  auto* admob = Start();
  int& rewards = Count(AdmobAdsSystem::OnRewardEarned);
  int& closed = Count(AdmobAdsSystem::OnInterstitialClosed);
  Run(2);
  ASSERT_TRUE(admob->IsRewardedAdLoaded());
  admob->ShowRewarded();
  ASSERT_NE(adDevice().current(), nullptr);
  EXPECT_TRUE(world().clock().paused) << "the game clock stops under the ad";
  Run(2);
  // Game time stands still under the ad, so this is also the time at which it opened, although two
  // seconds of frames have run.
  const float shownAt = Now();
  adDevice().CloseEarly();
  Run(0.1);
  EXPECT_FALSE(world().clock().paused);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_NEAR(ads->m_lastTimeFullScreenAdShown, shownAt, 0.05)
      << "the close is handled a frame later";

  // Watched to the end: one reward, handled on the main thread.
  Run(6);
  // Six seconds are more than the 5 s between requests, so the next rewarded ad is in.
  ASSERT_TRUE(admob->IsRewardedAdLoaded());
  const auto main = std::this_thread::get_id();
  std::thread::id rewardThread;
  // Declared after `rewardThread`, so it disconnects before the variable it writes to is gone.
  engine::ScopedConnection c = engine::ScopedConnection::Connect(
      AdmobAdsSystem::OnRewardEarned, [&] { rewardThread = std::this_thread::get_id(); });
  admob->ShowRewarded();
  // The reward comes once the ad may be closed, and it is counted before Close is called.
  world().RunUntil([&] { return adDevice().CanClose(); }, 20);
  Run(0.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(rewardThread, main);
  adDevice().Close();
}

TEST_F(AdmobTest, AnSdkAnswerThatComesAfterTheWorldIsGoneReachesNothing) {
  // The SDK and its clock are process-wide: a start-up answer still pending when the host's
  // world goes away fires in whatever runs next (a later host in the same process).
  Attach<AdmobAdsSystem>();
  world_.reset();
  // With the world gone no ad screen moves the device's clock, so the test advances it by hand.
  adDevice().Advance(adDevice().Now() + 10);  // the start-up answer comes now
  // Shows that the late answer did arrive, so the test does not pass merely because nothing
  // happened.
  EXPECT_TRUE(mobile::MobileAds::initialized());
}

}  // namespace
