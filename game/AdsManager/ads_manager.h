#pragma once
// The one door of the game to advertising, on the persistent root. At start it waits (at
// most 10 s of game time) for the remote configuration, reads the "AdSettings" document,
// runs the consent step, chooses the network by region and by the stall record, sets up the
// revenue phases and starts the back-end. Game code calls the operations below on
// AdsManager::Instance(); until a back-end is attached they only record the wanted banner
// and the reward callback, queries answer false and the back-end events are never raised.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/AdsManager/ad_phase.h"
#include "game/AdsManager/ad_settings.h"
#include "game/AdsManager/ad_unit_ids.h"
#include "game/AdsManager/backends/admob_ads_system.h"
#include "game/AdsManager/backends/ads_system.h"
#include "game/AdsManager/backends/ads_system_factory.h"
#include "game/AdsManager/backends/level_play_ads_system.h"
#include "services/ads/consent_service.h"

namespace Vantora {

enum class BannerType : std::int32_t { NONE = 0, NORMAL = 1, COLLAPSIBLE = 2 };

class AdsManager : public engine::Component, public AdsSystemEvents<AdsManager> {
 public:
  using RemoteConfigStructure = AdSettingsDocument;
  enum class ActionsWithANR : int { NONE = 0, CHANGE_TO_LEVELPLAY = 1, NOADS = 2 };

  static constexpr const char* REMOTE_CONFIG_JSON_NAME = "AdSettings";
  // Accumulated play time in whole seconds. Never renamed: stored play time survives updates.
  static constexpr const char* PLAYED_TIME_PPKEY = "vnt_ads_played_time_sec";
  static constexpr float WAIT_SECONDS_INTERVAL = 0.5f;
  static constexpr float MAX_WAIT_SECONDS = 10.0f;
  static constexpr int kPhaseSaveIntervalSeconds = 10;
  static constexpr float kBannerResetSeconds = 5.0f;

  // ---- class-wide events (listeners add and remove themselves). The back-end events are
  // re-raised under the same names and arguments: the thirteen both networks have come with
  // AdsSystemEvents<AdsManager>, the AdMob-only ones are below.
  using ConsentProcessCompleted = engine::Event<>;
  using ConsentFormModificationEnabled = engine::Event<>;
  using AdPhaseChanged = engine::Event<std::optional<AdPhase>>;
  using RegionDetected = engine::Event<Region>;
  using AdNetworkSelected = engine::Event<std::optional<AdNetwork>>;
  using PaidEvent_Admob = engine::Event<const AdmobPaidValue&, const std::string&>;
  using PaidEvent_LevelPlay = engine::Event<const LevelPlayImpressionData&>;
  using RewardedInterstitialLoaded = engine::Event<>;
  using RewardedInterstitialClicked = engine::Event<>;
  using AppOpenAdLoaded = engine::Event<>;
  using AppOpenAdClosed = engine::Event<>;
  using AppOpenAdClicked = engine::Event<>;

  static ConsentProcessCompleted OnConsentProcessCompleted;
  static ConsentFormModificationEnabled OnConsentFormModificationEnabled;
  static AdPhaseChanged OnAdPhaseChanged;
  static RegionDetected OnRegionDetected;
  static AdNetworkSelected OnAdNetworkSelected;
  static PaidEvent_Admob OnPaidEvent_Admob;
  // May be raised on a background thread: listeners only forward the record.
  static PaidEvent_LevelPlay OnPaidEvent_LevelPlay;
  static RewardedInterstitialLoaded OnRewardedInterstitialLoaded;
  static RewardedInterstitialClicked OnRewardedInterstitialClicked;
  static AppOpenAdLoaded OnAppOpenAdLoaded;
  static AppOpenAdClosed OnAppOpenAdClosed;
  static AppOpenAdClicked OnAppOpenAdClicked;

  static AdsManager* Instance() { return instance_.get(); }

  // ---- banners
  void ShowBanner(bool collapsible);
  void HideBanner();
  void DestroyBanner();
  bool IsBannerShowing() const;
  bool ShouldShowBanner() const;
  float GetBannerHeight() const;
  bool IsBannerAtTop() const;
  // The game has asked for a banner and ads may show: true also while the network reloads it
  // (a reset between ad phases), so a layout that makes room for it stays put.
  bool WantsBanner() const;

  // ---- full-screen ads
  bool IsInterstitialAdLoaded() const;
  bool WillInterstitialBeShown() const;
  void ShowInterstitialAd();
  bool IsRewardedAdLoaded() const;
  void ShowRewarded();
  void ShowRewarded(std::function<void()> callback);
  bool IsRewardedInterstitialAdLoaded() const;
  void ShowRewardedInterstitial();
  void ShowRewardedInterstitial(std::function<void()> callback);
  int GetAppOpenAdFrequency() const { return m_appOpenAdFrequency; }
  bool IsAppOpenAdLoaded() const;
  void ShowAppOpenAd();
  void SetAppPausedInternally();
  bool IsUsingAdFormat(AdFormat format) const;
  // The interval rule of interstitials, applied by the back-ends on this clock: strictly
  // more than TimeBetweenFullScreenAdShow() since the last full-screen ad closed.
  bool HasFullScreenIntervalPassed() const;
  // Game time now, the clock of the interval rule and of m_lastTimeFullScreenAdShown.
  static float GameTime();

  // ---- start-up state
  void Initialize();
  bool IsSDKInitialized() const;
  bool IsAdNetworkSelected() const { return m_isAdNetworkSelected; }
  std::optional<AdNetwork> GetSelectedAdNetwork() const;
  bool IsConsentFormModificationEnabled() const { return m_isConsentFormModificationEnabled; }
  void ShowConsentForm();
  void ForceLowMemoryEvent() { OnLowMemory(); }
  // The debug panel's stall button; `disableButton` makes it non-interactive.
  void ForceANR(const std::function<void()>& disableButton = {});

  // Screen longer side / shorter side below 2 and a diagonal above 6.5 inches.
  static bool IsTablet();
  static bool IsTablet(int width, int height, float dpi);

  // Every ad log line of the manager and the back-ends: to the engine log when asked, then
  // to OnLogSent.
  static void Log(const std::string& text, AdLogContext context = AdLogContext::GENERAL,
                  bool writeToEngineLog = true);

  // ---- readable properties the back-ends and the game use
  bool TestAds() const { return m_testAds; }
  bool TagForChildDirectedTreatment() const { return m_tagForChildDirectedTreatment; }
  std::optional<AdPhase> CurrentAdPhase() const { return m_currentAdPhase; }
  // Back-end tests put the manager in a phase without playing through the earlier ones.
  void SetCurrentAdPhaseForTest(std::optional<AdPhase> phase) { m_currentAdPhase = phase; }
  float TimeBetweenFullScreenAdShow() const { return m_adsInfo.TimeBetweenFullScreenAds; }
  const RemoteConfigStructure& AdsInfo() const { return m_adsInfo; }
  bool UseBanner() const { return m_useBanner; }
  bool UseInterstitial() const { return m_useInterstitial; }
  bool UseRewarded() const { return m_useRewarded; }
  bool UseRewardedInterstitial() const { return m_useRewardedInterstitial; }
  bool UseAppOpenAd() const { return m_useAppOpenAd; }
  float TimeBetweenAdRequests() const { return m_timeBetweenAdRequests; }
  const PhasesAdId& AdmobBannerID() const { return m_admobBannerID; }
  const PhasesAdId& AdmobInterstitialID() const { return m_admobInterstitialID; }
  const std::string& AdmobRewardedID() const { return m_admobRewardedID; }
  const std::string& AdmobRewardedInterstitialID() const { return m_admobRewardedInterstitialID; }
  const std::string& AdmobAppOpenAdID() const { return m_admobAppOpenAdID; }
  const std::string& LevelPlayAppKey() const { return m_levelPlayAppKey; }
  AdmobAdsSystem::BannerPosition AdmobBannerPosition() const { return m_admobBannerPosition; }
  AdmobAdsSystem::BannerSize AdmobBannerSize() const { return m_admobBannerSize; }
  LevelPlayAdsSystem::BannerPosition LevelPlayBannerPosition() const {
    return m_levelPlayBannerPosition;
  }
  LevelPlayAdsSystem::BannerSize LevelPlayBannerSize() const { return m_levelPlayBannerSize; }
  bool IsUserUnderGDPR() const { return m_userUnderGDPR; }
  bool IsConsentProcessCompleted() const { return m_isConsentProcessCompleted; }
  const Vantora::LocationInfo& LocationInfo() const { return m_locationInfo; }
  bool IsLowMemoryDevice() const { return m_isLowMemoryDevice; }
  bool IsAdsInfoRetrieved() const { return m_adsInfoRetrieved; }
  IAdsSystem* AdsSystem() const { return m_adsSystem.get(); }

  // ---- set by the scene (ad_scene_settings.cpp holds this app's values)
  bool m_enableDebugger = false;
  bool m_detectANR = true;
  bool m_testAds = false;
  bool m_tagForChildDirectedTreatment = false;
  bool m_useBanner = false;
  bool m_useInterstitial = false;
  bool m_useRewarded = false;
  bool m_useRewardedInterstitial = false;
  bool m_useAppOpenAd = false;
  bool m_avoidNoAdsPhaseForTest = false;
  bool m_forceDebugRegion = false;
  Region m_debugRegion = Region::NON_RUSSIA;
  float m_timeBetweenAdRequests = 5;
  int m_appOpenAdFrequency = 2;
  PlacementIds m_admobIdsAndroid;
  std::string m_androidLevelPlayAppKey;
  AdmobAdsSystem::BannerPosition m_admobBannerPosition = AdmobAdsSystem::BannerPosition::Bottom;
  AdmobAdsSystem::BannerSize m_admobBannerSize = AdmobAdsSystem::BannerSize::ADAPTIVE;
  LevelPlayAdsSystem::BannerPosition m_levelPlayBannerPosition =
      LevelPlayAdsSystem::BannerPosition::Bottom;
  LevelPlayAdsSystem::BannerSize m_levelPlayBannerSize = LevelPlayAdsSystem::BannerSize::Smart;

  // ---- written by the back-ends
  float m_lastTimeFullScreenAdShown = 0;  // game time of the last full-screen close
  bool m_checkForAppOpenAdAtStartup = true;

  // ---- the game's wishes (game-facing calls)
  BannerType m_currentBanner = BannerType::NONE;
  std::function<void()> m_rewardedCallback;

  // ---- outside services and seams
  // The consent service; made from ConsentServiceFactory() when first needed.
  // The consent service; the desktop one with its defaults unless the scene set another.
  std::unique_ptr<services::IConsentService> consentService;
  // The back-end made for a network; tests and scripts replace them.
  void SetAdsSystemFactory(AdNetwork network, AdsSystemFactory factory);
  // Attaches a back-end made elsewhere (scripts, tests) and starts it as start-up would.
  void AttachBackend(IAdsSystem* backend);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine RetrieveRemoteConfigData();
  void GetAdsInfoFromRemoteConfig();
  engine::Routine WaitForRemoteInfoAndUpdateConsentInfo();
  void UpdateConsentInfo();
  void OnConsentInfoUpdated(std::optional<services::ConsentError> error);
  void OnConsentFormDismissed(std::optional<services::ConsentError> error);
  void CompleteConsentProcess();
  void EnableConsentFormModification();
  void LoadConsentForm();
  engine::Routine InitializationRoutine();
  IAdsSystem* AddAdsSystem();
  Vantora::LocationInfo GetLocationInfo();
  void SetAdIds();
  void RegisterToEvents();
  void UnregisterFromEvents();
  void SetUpPhases();
  void InitAdmobPhases();
  engine::Routine ElapsedTimeRoutine(int saveIntervalSeconds);
  void ChangePhase(AdPhase phase, const char* logLine, bool logBeforeEvent);
  engine::Routine ResetBannerSystem();
  void InitializeSDK();
  void OnLowMemory();
  bool InNoAdsPhase() const { return m_currentAdPhase == AdPhase::NO_ADS; }
  IAdmobOnlyOperations* Admob() const;
  // Runs `work` on the main loop, whatever thread a service called back on.
  void OnMainLoop(std::function<void()> work);
  services::IConsentService& Consent();
  void HandleSDKInitialized();
  void HandleRewardEarned();

  static engine::Handle<AdsManager> instance_;

  engine::Handle<IAdsSystem> m_adsSystem;
  std::array<AdsSystemFactory, 2> m_adsSystemFactories;
  RemoteConfigStructure m_adsInfo;
  bool m_adsInfoRetrieved = false;
  bool m_isLowMemoryDevice = false;
  int m_lastStoredTime = 0;
  std::optional<AdPhase> m_currentAdPhase;
  engine::RoutineHandle m_elapsedTimeRoutine;
  Vantora::LocationInfo m_locationInfo;
  bool m_isAdNetworkSelected = false;
  bool m_isBannerResetRunning = false;
  bool m_userUnderGDPR = false;
  bool m_isConsentFormModificationEnabled = false;
  bool m_isConsentProcessCompleted = false;
  std::optional<services::ConsentForm> m_consentForm;
  bool m_hasLowMemoryWarning = false;
  bool m_startUpBegun = false;
  PhasesAdId m_admobBannerID;
  PhasesAdId m_admobInterstitialID;
  std::string m_admobRewardedID;
  std::string m_admobRewardedInterstitialID;
  std::string m_admobAppOpenAdID;
  std::string m_levelPlayAppKey;
  engine::Connections backendConnections_;
  engine::ScopedConnection lowMemory_;
  // Outlives nothing: a service callback that arrives after the manager is gone is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::World* world_ = nullptr;
};

}  // namespace Vantora
