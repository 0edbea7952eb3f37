/*
 * Plays an ad back-end without any network: requests are noted by name in calls and answered by
 * raising events before the call returns. CompleteInitialization sets initialized_, on which the
 * answers about loaded ads and visible banners depend. Interstitials and rewarded ads also stamp
 * the time in AdsManager, if one exists, and that time decides whether the next interstitial may
 * be shown.
 */
#include "tests/support/fake_ads_system.h"

#include "game/AdsManager/ads_manager.h"

namespace Vantora {

void FakeAdsSystem::Initialize() {
  calls.push_back("Initialize");
  for (AdFormat f : kAllAdFormats) OnAdStateChanged.Raise(f, false);
  if (completeAtOnce) CompleteInitialization();
}

void FakeAdsSystem::CompleteInitialization() {
  // Set before the event, so a listener that asks IsSDKInitialized already gets true.
  initialized_ = true;
  OnSDKInitialized.Raise();
}

AdsSystemEventRefs FakeAdsSystem::ClassEvents() const {
  // Starts from the full set and clears what the reported network lacks, so a null entry means
  // that the event does not exist there.
  AdsSystemEventRefs refs = EventRefsOf<FakeAdsSystem>();
  if (network_ == AdNetwork::ADMOB) {
    refs.ImpressionDataReady = nullptr;
  } else {
    refs.PaidEvent = nullptr;
    refs.RewardedInterstitialLoaded = refs.RewardedInterstitialClicked = nullptr;
    refs.AppOpenAdLoaded = refs.AppOpenAdClosed = refs.AppOpenAdClicked = nullptr;
  }
  return refs;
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

bool FakeAdsSystem::WillInterstitialBeShown() const {
  const AdsManager* ads = AdsManager::Instance();
  // Without a manager there is no interval to respect, and initialization alone decides.
  return initialized_ && (!ads || ads->HasFullScreenIntervalPassed());
}

// Shown and closed at once.
void FakeAdsSystem::ShowInterstitialAd() {
  calls.push_back("ShowInterstitialAd");
  if (!WillInterstitialBeShown()) {
    OnLogSent.Raise("Max interstitial interval has not been reached. Show interstitial cancelled",
                    AdLogContext::INTERSTITIAL);
    return;
  }
  ++interstitialsShown;
  // Stamped before the closed event, so its listeners already find the interval restarted.
  if (AdsManager* ads = AdsManager::Instance())
    ads->m_lastTimeFullScreenAdShown = AdsManager::GameTime();
  OnInterstitialClosed.Raise();
}

void FakeAdsSystem::ShowRewarded() {
  calls.push_back("ShowRewarded");
  if (!IsRewardedAdLoaded()) {
    OnLogSent.Raise("Rewarded ad not loaded yet", AdLogContext::REWARDED);
    return;
  }
  // Spent before the reward is raised; another show is refused until rewardedReady is set again.
  rewardedReady = false;
  if (payRewards) OnRewardEarned.Raise();
  if (AdsManager* ads = AdsManager::Instance())
    ads->m_lastTimeFullScreenAdShown = AdsManager::GameTime();
}

void FakeAdsSystem::ShowRewardedInterstitial() {
  calls.push_back("ShowRewardedInterstitial");
  if (payRewards) OnRewardEarned.Raise();
}

void FakeAdsSystem::ShowAppOpenAd() {
  calls.push_back("ShowAppOpenAd");
}

void FakeAdsSystem::MakeRewardedAvailable() {
  rewardedReady = true;
  OnRewardedLoaded.Raise();
}

}  // namespace Vantora
