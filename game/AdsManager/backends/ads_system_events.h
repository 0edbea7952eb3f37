#pragma once
// The class-wide events of the network back-ends. Every back-end class mixes in
// AdsSystemEvents<Self> (the events both networks have) and, where its network has them,
// AdmobAdsSystemEvents<Self> or LevelPlayAdsSystemEvents<Self>. Being templates on the
// back-end class, each class gets events of its own under the same names:
// AdmobAdsSystem::OnBannerLoaded and LevelPlayAdsSystem::OnBannerLoaded are two events.
// Raising calls the subscribers in subscription order; with none it does nothing.
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "game/AdsManager/backends/ad_types.h"

namespace Vantora {

template <class Backend>
struct AdsSystemEvents {
  using SDKInitialized = engine::Event<>;
  using LogSent = engine::Event<const std::string&, AdLogContext>;
  using BannerLoaded = engine::Event<>;
  using BannerFailedToLoad = engine::Event<>;
  using BannerShown = engine::Event<>;
  using BannerClicked = engine::Event<>;
  using InterstitialLoaded = engine::Event<>;
  using InterstitialClosed = engine::Event<>;
  using InterstitialClicked = engine::Event<>;
  using RewardEarned = engine::Event<>;
  using RewardedLoaded = engine::Event<>;
  using RewardedClicked = engine::Event<>;
  using AdStateChanged = engine::Event<AdFormat, bool>;

  static inline SDKInitialized OnSDKInitialized;
  static inline LogSent OnLogSent;
  static inline BannerLoaded OnBannerLoaded;
  static inline BannerFailedToLoad OnBannerFailedToLoad;
  static inline BannerShown OnBannerShown;
  static inline BannerClicked OnBannerClicked;
  static inline InterstitialLoaded OnInterstitialLoaded;
  static inline InterstitialClosed OnInterstitialClosed;
  static inline InterstitialClicked OnInterstitialClicked;
  static inline RewardEarned OnRewardEarned;
  static inline RewardedLoaded OnRewardedLoaded;
  static inline RewardedClicked OnRewardedClicked;
  // Availability of one format, not visibility: true when a load succeeds.
  static inline AdStateChanged OnAdStateChanged;
};

template <class Backend>
struct AdmobAdsSystemEvents {
  using PaidEvent = engine::Event<const AdmobPaidValue&, const std::string&>;
  using RewardedInterstitialLoaded = engine::Event<>;
  using RewardedInterstitialClicked = engine::Event<>;
  using AppOpenAdLoaded = engine::Event<>;
  using AppOpenAdClosed = engine::Event<>;
  using AppOpenAdClicked = engine::Event<>;

  // (advalue, mediationAdapterClassName)
  static inline PaidEvent OnPaidEvent;
  static inline RewardedInterstitialLoaded OnRewardedInterstitialLoaded;
  static inline RewardedInterstitialClicked OnRewardedInterstitialClicked;
  static inline AppOpenAdLoaded OnAppOpenAdLoaded;
  static inline AppOpenAdClosed OnAppOpenAdClosed;
  static inline AppOpenAdClicked OnAppOpenAdClicked;
};

template <class Backend>
struct LevelPlayAdsSystemEvents {
  // May be raised on a background thread: subscribers only forward the record.
  using ImpressionDataReadyEvent = engine::Event<const LevelPlayImpressionData&>;
  static inline ImpressionDataReadyEvent OnImpressionDataReady;
};

// The events of one back-end class, as the manager bridges them whatever class start-up
// chose. The network-specific ones are null for a class without them.
struct AdsSystemEventRefs {
  engine::Event<>* SDKInitialized = nullptr;
  engine::Event<const std::string&, AdLogContext>* LogSent = nullptr;
  engine::Event<>* BannerLoaded = nullptr;
  engine::Event<>* BannerFailedToLoad = nullptr;
  engine::Event<>* BannerShown = nullptr;
  engine::Event<>* BannerClicked = nullptr;
  engine::Event<>* InterstitialLoaded = nullptr;
  engine::Event<>* InterstitialClosed = nullptr;
  engine::Event<>* InterstitialClicked = nullptr;
  engine::Event<>* RewardEarned = nullptr;
  engine::Event<>* RewardedLoaded = nullptr;
  engine::Event<>* RewardedClicked = nullptr;
  engine::Event<AdFormat, bool>* AdStateChanged = nullptr;
  // AdMob only.
  engine::Event<const AdmobPaidValue&, const std::string&>* PaidEvent = nullptr;
  engine::Event<>* RewardedInterstitialLoaded = nullptr;
  engine::Event<>* RewardedInterstitialClicked = nullptr;
  engine::Event<>* AppOpenAdLoaded = nullptr;
  engine::Event<>* AppOpenAdClosed = nullptr;
  engine::Event<>* AppOpenAdClicked = nullptr;
  // LevelPlay only.
  engine::Event<const LevelPlayImpressionData&>* ImpressionDataReady = nullptr;
};

// The references of Backend's own events; a back-end's ClassEvents() returns this.
template <class Backend>
AdsSystemEventRefs EventRefsOf() {
  AdsSystemEventRefs r;
  using Common = AdsSystemEvents<Backend>;
  static_assert(std::is_base_of_v<Common, Backend>, "a back-end mixes in AdsSystemEvents<Self>");
  r.SDKInitialized = &Common::OnSDKInitialized;
  r.LogSent = &Common::OnLogSent;
  r.BannerLoaded = &Common::OnBannerLoaded;
  r.BannerFailedToLoad = &Common::OnBannerFailedToLoad;
  r.BannerShown = &Common::OnBannerShown;
  r.BannerClicked = &Common::OnBannerClicked;
  r.InterstitialLoaded = &Common::OnInterstitialLoaded;
  r.InterstitialClosed = &Common::OnInterstitialClosed;
  r.InterstitialClicked = &Common::OnInterstitialClicked;
  r.RewardEarned = &Common::OnRewardEarned;
  r.RewardedLoaded = &Common::OnRewardedLoaded;
  r.RewardedClicked = &Common::OnRewardedClicked;
  r.AdStateChanged = &Common::OnAdStateChanged;
  if constexpr (std::is_base_of_v<AdmobAdsSystemEvents<Backend>, Backend>) {
    using Admob = AdmobAdsSystemEvents<Backend>;
    r.PaidEvent = &Admob::OnPaidEvent;
    r.RewardedInterstitialLoaded = &Admob::OnRewardedInterstitialLoaded;
    r.RewardedInterstitialClicked = &Admob::OnRewardedInterstitialClicked;
    r.AppOpenAdLoaded = &Admob::OnAppOpenAdLoaded;
    r.AppOpenAdClosed = &Admob::OnAppOpenAdClosed;
    r.AppOpenAdClicked = &Admob::OnAppOpenAdClicked;
  }
  if constexpr (std::is_base_of_v<LevelPlayAdsSystemEvents<Backend>, Backend>) {
    r.ImpressionDataReady = &LevelPlayAdsSystemEvents<Backend>::OnImpressionDataReady;
  }
  return r;
}

}  // namespace Vantora
