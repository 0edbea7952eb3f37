/*
 * Starts the mobile ads SDK and runs the life of a single banner, from request through load, show
 * and hide to teardown. InitAdsSystem picks the ad unit ids and configures the SDK, and its
 * completion callback replays a banner wish made earlier. That wish lives in m_currentBanner,
 * apart from the flags for a running request, a loaded view and a visible one, so it outlasts
 * failures and can be changed at any stage. SDK callbacks pass through Handed, which moves them to
 * the main loop, where they change the flags and raise the events.
 */
#include "game/AdsManager/backends/admob_ads_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "game/AdsManager/ads_manager.h"
#include "game/AdsManager/backends/mediated_networks_user_consent.h"
#include "game/AdsManager/children_ad_policy.h"
#include "game/AdsManager/trimmed.h"

namespace Vantora {

using services::ads::SimFormat;
namespace mobile = services::ads::mobile;

AdsManager* AdmobAdsSystem::manager() const {
  return AdsManager::Instance();
}

bool AdmobAdsSystem::IsUsingAdFormat(AdFormat format) const {
  AdsManager* ads = manager();
  return ads && ads->IsUsingAdFormat(format);
}

float AdmobAdsSystem::GameTime() const {
  return static_cast<float>(engine::World::Current().clock().time);
}

void AdmobAdsSystem::Log(const std::string& text, AdLogContext context) {
  OnLogSent.Raise(text, context);
}

void AdmobAdsSystem::Awake() {
  // Handed copies this pointer when a callback is made, so callbacks have to be created after
  // Awake; with a null world their work is dropped.
  world_ = &engine::World::Current();
}

// The flag goes down before the banner is destroyed, so answers already queued, or caused by
// Destroy itself, no longer reach this object.
void AdmobAdsSystem::OnDestroy() {
  *alive_ = false;
  if (m_bannerAd) m_bannerAd->Destroy();
}

// The flag is tested twice: before the world is touched, and again when the work runs, because the
// owner may be destroyed while the work waits in the queue. The lambda shares ownership of the
// flag, which therefore outlives the owner.
void AdmobAdsSystem::PostWhileAlive(const Alive& alive, engine::World* world,
                                    std::function<void()> work) {
  if (!world || !*alive) return;
  world->mainThread().Post([alive, work = std::move(work)] {
    if (*alive) work();
  });
}

void AdmobAdsSystem::OnMainThread(std::function<void()> work) {
  PostWhileAlive(alive_, world_, std::move(work));
}

// ---------------------------------------------------------------- start-up

void AdmobAdsSystem::InitAdsSystem() {
  AdsManager* ads = manager();
  const float t = ads ? ads->TimeBetweenAdRequests() : 5.f;
  // Stamping the last requests at minus one interval makes a full interval appear to have passed
  // at game time 0: with t = 5, 0 - (-5) = 5.
  m_lastTimeInterAdRequested = m_lastTimeRewardedAdRequested =
      m_lastTimeRewardedInterstitialAdRequested = m_lastTimeAppOpenAdRequested = -t;
  mobile::MobileAds::SetAppPauseOnBackground(true);

  if (ads && ads->TestAds()) {
    // All three phases get the same test unit, so the current phase makes no difference to test
    // requests.
    m_bannerID = {kTestBannerId, kTestBannerId, kTestBannerId};
    m_interstitialID = {kTestInterstitialId, kTestInterstitialId, kTestInterstitialId};
    m_rewardedID = Trimmed(kTestRewardedId);
    m_rewardedInterstitialID = Trimmed(kTestRewardedInterstitialId);
    m_appOpenAdID = Trimmed(kTestAppOpenId);
  } else if (ads) {
    m_bannerID = ads->AdmobBannerID();
    m_interstitialID = ads->AdmobInterstitialID();
    m_rewardedID = Trimmed(ads->AdmobRewardedID());
    m_rewardedInterstitialID = Trimmed(ads->AdmobRewardedInterstitialID());
    m_appOpenAdID = Trimmed(ads->AdmobAppOpenAdID());
  }
  if (ads) CheckChildrenAdPolicy(*ads);
  // Listeners start from "not loaded" for each format, before the SDK can report anything.
  for (AdFormat f : kAllAdFormats) OnAdStateChanged.Raise(f, false);
  InitGoogleMobileAdsSDK();
}

// Consent and the request configuration are set before Initialize, so they already apply when the
// SDK starts up. m_isSDKInitialized turns true only in the completion callback, not on return from
// here.
void AdmobAdsSystem::InitGoogleMobileAdsSDK() {
  if (m_isSDKInitialized) return;
  Log("Initializing Google Mobile Ads...");
  AdsManager* ads = manager();
  const bool childDirected = ads && ads->TagForChildDirectedTreatment();
  mobile::RequestConfiguration config;
  config.childDirected = childDirected ? mobile::Tag::True : mobile::Tag::False;
  if (childDirected) config.maxAdContentRating = mobile::ContentRating::G;
  // Outside GDPR the under-age tag keeps its default instead of being set to False.
  if (ads && ads->IsUserUnderGDPR())
    config.underAgeOfConsent = childDirected ? mobile::Tag::True : mobile::Tag::False;
  MediatedNetworksUserConsent::SetConsent();
  mobile::MobileAds::SetRequestConfiguration(config);
  mobile::MobileAds::Initialize(Handed(std::function<void(mobile::InitializationStatus)>(
      [this](mobile::InitializationStatus) { HandleInitCompleteAction(); })));
}

void AdmobAdsSystem::HandleInitCompleteAction() {
  Log("[OnGMAInitializedEvent]: version " + mobile::MobileAds::Version());
  m_isSDKInitialized = true;
  // A ShowBanner call made before this point only stored its wish; it is carried out now. The flag
  // above must be set first, or ShowBanner would give up again.
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
  OnSDKInitialized.Raise();
}

// HIGH_CPM and MEDIUM_CPM have their own units; a missing manager, no phase or any other phase
// falls back to the normal unit.
std::string AdmobAdsSystem::PhaseId(const PhasesAdId& ids, AdLogContext context) {
  AdsManager* ads = manager();
  const std::optional<AdPhase> phase = ads ? ads->CurrentAdPhase() : std::nullopt;
  Log(phase ? std::string(ToString(*phase)) : std::string(), context);
  if (phase == AdPhase::HIGH_CPM) return ids.m_highCPM;
  if (phase == AdPhase::MEDIUM_CPM) return ids.m_mediumCPM;
  return ids.m_normalCPM;
}

mobile::AdRequest AdmobAdsSystem::RequestBuilder(bool collapsibleBanner) const {
  mobile::AdRequest request;
  AdsManager* ads = manager();
  if (ads && ads->TagForChildDirectedTreatment()) request.extras["npa"] = "1";
  // Only the plain Top and Bottom positions add the extra. At a corner position the request goes
  // out as one for an ordinary banner.
  if (collapsibleBanner && ads) {
    if (ads->AdmobBannerPosition() == BannerPosition::Top)
      request.extras["collapsible"] = "top";
    else if (ads->AdmobBannerPosition() == BannerPosition::Bottom)
      request.extras["collapsible"] = "bottom";
  }
  return request;
}

// ---------------------------------------------------------------- banners

bool AdmobAdsSystem::ShouldShowBanner() const {
  return m_currentBanner != BannerType::NONE;
}

mobile::AdSize AdmobAdsSystem::GetBannerSize() const {
  AdsManager* ads = manager();
  if (ads && ads->AdmobBannerSize() == BannerSize::ADAPTIVE) {
    const engine::DeviceInfo& screen = engine::Device::current();
    // Converts pixels to density-independent units: 1080 pixels at 480 dpi give 1080 * 160 / 480 =
    // 360. The lower bound of 1 avoids dividing by a reported dpi of 0.
    return mobile::AdSize::AnchoredAdaptive(
        static_cast<int>(screen.ScreenWidth() * 160.f / std::max(1.f, screen.Dpi())));
  }
  return AdsManager::IsTablet() ? mobile::AdSize::Leaderboard() : mobile::AdSize::Banner();
}

// The result is a fraction of the screen height, not pixels: 50 points at 320 dpi are 100 pixels,
// about 0.052 of a 1920-pixel screen. It depends on settings and device only, so it is the same
// whether or not a banner is visible.
float AdmobAdsSystem::GetBannerHeight() const {
  if (!IsUsingAdFormat(AdFormat::BANNER)) return 0;
  AdsManager* ads = manager();
  const bool adaptive = ads && ads->AdmobBannerSize() == BannerSize::ADAPTIVE;
  const float points = adaptive ? 90.f : (AdsManager::IsTablet() ? 90.f : 50.f);
  const engine::DeviceInfo& screen = engine::Device::current();
  float result = points * (screen.Dpi() / 160.f) / static_cast<float>(screen.ScreenHeight());
  // The adaptive figure of 90 points is an estimate, not the loaded size; the cap keeps it modest
  // on short screens, so 0.18 becomes 0.15.
  if (adaptive) result = std::min(result, 0.15f);
  return result;
}

bool AdmobAdsSystem::IsBannerAtTop() const {
  const AdsManager* ads = manager();
  const BannerPosition at = ads ? ads->AdmobBannerPosition() : BannerPosition::Bottom;
  return at == BannerPosition::Top || at == BannerPosition::TopLeft ||
         at == BannerPosition::TopRight;
}

void AdmobAdsSystem::ShowBanner(bool collapsible) {
  if (!IsUsingAdFormat(AdFormat::BANNER)) {
    Log("Not using banners. Show banner cancelled", AdLogContext::BANNER);
    return;
  }
  // Stored before the SDK check, so that HandleInitCompleteAction can pick it up. If a banner is
  // already running, a changed collapsible choice takes effect only at the next request.
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  Log("Banner ENABLED", AdLogContext::BANNER);
  if (!m_isSDKInitialized) {
    Log("SDK not initialized. Show banner cancelled", AdLogContext::BANNER);
    return;
  }
  if (!m_isBannerSystemRunning) {
    RequestBanner(collapsible);
    return;
  }
  if (m_isBannerLoaded && m_bannerAd) {
    m_bannerAd->Show();
    OnBannerShown.Raise();
  }
  Log("Banner already requested (banner system running). Show banner cancelled",
      AdLogContext::BANNER);
}

void AdmobAdsSystem::RequestBanner(bool collapsible) {
  // One request cycle at a time: the running flag stays set after a successful load and is cleared
  // by a failure's retry routine or by DestroyBanner.
  if (!m_isSDKInitialized || m_isBannerSystemRunning) return;
  m_isBannerSystemRunning = true;
  Log("Requesting banner...", AdLogContext::BANNER);
  const std::string id = PhaseId(m_bannerID, AdLogContext::BANNER);
  AdsManager* ads = manager();
  m_bannerAd = mobile::BannerView::Create(
      id, GetBannerSize(), ads ? ads->AdmobBannerPosition() : BannerPosition::Bottom);
  // Handlers go in before LoadAd, so no answer can come before there is something to receive it.
  RegisterBannerEvents();
  m_bannerAd->LoadAd(RequestBuilder(collapsible));
}

void AdmobAdsSystem::RegisterBannerEvents() {
  // The view stores these handlers, so a shared pointer in them would keep it alive through a
  // cycle. The expired test matters too: once the view is gone and m_bannerAd is empty, two null
  // pointers would compare equal and a stale answer would pass.
  std::weak_ptr<mobile::BannerView> view = m_bannerAd;
  auto same = [this, view] { return !view.expired() && view.lock() == m_bannerAd; };
  m_bannerAd->OnBannerAdLoaded = Handed(std::function<void()>([this, same] {
    if (!same()) return;
    Log("[Banner.OnLoadedEvent]", AdLogContext::BANNER);
    m_isBannerLoaded = true;
    OnAdStateChanged.Raise(AdFormat::BANNER, true);
    OnBannerLoaded.Raise();
    // HideBanner may have been called during the load. The view is then kept loaded but hidden,
    // ready for a later ShowBanner.
    m_isBannerShowing = m_currentBanner != BannerType::NONE;
    if (!m_isBannerShowing) {
      m_bannerAd->Hide();
    } else {
      m_bannerAd->Show();
      OnBannerShown.Raise();
    }
  }));
  m_bannerAd->OnBannerAdLoadFailed =
      Handed(std::function<void(mobile::AdError)>([this, same](mobile::AdError error) {
        if (!same()) return;
        Log("[Banner.OnFailedToLoadEvent]: " + error.ToString(), AdLogContext::BANNER);
        OnBannerFailedToLoad.Raise();
        // A failed refresh under a visible banner leaves it alone.
        if (!m_isBannerShowing) m_bannerRequest = StartCoroutine(BannerRequestCoroutine());
      }));
  m_bannerAd->OnAdImpressionRecorded = Handed(
      std::function<void()>([this] { Log("[Banner.OnImpressionEvent]", AdLogContext::BANNER); }));
  m_bannerAd->OnAdClicked = Handed(std::function<void()>([this] {
    Log("[Banner.OnClickedEvent]", AdLogContext::BANNER);
    m_appPausedInternally = true;
    OnBannerClicked.Raise();
  }));
  m_bannerAd->OnAdFullScreenContentOpened = Handed(
      std::function<void()>([this] { Log("[Banner.OnOpenedEvent]", AdLogContext::BANNER); }));
  m_bannerAd->OnAdFullScreenContentClosed = Handed(
      std::function<void()>([this] { Log("[Banner.OnClosedEvent]", AdLogContext::BANNER); }));
  m_bannerAd->OnAdPaid =
      Handed(std::function<void(mobile::AdValue)>([this, view](mobile::AdValue value) {
        Log("[Banner.OnPaidEvent]", AdLogContext::BANNER);
        // Unlike the load handlers, this one does not check for the current view, so revenue from
        // a replaced banner is still reported, with an empty adapter name if the view is gone.
        auto banner = view.lock();
        RaisePaid(value, banner ? banner->GetResponseInfo().mediationAdapterClassName : "");
      }));
}

// Drops the failed view, waits one request interval and asks again if a banner is still wanted.
// The running flag is cleared before the wait, so ShowBanner can request at once in the meantime;
// the retry then stops at the guard in RequestBanner.
engine::Routine AdmobAdsSystem::BannerRequestCoroutine() {
  Log("Banner temporarily DISABLED", AdLogContext::BANNER);
  m_isBannerSystemRunning = false;
  m_isBannerShowing = false;
  if (m_bannerAd) {
    m_bannerAd->Destroy();
    m_bannerAd.reset();
  }
  m_isBannerLoaded = false;
  OnAdStateChanged.Raise(AdFormat::BANNER, false);
  AdsManager* ads = manager();
  co_await engine::WaitSeconds{ads ? ads->TimeBetweenAdRequests() : 5.f};
  m_bannerRequest = {};
  if (m_currentBanner != BannerType::NONE)
    RequestBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

// The view and the running flag are kept, so showing the banner again needs no new request.
// DestroyBanner gives up both.
void AdmobAdsSystem::HideBanner() {
  m_currentBanner = BannerType::NONE;
  Log("Banner HIDDEN", AdLogContext::BANNER);
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Hide banner cancelled", AdLogContext::BANNER);
    return;
  }
  m_isBannerShowing = false;
  if (m_bannerAd) m_bannerAd->Hide();
}

void AdmobAdsSystem::DestroyBanner() {
  // A retry still waiting is cancelled, so it does not wake after the teardown.
  if (m_bannerRequest) {
    StopCoroutine(m_bannerRequest);
    m_bannerRequest = {};
  }
  m_currentBanner = BannerType::NONE;
  Log("Banner DISABLED", AdLogContext::BANNER);
  m_isBannerSystemRunning = m_isBannerShowing = m_isBannerLoaded = false;
  OnAdStateChanged.Raise(AdFormat::BANNER, false);
  if (m_isSDKInitialized) {
    Log("Banner destroyed", AdLogContext::BANNER);
    if (m_bannerAd) {
      m_bannerAd->Destroy();
      m_bannerAd.reset();
    }
  }
}

// The amount stays in micro-units: 2500 means 0.0025 of the currency. With no listeners the record
// is not even built.
void AdmobAdsSystem::RaisePaid(const mobile::AdValue& value, const std::string& adapter) {
  if (OnPaidEvent.empty()) return;
  OnPaidEvent.Raise(
      AdmobPaidValue{value.valueMicros, value.currencyCode, static_cast<int>(value.precision)},
      adapter);
}

}  // namespace Vantora
