#pragma once
// A back-end that fills every request at once and pays every rewarded ad it shows. It serves
// tests and the automation scripts; the real network back-ends come with the ad start-up.
#include <string>
#include <vector>

#include "game/AdsManager/backends/ads_system.h"

namespace Vantora {

class FakeAdsSystem : public IAdsSystem {
 public:
  AdNetwork NetworkName() const override { return AdNetwork::ADMOB; }
  void Initialize() override;
  bool IsSDKInitialized() const override { return initialized_; }
  bool ShouldShowBanner() const override { return wantBanner_; }
  bool IsBannerShowing() const override { return wantBanner_; }
  float GetBannerHeight() const override { return 0; }
  void ShowBanner(bool collapsible) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool WillInterstitialBeShown() const override { return initialized_; }
  bool IsInterstitialAdLoaded() const override { return initialized_; }
  void ShowInterstitialAd() override;
  bool IsRewardedAdLoaded() const override { return initialized_ && rewardedReady; }
  void ShowRewarded() override;

  // Test controls.
  bool rewardedReady = true;
  bool payRewards = true;  // false: the child closes the ad before the end
  void MakeRewardedAvailable();
  std::vector<std::string> calls;

 private:
  bool initialized_ = false;
  bool wantBanner_ = false;
};

}  // namespace Vantora
