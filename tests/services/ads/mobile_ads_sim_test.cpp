/*
 * Exercises the simulated Mobile Ads SDK: initialization, full-screen ads, recorded requests and
 * banners. Requests go into a simulated device whose clock moves only when a test advances it, and
 * the answers come back on threads other than the test's. The tests read captured variables
 * without locks, which relies on Advance and Show returning only after the callbacks they trigger
 * have finished. Device and SDK state are shared by the process and are reset for each test.
 */
#include "services/ads/mobile_ads_sim.h"

#include <gtest/gtest.h>

#include <thread>

namespace services::ads::mobile {
namespace {

struct MobileAdsSim : ::testing::Test {
  void SetUp() override { Reset({}); }
  void TearDown() override { AdDevice::Reset(); }
  // Also called from inside a test to swap in its own simulation; it clears the SDK state too, so
  // this must come before the test's requests and settings.
  void Reset(AdSimulation sim) {
    AdDevice::Reset(std::move(sim));
    MobileAds::ResetForTest();
  }
  AdDevice& device() { return AdDevice::Get(); }
  const std::thread::id main = std::this_thread::get_id();
};

TEST_F(MobileAdsSim, EveryCallbackArrivesOnAThreadOfItsOwnAfterTheLatency) {
  std::vector<std::thread::id> threads;
  MobileAds::Initialize(
      [&](InitializationStatus) { threads.push_back(std::this_thread::get_id()); });
  EXPECT_FALSE(MobileAds::initialized());
  device().Advance(1);
  ASSERT_EQ(threads.size(), 1u);

  std::shared_ptr<FullScreenAdObject> ad;
  FullScreenAdObject::Load(SimFormat::Interstitial, kTestInterstitialId, {},
                           [&](std::shared_ptr<FullScreenAdObject> a, std::optional<AdError> e) {
                             EXPECT_FALSE(e);
                             ad = a;
                             threads.push_back(std::this_thread::get_id());
                           });
  // Advance takes absolute times. The load was asked for at time 1, so 1.4 is 0.4 seconds into the
  // wait and 1.5 is the half second at which the answer is due.
  device().Advance(1.4);
  EXPECT_FALSE(ad) << "the answer comes after the load latency";
  device().Advance(1.5);
  ASSERT_TRUE(ad);
  // The handlers have to be attached before Show, because the opened and paid events are already
  // expected when Show returns.
  ad->OnAdFullScreenContentOpened = [&] { threads.push_back(std::this_thread::get_id()); };
  std::optional<AdValue> paid;
  ad->OnAdPaid = [&](AdValue v) { paid = v; };
  ASSERT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd()) << "an ad is shown once";
  // The three entries are the initialization, the load answer and the opened event.
  ASSERT_EQ(threads.size(), 3u);
  for (auto id : threads) EXPECT_NE(id, main);
  ASSERT_TRUE(paid);
  // Micros are millionths of the currency unit: 0.002 x 1,000,000 = 2000.
  EXPECT_EQ(paid->valueMicros, 2000);  // the default 0.002 per impression
  EXPECT_EQ(paid->currencyCode, "USD");
  EXPECT_FALSE(ad->GetResponseInfo().mediationAdapterClassName.empty());
}

TEST_F(MobileAdsSim, RequestsAreRecordedWithTheConfigurationOfTheirTime) {
  RequestConfiguration config;
  config.childDirected = Tag::True;
  config.maxAdContentRating = ContentRating::G;
  MobileAds::SetRequestConfiguration(config);
  AdRequest request;
  request.extras["npa"] = "1";
  // The callback is empty and the clock is never advanced, so the request must be recorded when
  // Load is called, not when it is answered.
  FullScreenAdObject::Load(SimFormat::Rewarded, kTestRewardedId, request, {});
  auto requests = MobileAds::Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].adUnitId, kTestRewardedId);
  EXPECT_EQ(requests[0].request.extras.at("npa"), "1");
  EXPECT_EQ(requests[0].configuration.childDirected, Tag::True);
  EXPECT_EQ(requests[0].configuration.maxAdContentRating, ContentRating::G);
}

TEST_F(MobileAdsSim, NoFillGivesTheDocumentsErrorText) {
  AdSimulation sim;
  sim[SimFormat::Rewarded].fillRate = 0;
  sim[SimFormat::Rewarded].loadError = "Nothing to show";
  Reset(sim);
  std::optional<AdError> error;
  FullScreenAdObject::Load(SimFormat::Rewarded, kTestRewardedId, {},
                           [&](auto ad, std::optional<AdError> e) {
                             EXPECT_FALSE(ad);
                             error = e;
                           });
  device().Advance(5);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ToString(), "Code: 3, Message: Nothing to show");
}

TEST_F(MobileAdsSim, BannerShowsWhenLoadedAndAFailedRefreshLeavesItOnScreen) {
  device().screenHeightPx = 720;
  device().dpi = 160;
  auto banner = BannerView::Create(kTestBannerId, AdSize::Banner(), AdPosition::Top);
  int loaded = 0, failed = 0, clicks = 0;
  banner->OnBannerAdLoaded = [&] { ++loaded; };
  banner->OnBannerAdLoadFailed = [&](AdError) { ++failed; };
  banner->OnAdClicked = [&] { ++clicks; };
  banner->LoadAd({});
  device().Advance(1);
  ASSERT_EQ(loaded, 1);
  // Held by reference, so the later checks see the slot as the refresh and Hide leave it.
  const BannerSlot& slot = device().banner();
  EXPECT_TRUE(slot.visible);
  EXPECT_EQ(slot.edge, BannerEdge::Top);
  // At 160 dpi one density-independent pixel is one real pixel, so the 50-unit banner covers 50 of
  // 720 pixels, about 0.069 of the height.
  EXPECT_FLOAT_EQ(slot.heightFraction, 50.f / 720.f);
  device().TapBanner();
  EXPECT_EQ(clicks, 1);

  // From now on nothing fills: the next refresh fails and the old banner stays.
  AdSimulation empty;
  empty[SimFormat::Banner].fillRate = 0;
  // Changes the fill rate on the running device. A full Reset would start over and lose the banner
  // that has to survive the failed refresh.
  device().SetSimulation(empty);
  // The first load was finished by time 1, so a full refresh interval after that point includes
  // exactly one refresh.
  device().Advance(1 + BannerView::kRefreshSeconds);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(slot.visible);
  banner->Hide();
  EXPECT_FALSE(slot.visible);
  banner->Destroy();
  device().TapBanner();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace services::ads::mobile
