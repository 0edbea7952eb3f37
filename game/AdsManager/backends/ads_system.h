#pragma once
// The contract between the ads manager and one ad-network back-end. A back-end reports what
// happens through the events of AdsSystemEvents; the manager re-raises the ones the game
// listens to.
#include <string>

#include "engine/core/event.h"

namespace Vantora {

enum class AdNetwork : int { ADMOB = 0, LEVELPLAY = 1 };
enum class AdFormat : int {
  BANNER = 0,
  INTERSTITIAL = 1,
  REWARDED = 2,
  REWARDED_INTERSTITIAL = 3,
  APP_OPEN_AD = 4
};
enum class AdLogContext : int {
  GENERAL = 0,
  BANNER = 1,
  INTERSTITIAL = 2,
  REWARDED = 3,
  REWARDED_INTERSTITIAL = 4,
  APP_OPEN_AD = 5
};

struct AdsSystemEvents {
  engine::Event<> SDKInitialized;
  engine::Event<const std::string&, AdLogContext> LogSent;
  engine::Event<> BannerLoaded;
  engine::Event<> BannerFailedToLoad;
  engine::Event<> BannerShown;
  engine::Event<> InterstitialLoaded;
  engine::Event<> InterstitialClosed;
  engine::Event<> RewardEarned;
  engine::Event<> RewardedLoaded;
  engine::Event<AdFormat, bool> AdStateChanged;
};

class IAdsSystem {
 public:
  virtual ~IAdsSystem() = default;
  virtual AdNetwork NetworkName() const = 0;
  virtual void Initialize() = 0;
  virtual bool IsSDKInitialized() const = 0;
  virtual bool ShouldShowBanner() const = 0;
  virtual bool IsBannerShowing() const = 0;
  virtual float GetBannerHeight() const = 0;
  virtual void ShowBanner(bool collapsible) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool WillInterstitialBeShown() const = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsRewardedAdLoaded() const = 0;
  virtual void ShowRewarded() = 0;

  AdsSystemEvents& events() { return events_; }

 private:
  AdsSystemEvents events_;
};

}  // namespace Vantora
