#pragma once
// The back-end that serves ads through the mediation network (services/ads/level_play_sim.h
// stands in for its SDK on the desktop): banner, interstitial and rewarded video only, no ad
// phases. The SDK keeps rewarded videos loaded by itself; the back-end asks for interstitials
// from its Update and reports what the SDK says. The SDK delivers its callbacks on the main
// loop through its dispatcher, except impression data, which may come on a background thread
// and is only forwarded.
#include "engine/core/routine.h"
#include "game/AdsManager/backends/ads_system.h"
#include "services/ads/level_play_sim.h"

namespace Vantora {

class LevelPlayAdsSystem : public IAdsSystem,
                           public AdsSystemEvents<LevelPlayAdsSystem>,
                           public LevelPlayAdsSystemEvents<LevelPlayAdsSystem> {
 public:
  using BannerSize = services::ads::levelplay::BannerSize;
  using BannerPosition = services::ads::levelplay::BannerPosition;

  AdNetwork NetworkName() const override { return network_; }
  void Initialize() override;
  bool IsSDKInitialized() const override { return m_isSDKInitialized; }
  bool ShouldShowBanner() const override { return m_showBanner; }
  bool IsBannerShowing() const override { return m_isBannerShowing; }
  float GetBannerHeight() const override;
  bool IsBannerAtTop() const override { return m_bannerPosition == BannerPosition::Top; }
  void ShowBanner(bool collapsible) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool WillInterstitialBeShown() const override;
  bool IsInterstitialAdLoaded() const override;
  void ShowInterstitialAd() override;
  bool IsRewardedAdLoaded() const override;
  void ShowRewarded() override;
  AdsSystemEventRefs ClassEvents() const override { return EventRefsOf<LevelPlayAdsSystem>(); }

  bool IsUsingAdFormat(AdFormat format) const;

  // Banner height in points for a banner size on a screen (pixels high, dots per inch).
  static int GetDP(BannerSize size, int screenHeightPx, float dpi);
  static int CalculateSmartBannerHeightDP(int screenHeightPx, float dpi);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Log(const std::string& text, AdLogContext context = AdLogContext::GENERAL);
  void InitLevelPlaySDK();
  void RegisterCallbacks();
  void SdkInitializationCompletedEvent();
  void RequestBanner();
  engine::Routine BannerRequestCoroutine();
  void RequestInterstitial();
  float GameTime() const;

  const AdNetwork network_ = AdNetwork::LEVELPLAY;
  BannerPosition m_bannerPosition = BannerPosition::Bottom;
  BannerSize m_bannerSize = BannerSize::Smart;
  bool m_showBanner = false;
  bool m_isBannerSystemRunning = false;
  bool m_isBannerLoaded = false;
  bool m_isBannerShowing = false;
  engine::RoutineHandle m_bannerRequest;
  float m_lastTimeInterAdRequested = 0;
  bool m_interstitialShowing = false;
  bool m_isSDKInitialized = false;
};

}  // namespace Vantora
