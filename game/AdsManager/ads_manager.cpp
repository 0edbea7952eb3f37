/*
 * Takes advertising from start-up to running ads, then relays between the game and one ad
 * back-end. Start runs a chain of coroutines: wait for remote settings, gather consent, pick a
 * network, attach the back-end, set up revenue phases, start the SDK. Consent answers may arrive
 * on another thread and are posted to the main loop before they touch any state. Back-end events
 * are raised again as class-wide events, so listeners never depend on the chosen network. The
 * game's banner wish is stored apart from the back-end and replayed whenever a banner becomes
 * possible: SDK ready, no-ads phase over, reset finished.
 */
#include "game/AdsManager/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/system_control_vnt.h"
#include "game/AdsManager/trimmed.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/remote_config_manager.h"
#include "services/ads/desktop_consent_service.h"

namespace Vantora {

AdsManager::ConsentProcessCompleted AdsManager::OnConsentProcessCompleted;
AdsManager::ConsentFormModificationEnabled AdsManager::OnConsentFormModificationEnabled;
AdsManager::AdPhaseChanged AdsManager::OnAdPhaseChanged;
AdsManager::RegionDetected AdsManager::OnRegionDetected;
AdsManager::AdNetworkSelected AdsManager::OnAdNetworkSelected;
AdsManager::PaidEvent_Admob AdsManager::OnPaidEvent_Admob;
AdsManager::PaidEvent_LevelPlay AdsManager::OnPaidEvent_LevelPlay;
AdsManager::RewardedInterstitialLoaded AdsManager::OnRewardedInterstitialLoaded;
AdsManager::RewardedInterstitialClicked AdsManager::OnRewardedInterstitialClicked;
AdsManager::AppOpenAdLoaded AdsManager::OnAppOpenAdLoaded;
AdsManager::AppOpenAdClosed AdsManager::OnAppOpenAdClosed;
AdsManager::AppOpenAdClicked AdsManager::OnAppOpenAdClicked;
engine::Handle<AdsManager> AdsManager::instance_;

namespace {

using Vantora::Trimmed;

// The using-declaration above is needed because this overload would otherwise hide the one for
// single ids, and the three calls inside could not find it.
PhasesAdId Trimmed(const PhasesAdId& ids) {
  return {Trimmed(ids.m_highCPM), Trimmed(ids.m_mediumCPM), Trimmed(ids.m_normalCPM)};
}

// Shortest decimal form: 3.5, 4, 1.999.
std::string Shortest(float value) {
  return fmt::format("{}", value);
}

// The mask keeps the index at 0 or 1, so it can't run past the two-slot factory array.
std::size_t NetworkIndex(AdNetwork network) {
  return static_cast<std::size_t>(network) & 1u;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void AdsManager::Awake() {
  // A second manager destroys itself before it takes the instance or any factory. Start and
  // OnDestroy test the instance again, so the duplicate neither begins start-up nor clears the
  // handle of the first one.
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance_ = this;
  world_ = &engine::World::Current();
  // Only empty slots get the default, so a factory set before Awake is kept.
  for (AdNetwork n : {AdNetwork::ADMOB, AdNetwork::LEVELPLAY})
    if (!m_adsSystemFactories[NetworkIndex(n)])
      m_adsSystemFactories[NetworkIndex(n)] = DefaultAdsSystemFactory(n);
}

void AdsManager::Start() {
  // The flag makes start-up run once per manager; a second pass would start a second consent and
  // initialization chain.
  if (instance_.get() != this || m_startUpBegun) return;
  m_startUpBegun = true;
  lowMemory_ = engine::ScopedConnection::Connect(engine::Device::current().LowMemory(),
                                                 [this] { OnLowMemory(); });
  StartCoroutine(RetrieveRemoteConfigData());
}

void AdsManager::OnDisable() {
  UnregisterFromEvents();
}

// The order matters. The flag falls first, so work already posted to the main loop is dropped when
// it runs; then the service goes, after which no callback can post more. Only then are the
// back-end and low-memory connections cut.
void AdsManager::OnDestroy() {
  *alive_ = false;
  consentService.reset();  // joins the service's threads
  UnregisterFromEvents();
  lowMemory_.Disconnect();
  if (instance_.get() == this) instance_.reset();
}

void AdsManager::SetAdsSystemFactory(AdNetwork network, AdsSystemFactory factory) {
  m_adsSystemFactories[NetworkIndex(network)] = std::move(factory);
}

void AdsManager::OnMainLoop(std::function<void()> work) {
  // Called on the service's thread: the world was noted on the main loop, and the service
  // (owned by this manager) joins its threads before the manager and the world go.
  world_->mainThread().Post([alive = alive_, work = std::move(work)] {
    // The work holds a plain pointer to the manager, so it may run only while the flag is true.
    // The flag is shared with each posted job and can therefore still be read after the manager is
    // gone.
    if (*alive) work();
  });
}

services::IConsentService& AdsManager::Consent() {
  if (!consentService) consentService = std::make_unique<services::DesktopConsentService>();
  return *consentService;
}

// ---------------------------------------------------------------- start routine

engine::Routine AdsManager::RetrieveRemoteConfigData() {
  if (m_enableDebugger) {
    if (engine::World::Current().HasTemplate("AdsManagerDebugger"))
      engine::World::Current().Instantiate("AdsManagerDebugger");
    // Log lines aren't stored for late listeners, so the panel gets the rest of the frame to start
    // before the first line below is raised.
    co_await engine::EndOfFrame{};
  }
  if (m_detectANR) {
    // The watchdog has to exist before AddAdsSystem asks it about earlier stalls. One already on
    // the object is reused.
    if (!gameObject().GetComponent<SystemControlVNT>())
      gameObject().AddComponent<SystemControlVNT>();
    co_await engine::EndOfFrame{};
  }
  Log("Checking Firebase availability");
  // Bound by reference so that each pass of the loop reads the current time.
  const auto& clock = engine::World::Current().clock();
  const double start = clock.time;
  auto remoteReady = [] {
    FirebaseManager* firebase = FirebaseManager::Instance();
    return firebase && firebase->isRemoteReady_;
  };
  // Readiness is tested before each half-second wait, so a configuration that is already there
  // costs no delay. When the time runs out start-up goes on with whatever the configuration
  // service returns.
  while (!remoteReady() && clock.time - start < MAX_WAIT_SECONDS)
    co_await engine::WaitSeconds{WAIT_SECONDS_INTERVAL};
  GetAdsInfoFromRemoteConfig();
  Initialize();
}

// With no configuration manager or an empty text, the settings keep the values they had and still
// count as retrieved. The flag set at the end is what WaitForRemoteInfoAndUpdateConsentInfo polls.
void AdsManager::GetAdsInfoFromRemoteConfig() {
  Log("Retrieving AdsInfo");
  std::string text;
  if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
    text = remote->Service().GetString(REMOTE_CONFIG_JSON_NAME);
  if (!text.empty()) {
    auto parsed = RemoteConfigStructure::Parse(text);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      engine::log::Error(
          "AdsManager: Error retrieving json from RemoteConfig with key 'AdSettings'");
      engine::log::Error(std::string("AdSettings: ") + *error);
      return;
    }
    m_adsInfo = std::get<RemoteConfigStructure>(parsed);
    m_adsInfo.RemoveNegatives();
  }
  m_adsInfoRetrieved = true;
  Log("AdsInfo Retrieved");
}

// ---------------------------------------------------------------- consent

void AdsManager::Initialize() {
  StartCoroutine(WaitForRemoteInfoAndUpdateConsentInfo());
}

// Initialize is public and may be called before the settings are read, so the routine polls once a
// second. On the normal path the flag is already set and consent starts without a wait.
engine::Routine AdsManager::WaitForRemoteInfoAndUpdateConsentInfo() {
  while (!m_adsInfoRetrieved) co_await engine::WaitSeconds{1.f};
  UpdateConsentInfo();
}

void AdsManager::UpdateConsentInfo() {
  services::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = m_tagForChildDirectedTreatment;
  // The error is captured by value because the posted lambda runs after this callback has
  // returned.
  Consent().UpdateConsentInformation(parameters, [this](std::optional<services::ConsentError> e) {
    OnMainLoop([this, e] { OnConsentInfoUpdated(e); });
  });
}

void AdsManager::OnConsentInfoUpdated(std::optional<services::ConsentError> error) {
  if (error) {
    // Code 3 still leads to the ad system, without a consent form. Other codes end the consent
    // flow here.
    if (error->code == 3) {
      Log("Error " + std::to_string(error->code) + ": Publishers misconfig. Initialize Ad System");
      StartCoroutine(InitializationRoutine());
    }
    return;
  }
  Log("Consent info updated");
  const auto status = Consent().PrivacyOptionsRequirement();
  Log("PrivacyOptionsRequirementStatus: " + std::string(services::ToString(status)));
  // Remembered for OnConsentFormDismissed, which offers later changes to the choice only when this
  // is set.
  if (status == services::PrivacyOptionsRequirementStatus::Required) m_userUnderGDPR = true;
  Consent().LoadAndShowConsentFormIfRequired([this](std::optional<services::ConsentError> e) {
    OnMainLoop([this, e] { OnConsentFormDismissed(e); });
  });
}

void AdsManager::OnConsentFormDismissed(std::optional<services::ConsentError> error) {
  // Comes before the error test so that listeners waiting for the consent step are released
  // whether it succeeded or failed.
  CompleteConsentProcess();
  if (error) {
    Log("Consent gathering failed: " + std::to_string(error->code) +
        ". Error msg:" + error->message);
    return;
  }
  if (m_userUnderGDPR) EnableConsentFormModification();
  if (Consent().CanRequestAds()) {
    Log("Can request Ads");
    StartCoroutine(InitializationRoutine());
  } else {
    Log("Cannot request Ads");
  }
}

// Reached both from the form's dismissal and from InitializationRoutine; the flag lets the event
// through once.
void AdsManager::CompleteConsentProcess() {
  if (m_isConsentProcessCompleted) return;
  m_isConsentProcessCompleted = true;
  OnConsentProcessCompleted.Raise();
}

void AdsManager::EnableConsentFormModification() {
  m_consentForm.reset();
  m_isConsentFormModificationEnabled = true;
  OnConsentFormModificationEnabled.Raise();
}

void AdsManager::ShowConsentForm() {
  LoadConsentForm();
}

void AdsManager::LoadConsentForm() {
  Log("Loading Consent Form");
  Consent().LoadConsentForm([this](std::optional<services::ConsentForm> form,
                                   std::optional<services::ConsentError> error) {
    OnMainLoop([this, form, error] {
      // An answer with neither form nor error counts as a failure too, and is logged with code 0
      // and "no form".
      if (error || !form) {
        m_consentForm.reset();
        Log("Error loading consent form. Error code: " + std::to_string(error ? error->code : 0) +
            ". Error msg:" + (error ? error->message : std::string("no form")));
        LoadConsentForm();
        return;
      }
      Log("Consent form loaded. Showing form...");
      m_consentForm = form;
      Consent().ShowConsentForm(*form, [this](std::optional<services::ConsentError> showError) {
        OnMainLoop([this, showError] {
          if (!showError) return;
          m_consentForm.reset();
          Log("Error showing consent form. Error code: " + std::to_string(showError->code) +
              ". Error msg:" + showError->message);
          LoadConsentForm();
        });
      });
    });
  });
}

// ---------------------------------------------------------------- initialization

engine::Routine AdsManager::InitializationRoutine() {
  // Covers the path from error code 3, where no form was dismissed and completion has not been
  // announced yet.
  CompleteConsentProcess();
  if (m_adsSystem) co_return;  // attached by a script or a test, which started it already
  IAdsSystem* created = AddAdsSystem();
  if (!created) {
    Log("AdsSystem could not be created, Ads will not be shown this session");
    co_return;
  }
  m_adsSystem = created;
  // The new back-end gets the rest of the frame before it is used. It may be destroyed in that
  // time, which empties the handle, hence the second test.
  co_await engine::EndOfFrame{};
  if (!m_adsSystem) co_return;
  // The order of these four calls matters. Events are connected before the SDK starts, or an early
  // SDKInitialized would be missed. Phases are set first because that event may bring a banner,
  // which ShowBanner must hold back in NO_ADS. SetUpPhases may also change the full-screen
  // interval that InitializeSDK reads.
  SetAdIds();
  RegisterToEvents();
  SetUpPhases();
  InitializeSDK();
  engine::log::Infof("AdsManager: ad network {} started", ToString(m_adsSystem->NetworkName()));
}

// Replaces the current back-end: its events are cut before it is destroyed, and passing the same
// one again keeps it alive. Null just detaches. Phases are not set up here, so the current phase
// stays as it was.
void AdsManager::AttachBackend(IAdsSystem* backend) {
  UnregisterFromEvents();
  if (m_adsSystem && m_adsSystem.get() != backend) engine::GameObject::Destroy(m_adsSystem.get());
  m_adsSystem = backend;
  if (!backend) return;
  m_isAdNetworkSelected = true;
  // Read before InitializeSDK, because a back-end that becomes ready inside that call raises
  // SDKInitialized, and HandleSDKInitialized then brings the banner itself. Testing afterwards
  // could ask for it twice.
  const bool wasReady = backend->IsSDKInitialized();
  SetAdIds();
  RegisterToEvents();
  InitializeSDK();
  // A ready back-end raises no SDKInitialized: bring the wanted banner now.
  if (wasReady && m_currentBanner != BannerType::NONE)
    ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

Vantora::LocationInfo AdsManager::GetLocationInfo() {
  const std::string code = engine::Device::current().CountryCode();
  engine::log::Info("Locale country code: " + code);
  const Region region = RegionOfCountry(code);
  Vantora::LocationInfo info(code, region);
  Log("Country: " + (code.empty() ? std::string("UNKNOWN") : code) +
      ", Region: " + std::string(ToString(region)));
  // Listeners get the detected region; a forced debug region is applied later, in AddAdsSystem,
  // and is not announced here.
  OnRegionDetected.Raise(region);
  return info;
}

// Chooses the network and creates its back-end, or returns null when ads are to stay off. A
// recorded stall is looked at first and can override the region; otherwise RUSSIA gets LEVELPLAY
// and the other regions get ADMOB.
IAdsSystem* AdsManager::AddAdsSystem() {
  m_locationInfo = GetLocationInfo();
  IAdsSystem* backend = nullptr;
  bool chooseByRegion = true;
  const SystemControlVNT* watchdog = SystemControlVNT::Instance();
  if (watchdog && watchdog->HadANR()) {
    // The number comes from the settings document. 1 takes LevelPlay in any region and 2 turns ads
    // off; 0, or an unlisted value such as 7, falls to the default and the region decides.
    switch (static_cast<ActionsWithANR>(m_adsInfo.ActionWithANR)) {
      case ActionsWithANR::NOADS:
        Log("User experienced ANRs before, Ads will be disabled");
        m_useAppOpenAd = m_useBanner = m_useInterstitial = m_useRewarded =
            m_useRewardedInterstitial = false;
        // During start-up no back-end is attached yet, so this only clears the banner wish.
        if (m_currentBanner != BannerType::NONE) DestroyBanner();
        chooseByRegion = false;
        break;
      case ActionsWithANR::CHANGE_TO_LEVELPLAY:
        Log("User experienced ANRs before, Ads will be served by LevelPlay");
        backend = m_adsSystemFactories[NetworkIndex(AdNetwork::LEVELPLAY)](gameObject());
        chooseByRegion = false;
        break;
      default:
        Log("User experienced ANRs before, but Ads will continue normally");
        break;
    }
  }
  if (chooseByRegion) {
    if (m_forceDebugRegion) {
      Log(fmt::format("FORCED REGION: {}", ToString(m_debugRegion)));
      m_locationInfo._region = m_debugRegion;
    }
    const AdNetwork network =
        m_locationInfo._region == Region::RUSSIA ? AdNetwork::LEVELPLAY : AdNetwork::ADMOB;
    backend = m_adsSystemFactories[NetworkIndex(network)](gameObject());
  }
  // Set even when the back-end is null: the choice has been made, and listeners learn of "no
  // network" from the empty optional.
  m_isAdNetworkSelected = true;
  OnAdNetworkSelected.Raise(backend ? std::optional(backend->NetworkName()) : std::nullopt);
  return backend;
}

// Fills in the ids of the attached network only, so it must run after m_adsSystem is set. The
// other network's ids are left untouched.
void AdsManager::SetAdIds() {
  if (!m_adsSystem) return;
  if (m_adsSystem->NetworkName() == AdNetwork::LEVELPLAY) {
    m_levelPlayAppKey = Trimmed(m_androidLevelPlayAppKey);
    return;
  }
  m_admobBannerID = Trimmed(m_admobIdsAndroid.m_banner);
  m_admobInterstitialID = Trimmed(m_admobIdsAndroid.m_interstitial);
  m_admobRewardedID = Trimmed(m_admobIdsAndroid.m_rewarded);
  m_admobRewardedInterstitialID = Trimmed(m_admobIdsAndroid.m_rewardedInterstitial);
  m_admobAppOpenAdID = Trimmed(m_admobIdsAndroid.m_appOpenAd);
}

void AdsManager::InitializeSDK() {
  // Lets the first full-screen ad through without a wait. With an interval of 30 the stored time
  // is -30, so at game time 0.1 the gap is 30.1, which is more than 30.
  m_lastTimeFullScreenAdShown = -m_adsInfo.TimeBetweenFullScreenAds;
  if (m_adsSystem && !m_adsSystem->IsSDKInitialized()) m_adsSystem->Initialize();
}

// ---------------------------------------------------------------- back-end events

void AdsManager::RegisterToEvents() {
  // Clearing first means a repeated call doesn't connect the handlers twice and double every
  // event.
  backendConnections_.Clear();
  if (!m_adsSystem) return;
  // A null pointer in this set stands for an event the back-end doesn't have, so each one is
  // tested before connecting.
  const AdsSystemEventRefs e = m_adsSystem->ClassEvents();
  auto& c = backendConnections_;
  // The handler keeps a reference to its target, so the target must outlive the connection. The
  // ones passed below are class-wide events.
  auto forward = [&c](engine::Event<>* from, engine::Event<>& to) {
    if (from) c.Add(*from, [&to] { to.Raise(); });
  };
  if (e.SDKInitialized) c.Add(*e.SDKInitialized, [this] { HandleSDKInitialized(); });
  if (e.LogSent)
    c.Add(*e.LogSent,
          [](const std::string& text, AdLogContext context) { Log(text, context, true); });
  forward(e.BannerLoaded, OnBannerLoaded);
  forward(e.BannerFailedToLoad, OnBannerFailedToLoad);
  forward(e.BannerShown, OnBannerShown);
  forward(e.BannerClicked, OnBannerClicked);
  forward(e.InterstitialLoaded, OnInterstitialLoaded);
  forward(e.InterstitialClosed, OnInterstitialClosed);
  forward(e.InterstitialClicked, OnInterstitialClicked);
  // Not forwarded directly, because a stored reward callback takes the place of the public event.
  if (e.RewardEarned) c.Add(*e.RewardEarned, [this] { HandleRewardEarned(); });
  forward(e.RewardedLoaded, OnRewardedLoaded);
  forward(e.RewardedClicked, OnRewardedClicked);
  if (e.AdStateChanged)
    c.Add(*e.AdStateChanged, [](AdFormat f, bool loaded) { OnAdStateChanged.Raise(f, loaded); });
  // The handler captures nothing and touches no field of the manager, since this event may be
  // raised off the main loop.
  if (e.ImpressionDataReady)
    c.Add(*e.ImpressionDataReady,
          [](const LevelPlayImpressionData& data) { OnPaidEvent_LevelPlay.Raise(data); });
  forward(e.RewardedInterstitialLoaded, OnRewardedInterstitialLoaded);
  forward(e.RewardedInterstitialClicked, OnRewardedInterstitialClicked);
  forward(e.AppOpenAdLoaded, OnAppOpenAdLoaded);
  forward(e.AppOpenAdClosed, OnAppOpenAdClosed);
  forward(e.AppOpenAdClicked, OnAppOpenAdClicked);
  if (e.PaidEvent)
    c.Add(*e.PaidEvent, [](const AdmobPaidValue& value, const std::string& adapter) {
      OnPaidEvent_Admob.Raise(value, adapter);
    });
}

void AdsManager::UnregisterFromEvents() {
  backendConnections_.Clear();
}

void AdsManager::HandleSDKInitialized() {
  OnSDKInitialized.Raise();
  // A banner requested before the SDK was ready exists only as a recorded wish; this is where it
  // is passed on.
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

void AdsManager::HandleRewardEarned() {
  if (m_rewardedCallback) {
    // A copy is called because the callback may itself call ShowRewarded, which would replace the
    // stored function while it is still running.
    auto callback = m_rewardedCallback;  // stays stored until the next ShowRewarded
    callback();
    return;
  }
  OnRewardEarned.Raise();
}

void AdsManager::Log(const std::string& text, AdLogContext context, bool writeToEngineLog) {
  if (writeToEngineLog) engine::log::Info(text);
  OnLogSent.Raise(text, context);
}

// ---------------------------------------------------------------- phases

void AdsManager::SetUpPhases() {
  const float memory = static_cast<float>(engine::Device::current().SystemMemoryMB()) / 1024.f;
  Log("Device memory: " + Shortest(memory) + " GB");
  // Leaves before the memory class and the phases are set. The current phase therefore stays
  // empty, which doesn't count as NO_ADS, so ads are not held back.
  if (m_locationInfo._region == Region::RUSSIA) return;
  // With all these times at zero even a play time of 0 is past every limit, so InitAdmobPhases
  // starts in NORMAL_CPM.
  if (m_avoidNoAdsPhaseForTest) {
    m_adsInfo.TimeNoAds = m_adsInfo.TimeHighCPM = m_adsInfo.TimeMediumCPM = 0;
    m_adsInfo.LowEndTimeNoAds = m_adsInfo.LowEndTimeHighCPM = m_adsInfo.LowEndTimeMediumCPM = 0;
    m_adsInfo.TimeBetweenFullScreenAds = 1;
  }
  Log("AdsInfo retrieved");
  // Strictly less: with a limit of 4, a device reporting 4096 MB gives 4.0 and is high-end, while
  // 3584 MB gives 3.5 and is low-end.
  m_isLowMemoryDevice = memory < static_cast<float>(m_adsInfo.RAM_Limit_GB);
  Log("Time between fullscreen ads: " + Shortest(m_adsInfo.TimeBetweenFullScreenAds));
  Log(std::string(m_isLowMemoryDevice ? "Low" : "High") +
      "-end device (Limit: " + std::to_string(m_adsInfo.RAM_Limit_GB) + "GB)");
  Log("NoAds time. high-end: " + std::to_string(m_adsInfo.TimeNoAds) +
      ". low-end: " + std::to_string(m_adsInfo.LowEndTimeNoAds));
  Log("HighCPM time. high-end: " + std::to_string(m_adsInfo.TimeHighCPM) +
      ". low-end: " + std::to_string(m_adsInfo.LowEndTimeHighCPM));
  Log("MediumCPM time. high-end: " + std::to_string(m_adsInfo.TimeMediumCPM) +
      ". low-end: " + std::to_string(m_adsInfo.LowEndTimeMediumCPM));
  // Tested by network as well, because the stall rule may have chosen LevelPlay outside RUSSIA.
  if (m_adsSystem && m_adsSystem->NetworkName() == AdNetwork::ADMOB) InitAdmobPhases();
}

// Finds the phase from the stored play time. The settings hold lengths, not end points, so they
// are added up: lengths of 300, 600 and 900 seconds end at 300, 900 and 1800. A play time of 299
// is NO_ADS, 300 is HIGH_CPM and 1000 is MEDIUM_CPM. A phase of length 0 is skipped.
void AdsManager::InitAdmobPhases() {
  const int t = engine::PlayerPrefs::GetInt(PLAYED_TIME_PPKEY, 0);
  m_lastStoredTime = t;
  const int n = m_adsInfo.GetTimeNoAds(m_isLowMemoryDevice);
  const int h = m_adsInfo.GetTimeHighCPM(m_isLowMemoryDevice);
  const int m = m_adsInfo.GetTimeMediumCPM(m_isLowMemoryDevice);
  // 64-bit sums: the document may hold times near the int limit.
  const long long tl = t, nh = static_cast<long long>(n) + h, nhm = nh + m;
  m_currentAdPhase = tl < n     ? AdPhase::NO_ADS
                     : tl < nh  ? AdPhase::HIGH_CPM
                     : tl < nhm ? AdPhase::MEDIUM_CPM
                                : AdPhase::NORMAL_CPM;
  // NORMAL_CPM is the last phase, so play time is no longer counted once it is reached.
  if (m_currentAdPhase != AdPhase::NORMAL_CPM)
    m_elapsedTimeRoutine = StartCoroutine(ElapsedTimeRoutine(kPhaseSaveIntervalSeconds));
}

// Adds whole intervals of game time to the stored total, so play that ends in the middle of an
// interval is not counted. Each pass moves on by one phase at most: with NO_ADS ending at 300 and
// a HIGH_CPM length of 0, HIGH_CPM starts at 300 and MEDIUM_CPM at 310.
engine::Routine AdsManager::ElapsedTimeRoutine(int saveIntervalSeconds) {
  while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
    co_await engine::WaitSeconds{static_cast<float>(saveIntervalSeconds)};
    m_lastStoredTime += saveIntervalSeconds;
    engine::PlayerPrefs::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
    const long long t = m_lastStoredTime;
    const long long n = m_adsInfo.GetTimeNoAds(m_isLowMemoryDevice);
    const long long nh = n + m_adsInfo.GetTimeHighCPM(m_isLowMemoryDevice);
    const long long nhm = nh + m_adsInfo.GetTimeMediumCPM(m_isLowMemoryDevice);
    if (m_currentAdPhase == AdPhase::NO_ADS) {
      if (t >= n) {
        ChangePhase(AdPhase::HIGH_CPM, "HighCPM phase started", true);
        // During NO_ADS ShowBanner recorded the wish without reaching the back-end, so a wanted
        // banner is requested now. ChangePhase leaves HIGH_CPM out of its banner reset for this
        // transition.
        if (m_currentBanner != BannerType::NONE)
          ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
      }
    } else if (m_currentAdPhase == AdPhase::HIGH_CPM && t >= nh) {
      ChangePhase(AdPhase::MEDIUM_CPM, "MediumCPM phase started", false);
    } else if (m_currentAdPhase != AdPhase::HIGH_CPM && t >= nhm) {
      ChangePhase(AdPhase::NORMAL_CPM, "NormalCPM phase started", false);
    }
  }
}

void AdsManager::ChangePhase(AdPhase phase, const char* logLine, bool logBeforeEvent) {
  // Set before the event so that listeners asking for the current phase already get the new one.
  m_currentAdPhase = phase;
  if (logBeforeEvent) Log(logLine);
  OnAdPhaseChanged.Raise(phase);
  if (!logBeforeEvent) Log(logLine);
  engine::PlayerPrefs::Save();
  // The later phases use other ad units: a banner wanted but not on screen starts afresh.
  if (phase != AdPhase::HIGH_CPM && ShouldShowBanner() && !IsBannerShowing())
    StartCoroutine(ResetBannerSystem());
}

engine::Routine AdsManager::ResetBannerSystem() {
  m_isBannerResetRunning = true;
  // Goes straight to the back-end: the manager's own DestroyBanner would also clear the wish that
  // is needed after the wait.
  if (m_adsSystem) m_adsSystem->DestroyBanner();
  co_await engine::WaitSeconds{kBannerResetSeconds};
  // Must fall before ShowBanner, which returns early while it is set. The wish is read only now,
  // so a HideBanner during the wait means no banner comes back.
  m_isBannerResetRunning = false;
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

// ---------------------------------------------------------------- operations

void AdsManager::ShowBanner(bool collapsible) {
  // Recorded before the tests below, so a request that can't be served yet is not lost.
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  if (InNoAdsPhase() || m_isBannerResetRunning || !m_adsSystem) return;
  // LevelPlay is given a plain banner, while the recorded wish stays collapsible.
  m_adsSystem->ShowBanner(m_adsSystem->NetworkName() == AdNetwork::LEVELPLAY ? false : collapsible);
}

void AdsManager::HideBanner() {
  m_currentBanner = BannerType::NONE;
  if (!InNoAdsPhase() && m_adsSystem) m_adsSystem->HideBanner();
}

void AdsManager::DestroyBanner() {
  m_currentBanner = BannerType::NONE;
  if (!InNoAdsPhase() && m_adsSystem) m_adsSystem->DestroyBanner();
}

bool AdsManager::IsBannerShowing() const {
  return m_adsSystem && m_adsSystem->IsBannerShowing();
}
bool AdsManager::ShouldShowBanner() const {
  return m_adsSystem && m_adsSystem->ShouldShowBanner();
}
float AdsManager::GetBannerHeight() const {
  return m_adsSystem ? m_adsSystem->GetBannerHeight() : 0.f;
}
bool AdsManager::IsBannerAtTop() const {
  return m_adsSystem && m_adsSystem->IsBannerAtTop();
}
bool AdsManager::WantsBanner() const {
  return m_currentBanner != BannerType::NONE && !InNoAdsPhase() && m_adsSystem;
}

bool AdsManager::IsInterstitialAdLoaded() const {
  return !InNoAdsPhase() && m_adsSystem && m_adsSystem->IsInterstitialAdLoaded();
}

bool AdsManager::WillInterstitialBeShown() const {
  return !InNoAdsPhase() && m_adsSystem && m_adsSystem->WillInterstitialBeShown();
}

void AdsManager::ShowInterstitialAd() {
  if (!InNoAdsPhase() && m_adsSystem) m_adsSystem->ShowInterstitialAd();
}

// Rewarded ads, unlike interstitials and app-open ads, are not held back during NO_ADS.
bool AdsManager::IsRewardedAdLoaded() const {
  return m_adsSystem && m_adsSystem->IsRewardedAdLoaded();
}

void AdsManager::ShowRewarded() {
  // Drops the callback of an earlier call, so this reward goes to OnRewardEarned instead.
  m_rewardedCallback = nullptr;
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
  m_rewardedCallback = std::move(callback);
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

// Null when another network is attached, when none is, or when the back-end names itself ADMOB but
// lacks the interface. Callers treat null as "not loaded" or do nothing.
IAdmobOnlyOperations* AdsManager::Admob() const {
  if (!m_adsSystem || m_adsSystem->NetworkName() != AdNetwork::ADMOB) return nullptr;
  return dynamic_cast<IAdmobOnlyOperations*>(m_adsSystem.get());
}

bool AdsManager::IsRewardedInterstitialAdLoaded() const {
  IAdmobOnlyOperations* admob = Admob();
  return admob && admob->IsRewardedInterstitialAdLoaded();
}

void AdsManager::ShowRewardedInterstitial() {
  m_rewardedCallback = nullptr;
  if (IAdmobOnlyOperations* admob = Admob()) admob->ShowRewardedInterstitial();
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> callback) {
  m_rewardedCallback = std::move(callback);
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

bool AdsManager::IsAppOpenAdLoaded() const {
  if (InNoAdsPhase()) return false;
  IAdmobOnlyOperations* admob = Admob();
  return admob && admob->IsAppOpenAdLoaded();
}

void AdsManager::ShowAppOpenAd() {
  if (InNoAdsPhase()) return;
  if (IAdmobOnlyOperations* admob = Admob()) admob->ShowAppOpenAd();
}

void AdsManager::SetAppPausedInternally() {
  if (IAdmobOnlyOperations* admob = Admob()) admob->SetAppPausedInternally();
}

bool AdsManager::IsUsingAdFormat(AdFormat format) const {
  switch (format) {
    case AdFormat::INTERSTITIAL:
      return m_useInterstitial;
    case AdFormat::REWARDED:
      return m_useRewarded;
    case AdFormat::REWARDED_INTERSTITIAL:
      return m_useRewardedInterstitial;
    case AdFormat::APP_OPEN_AD:
      return m_useAppOpenAd;
    default:
      return m_useBanner;
  }
}

bool AdsManager::HasFullScreenIntervalPassed() const {
  // The comparison is strict: with an interval of 30 and a last close at 100, the answer is still
  // false at 130.
  return GameTime() - m_lastTimeFullScreenAdShown > TimeBetweenFullScreenAdShow();
}

float AdsManager::GameTime() {
  engine::World* world = engine::World::CurrentOrNull();
  // Without a world there is no clock, so the time reads as 0.
  return world ? static_cast<float>(world->clock().time) : 0.f;
}

bool AdsManager::IsSDKInitialized() const {
  return m_adsSystem && m_adsSystem->IsSDKInitialized();
}

std::optional<AdNetwork> AdsManager::GetSelectedAdNetwork() const {
  if (!m_adsSystem) return std::nullopt;
  return m_adsSystem->NetworkName();
}

void AdsManager::ForceANR(const std::function<void()>& disableButton) {
  if (SystemControlVNT* watchdog = SystemControlVNT::Instance()) watchdog->CreateANR(disableButton);
}

bool AdsManager::IsTablet() {
  const engine::DeviceInfo& device = engine::Device::current();
  return IsTablet(device.ScreenWidth(), device.ScreenHeight(), device.Dpi());
}

bool AdsManager::IsTablet(int width, int height, float dpi) {
  // Unknown sizes or density count as "not a tablet", which also keeps zero out of the divisions
  // below.
  if (width <= 0 || height <= 0 || dpi <= 0) return false;
  const float longer = static_cast<float>(std::max(width, height));
  const float shorter = static_cast<float>(std::min(width, height));
  const float diagonal = std::sqrt(std::pow(width / dpi, 2.f) + std::pow(height / dpi, 2.f));
  // Both tests are needed. A 1600x2560 screen at 320 dpi has a ratio of 1.6 and a diagonal of
  // about 9.4 inches, so it is a tablet. One of 1080x2400 at 400 dpi reaches about 6.6 inches, but
  // its ratio of 2.2 rules it out.
  return longer / shorter < 2.0f && diagonal > 6.5f;
}

void AdsManager::OnLowMemory() {
  // One report per manager. The flag is set only after Firebase is found, so a notice that comes
  // too early doesn't use up the report.
  if (m_hasLowMemoryWarning) return;
  FirebaseManager* firebase = FirebaseManager::Instance();
  if (!firebase) return;
  m_hasLowMemoryWarning = true;
  const engine::DeviceInfo& device = engine::Device::current();
  // Halves go to the even number, as the platform's rounding does.
  const double gigabytes = std::nearbyint(device.SystemMemoryMB() / 1024.0);
  firebase->LogEvent("low_memory", {{"memory", std::to_string(static_cast<long long>(gigabytes))},
                                    {"model", device.DeviceModel()},
                                    {"action", "none"}});
}

}  // namespace Vantora
