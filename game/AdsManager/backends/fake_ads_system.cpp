/*
 * Records the actions asked of it in calls and raises its events inside the same call, so results
 * are there on return; showing banners or interstitials raises none.
 */
#include "game/AdsManager/backends/fake_ads_system.h"

#include "engine/core/log.h"

namespace Vantora {

void FakeAdsSystem::Initialize() {
  calls.push_back("Initialize");
  for (int f = 0; f <= static_cast<int>(AdFormat::APP_OPEN_AD); ++f)
    events().AdStateChanged.Raise(static_cast<AdFormat>(f), false);
  // Set before the event, so subscribers already find the SDK initialized.
  initialized_ = true;
  events().SDKInitialized.Raise();
}

void FakeAdsSystem::ShowBanner(bool collapsible) {
  calls.push_back(collapsible ? "ShowBanner(collapsible)" : "ShowBanner");
  wantBanner_ = true;
}

void FakeAdsSystem::HideBanner() {
  calls.push_back("HideBanner");
  wantBanner_ = false;
}

void FakeAdsSystem::DestroyBanner() {
  calls.push_back("DestroyBanner");
  wantBanner_ = false;
}

void FakeAdsSystem::ShowInterstitialAd() {
  calls.push_back("ShowInterstitialAd");
}

void FakeAdsSystem::ShowRewarded() {
  calls.push_back("ShowRewarded");
  if (!IsRewardedAdLoaded()) {
    engine::log::Info("Rewarded ad not loaded yet");
    return;
  }
  // Used up before the reward is raised; a subscriber asking for another ad finds none until
  // MakeRewardedAvailable.
  rewardedReady = false;
  if (payRewards) events().RewardEarned.Raise();
}

void FakeAdsSystem::MakeRewardedAvailable() {
  rewardedReady = true;
  events().RewardedLoaded.Raise();
}

}  // namespace Vantora
