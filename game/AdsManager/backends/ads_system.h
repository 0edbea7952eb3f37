#pragma once
// The contract between the ads manager and one ad-network back-end. A back-end is a
// component the manager adds to its own object at start-up (one per run); it keeps its ads
// loaded from its own Update and reports through its class-wide events (ads_system_events.h).
#include "engine/core/component.h"
#include "game/AdsManager/backends/ad_types.h"
#include "game/AdsManager/backends/ads_system_events.h"

namespace Vantora {

class IAdsSystem : public engine::Component {
 public:
  virtual AdNetwork NetworkName() const = 0;
  // Resets the request clocks from the manager's settings, reports every format unloaded
  // (AdStateChanged(f, false), formats in enum order) and starts the network's SDK;
  // completion arrives later as SDKInitialized.
  virtual void Initialize() = 0;
  virtual bool IsSDKInitialized() const = 0;
  // The game wants a banner on screen, whether or not one is loaded.
  virtual bool ShouldShowBanner() const = 0;
  virtual bool IsBannerShowing() const = 0;
  // Fraction of the screen height; 0 when the manager has banners switched off.
  virtual float GetBannerHeight() const = 0;
  // The screen edge the banner stands at: the top, or else the bottom.
  virtual bool IsBannerAtTop() const { return false; }
  virtual void ShowBanner(bool collapsible) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // SDK started, interstitials on, full-screen interval passed and one ready.
  virtual bool WillInterstitialBeShown() const = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsRewardedAdLoaded() const = 0;
  virtual void ShowRewarded() = 0;

  // This class's class-wide events: `return EventRefsOf<MyAdsSystem>();`.
  virtual AdsSystemEventRefs ClassEvents() const = 0;
};

// The operations only an AdMob back-end has. The manager reaches them after checking that
// NetworkName() is ADMOB.
class IAdmobOnlyOperations {
 public:
  virtual ~IAdmobOnlyOperations() = default;
  virtual bool IsRewardedInterstitialAdLoaded() const = 0;
  virtual void ShowRewardedInterstitial() = 0;
  virtual bool IsAppOpenAdLoaded() const = 0;
  virtual void ShowAppOpenAd() = 0;
  // The next return to the foreground is the app's own doing: no app-open ad for it.
  virtual void SetAppPausedInternally() = 0;
};

}  // namespace Vantora
