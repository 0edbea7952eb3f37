#pragma once
// The back-end that serves ads through the banner-view network (services/ads/mobile_ads_sim.h
// stands in for its SDK on the desktop). It configures every request for a children's app,
// picks ad units by revenue phase (or the network's test units), keeps one banner and one ad
// of each enabled full-screen format loaded from its Update, and shows them when the manager
// asks. The SDK answers on its own threads: every answer is posted to the main loop first and
// handled there at the next frame.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/AdsManager/ad_unit_ids.h"
#include "game/AdsManager/backends/ads_system.h"
#include "services/ads/mobile_ads_sim.h"

namespace Vantora {

class AdsManager;
enum class BannerType : std::int32_t;

class AdmobAdsSystem : public IAdsSystem,
                       public IAdmobOnlyOperations,
                       public AdsSystemEvents<AdmobAdsSystem>,
                       public AdmobAdsSystemEvents<AdmobAdsSystem> {
 public:
  enum class BannerSize : std::int32_t { STANDARD = 0, ADAPTIVE = 1 };
  using BannerPosition = services::ads::mobile::AdPosition;

  static constexpr const char* kTestBannerId = services::ads::mobile::kTestBannerId;
  static constexpr const char* kTestInterstitialId = services::ads::mobile::kTestInterstitialId;
  static constexpr const char* kTestRewardedId = services::ads::mobile::kTestRewardedId;
  static constexpr const char* kTestRewardedInterstitialId =
      services::ads::mobile::kTestRewardedInterstitialId;
  static constexpr const char* kTestAppOpenId = services::ads::mobile::kTestAppOpenId;
  // An app-open ad older than this is not shown.
  static constexpr std::chrono::hours kAppOpenAdLifetime{4};

  // ---- the manager's contract
  AdNetwork NetworkName() const override { return AdNetwork::ADMOB; }
  void Initialize() override { InitAdsSystem(); }
  void InitAdsSystem();
  bool IsSDKInitialized() const override { return m_isSDKInitialized; }
  bool ShouldShowBanner() const override;
  bool IsBannerShowing() const override { return m_isBannerShowing; }
  float GetBannerHeight() const override;
  bool IsBannerAtTop() const override;
  void ShowBanner(bool collapsible) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool WillInterstitialBeShown() const override;
  bool IsInterstitialAdLoaded() const override;
  void ShowInterstitialAd() override;
  bool IsRewardedAdLoaded() const override;
  void ShowRewarded() override;
  AdsSystemEventRefs ClassEvents() const override { return EventRefsOf<AdmobAdsSystem>(); }

  bool IsRewardedInterstitialAdLoaded() const override;
  void ShowRewardedInterstitial() override;
  bool IsAppOpenAdLoaded() const override;
  void ShowAppOpenAd() override;
  void SetAppPausedInternally() override { m_appPausedInternally = true; }

  bool IsUsingAdFormat(AdFormat format) const;

  // The UTC clock the app-open ad ages on; tests set another.
  std::function<std::chrono::system_clock::time_point()> utcNow = [] {
    return std::chrono::system_clock::now();
  };

  // ---- read by tests and the debug panel
  const PhasesAdId& bannerIds() const { return m_bannerID; }
  const PhasesAdId& interstitialIds() const { return m_interstitialID; }
  const std::string& rewardedId() const { return m_rewardedID; }
  std::optional<AdFormat> currentRequest() const { return m_currentRequest; }
  services::ads::mobile::AdRequest RequestBuilder(bool collapsibleBanner) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  using FullScreenAd = std::shared_ptr<services::ads::mobile::FullScreenAdObject>;

  void Log(const std::string& text, AdLogContext context = AdLogContext::GENERAL);
  // Hands an SDK answer to the main loop; it is dropped if this back-end is gone by then.
  void OnMainThread(std::function<void()> work);
  template <typename... A>
  std::function<void(A...)> Handed(std::function<void(A...)> handler);

  void InitGoogleMobileAdsSDK();
  void HandleInitCompleteAction();
  std::string PhaseId(const PhasesAdId& ids, AdLogContext context);
  services::ads::mobile::AdSize GetBannerSize() const;
  void RequestBanner(bool collapsible);
  engine::Routine BannerRequestCoroutine();
  void RegisterBannerEvents();

  void RequestInterstitial();
  void RequestRewardedAd();
  void RequestRewardedInterstitialAd();
  void RequestAppOpenAd();
  void OnLoaded(AdFormat format, FullScreenAd ad, std::optional<services::ads::mobile::AdError>);
  void RegisterAdEvents(AdFormat format, const FullScreenAd& ad);
  FullScreenAd& Slot(AdFormat format);
  bool Ready(const FullScreenAd& ad) const { return ad && ad->CanShowAd(); }
  void RaisePaid(const services::ads::mobile::AdValue& value, const std::string& adapter);
  float GameTime() const;

  AdsManager* manager() const;

  bool m_isSDKInitialized = false;
  BannerType m_currentBanner{};
  bool m_isBannerSystemRunning = false;
  bool m_isBannerLoaded = false;
  bool m_isBannerShowing = false;
  engine::RoutineHandle m_bannerRequest;
  std::shared_ptr<services::ads::mobile::BannerView> m_bannerAd;
  PhasesAdId m_bannerID, m_interstitialID;
  std::string m_rewardedID, m_rewardedInterstitialID, m_appOpenAdID;
  bool m_appPausedInternally = false;
  bool m_appJustLaunchedPause = true;

  std::optional<AdFormat> m_currentRequest;
  bool m_rewardedRequested = false, m_rewardedInterstitialRequested = false;
  float m_lastTimeInterAdRequested = 0, m_lastTimeRewardedAdRequested = 0,
        m_lastTimeRewardedInterstitialAdRequested = 0, m_lastTimeAppOpenAdRequested = 0;
  bool m_interstitialShowing = false, m_rewardedShowing = false,
       m_rewardedInterstitialShowing = false, m_appOpenShowing = false;
  bool m_isShowingAppOpenAd = false;
  std::chrono::system_clock::time_point m_appOpenAdLoadTime{};
  FullScreenAd m_interstitialAd, m_rewardedAd, m_rewardedInterstitialAd, m_appOpenAd;
  std::string m_lastAppOpenAdapter;

  engine::World* world_ = nullptr;
  // The SDK is process-wide and may answer after this back-end and its world are gone (a
  // timer set by an earlier host fires in the next one): nothing reaches a dead world.
  using Alive = std::shared_ptr<std::atomic<bool>>;
  static void PostWhileAlive(const Alive& alive, engine::World* world, std::function<void()> work);
  Alive alive_ = std::make_shared<std::atomic<bool>>(true);
};

template <typename... A>
std::function<void(A...)> AdmobAdsSystem::Handed(std::function<void(A...)> handler) {
  return [alive = alive_, world = world_, handler = std::move(handler)](A... args) {
    // Runs on the SDK's thread: only the hand-over happens here.
    PostWhileAlive(alive, world, [handler, args...] { handler(args...); });
  };
}

}  // namespace Vantora
