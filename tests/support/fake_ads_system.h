#pragma once
// The test back-end: it fills every request at once and pays every rewarded ad it shows, under
// whichever network name it is given. Tests attach it or hand it out from the manager's
// network factories; it is not part of the shipped game.
#include <string>
#include <vector>

#include "game/AdsManager/backends/ads_system.h"

namespace Vantora {

class FakeAdsSystem : public IAdsSystem,
                      public IAdmobOnlyOperations,
                      public AdsSystemEvents<FakeAdsSystem>,
                      public AdmobAdsSystemEvents<FakeAdsSystem>,
                      public LevelPlayAdsSystemEvents<FakeAdsSystem> {
 public:
  explicit FakeAdsSystem(AdNetwork network = AdNetwork::ADMOB) : network_(network) {}

  AdNetwork NetworkName() const override { return network_; }
  void Initialize() override;
  bool IsSDKInitialized() const override { return initialized_; }
  bool ShouldShowBanner() const override { return wantBanner_; }
  bool IsBannerShowing() const override { return wantBanner_ && initialized_ && bannerFills; }
  float GetBannerHeight() const override { return bannerHeight; }
  bool IsBannerAtTop() const override { return bannerAtTop; }
  void ShowBanner(bool collapsible) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool WillInterstitialBeShown() const override;
  bool IsInterstitialAdLoaded() const override { return initialized_; }
  void ShowInterstitialAd() override;
  bool IsRewardedAdLoaded() const override { return initialized_ && rewardedReady; }
  void ShowRewarded() override;
  // Only the events of the network it reports.
  AdsSystemEventRefs ClassEvents() const override;

  bool IsRewardedInterstitialAdLoaded() const override { return initialized_; }
  void ShowRewardedInterstitial() override;
  bool IsAppOpenAdLoaded() const override { return initialized_; }
  void ShowAppOpenAd() override;
  void SetAppPausedInternally() override { calls.push_back("SetAppPausedInternally"); }

  // Test controls.
  bool rewardedReady = true;
  bool bannerFills = true;  // false: a wanted banner never comes on screen
  float bannerHeight = 0;   // of the screen's height
  bool bannerAtTop = false;
  bool payRewards = true;      // false: the child closes the ad before the end
  bool completeAtOnce = true;  // false: Initialize leaves the SDK starting until Complete
  void CompleteInitialization();
  void MakeRewardedAvailable();
  std::vector<std::string> calls;
  int interstitialsShown = 0;

 private:
  AdNetwork network_;
  bool initialized_ = false;
  bool wantBanner_ = false;
};

}  // namespace Vantora
