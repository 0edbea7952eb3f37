/*
 * Drives the LevelPlay SDK through its static calls and turns the SDK's callbacks into this
 * back-end's events. Initialize registers the callbacks before starting the SDK, and
 * m_isSDKInitialized, set on completion, opens the way for requests. From then on Update keeps an
 * interstitial loaded, while rewarded videos are never requested here: the network announces when
 * one is available. Banners load on ShowBanner, and a failed load is retried by a coroutine.
 * m_showBanner holds the game's wish and is kept apart from what is loaded or visible, so a wish
 * made before start-up is met later.
 */
#include "game/AdsManager/backends/level_play_ads_system.h"

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/AdsManager/ads_manager.h"
#include "game/AdsManager/children_ad_policy.h"
#include "game/AdsManager/trimmed.h"

namespace Vantora {

namespace lp = services::ads::levelplay;
using lp::Callbacks;
using lp::LevelPlay;

// Without a manager every format counts as switched off. BANNER, and any value the switch does not
// name, ends at UseBanner.
bool LevelPlayAdsSystem::IsUsingAdFormat(AdFormat format) const {
  const AdsManager* ads = AdsManager::Instance();
  if (!ads) return false;
  switch (format) {
    case AdFormat::INTERSTITIAL:
      return ads->UseInterstitial();
    case AdFormat::REWARDED:
      return ads->UseRewarded();
    case AdFormat::REWARDED_INTERSTITIAL:
      return ads->UseRewardedInterstitial();
    case AdFormat::APP_OPEN_AD:
      return ads->UseAppOpenAd();
    case AdFormat::BANNER:
      break;
  }
  return ads->UseBanner();
}

float LevelPlayAdsSystem::GameTime() const {
  return static_cast<float>(engine::World::Current().clock().time);
}

void LevelPlayAdsSystem::Log(const std::string& text, AdLogContext context) {
  OnLogSent.Raise(text, context);
}

// ---------------------------------------------------------------- start-up

void LevelPlayAdsSystem::Initialize() {
  const AdsManager* ads = AdsManager::Instance();
  // Dated one interval back so the first request need not wait. With an interval of 5 the clock
  // starts at -5, and the strict test in Update passes as soon as game time is above 0.
  m_lastTimeInterAdRequested = -(ads ? ads->TimeBetweenAdRequests() : 5.f);
  if (ads) {
    m_bannerPosition = ads->LevelPlayBannerPosition();
    m_bannerSize = ads->LevelPlayBannerSize();
  }
  // Runs before the SDK is started further down.
  if (ads) CheckChildrenAdPolicy(*ads);
  for (AdFormat f : kAllAdFormats) OnAdStateChanged.Raise(f, false);
  InitLevelPlaySDK();
}

void LevelPlayAdsSystem::InitLevelPlaySDK() {
  if (m_isSDKInitialized) return;
  Log("Initializing LevelPlay SDK...");
  const AdsManager* ads = AdsManager::Instance();
  // Set ahead of Init, so the SDK starts with the flag in place. Without a manager it is "false".
  LevelPlay::SetMetaData("is_child_directed",
                         ads && ads->TagForChildDirectedTreatment() ? "true" : "false");
  // Has to precede Init, or a completion that comes quickly could find no handler and
  // m_isSDKInitialized would stay false.
  RegisterCallbacks();
  LevelPlay::ValidateIntegration();
  const std::string key = Trimmed(ads ? ads->LevelPlayAppKey() : std::string());
  Log("[Init IronSource]: " + key);
  LevelPlay::Init(key);
}

void LevelPlayAdsSystem::RegisterCallbacks() {
  // The dispatcher delivers on the main loop; a callback that comes after this back-end is
  // gone finds no object and does nothing.
  engine::Handle<LevelPlayAdsSystem> self(this);
  // Wraps a function that takes the back-end by reference into the argument-free form the SDK
  // stores. The handle is looked up at each call, which is why the handlers receive s instead of
  // capturing this.
  auto on = [self](auto member) {
    return std::function<void()>([self, member] {
      if (LevelPlayAdsSystem* s = self.get()) member(*s);
    });
  };
  // The same wrapping for callbacks that carry an error.
  auto onError = [self](auto member) {
    return std::function<void(lp::Error)>([self, member](lp::Error e) {
      if (LevelPlayAdsSystem* s = self.get()) member(*s, e);
    });
  };
  // Captured by value below, since the handlers run long after this function has returned.
  const auto B = AdLogContext::BANNER, I = AdLogContext::INTERSTITIAL, R = AdLogContext::REWARDED;
  using S = LevelPlayAdsSystem;

  LevelPlay::Register("initialization completed", &Callbacks::onInitialized,
                      on([](S& s) { s.SdkInitializationCompletedEvent(); }));
  // Possibly a background thread: only the record is forwarded.
  LevelPlay::Register("impression data ready", &Callbacks::onImpressionData,
                      std::function<void(lp::ImpressionData)>([](lp::ImpressionData d) {
                        // Goes around the wrapper: it touches no member of the back-end, only the
                        // class-wide event. The values are given by position, so their order must
                        // follow the fields of LevelPlayImpressionData.
                        OnImpressionDataReady.Raise(LevelPlayImpressionData{
                            d.revenue, d.instanceId, d.instanceName, d.auctionId, d.adNetwork,
                            d.placement, d.adUnit});
                      }));

  LevelPlay::Register("banner loaded", &Callbacks::onBannerLoaded, on([B](S& s) {
                        s.Log("[Banner.OnLoadedEvent]", B);
                        // From here on RequestBanner does nothing and ShowBanner only displays the
                        // banner it has, until DestroyBanner clears both flags.
                        s.m_isBannerSystemRunning = s.m_isBannerLoaded = true;
                        OnAdStateChanged.Raise(AdFormat::BANNER, true);
                        OnBannerLoaded.Raise();
                        // The wish may have changed while the banner was loading. After a
                        // HideBanner in that time the banner stays loaded but hidden, and a later
                        // ShowBanner can display it without a new request.
                        s.m_isBannerShowing = s.m_showBanner;
                        if (s.m_showBanner) {
                          LevelPlay::DisplayBanner();
                          OnBannerShown.Raise();
                        } else {
                          LevelPlay::HideBanner();
                        }
                      }));
  LevelPlay::Register("banner load failed", &Callbacks::onBannerLoadFailed,
                      onError([B](S& s, lp::Error e) {
                        s.Log("[Banner.OnFailedToLoadEvent]: " + e.description, B);
                        OnBannerFailedToLoad.Raise();
                        // A failure while a banner is on screen needs no retry. Otherwise the next
                        // try comes after a wait, and the handle is kept so that DestroyBanner can
                        // cancel it.
                        if (!s.m_isBannerShowing)
                          s.m_bannerRequest = s.StartCoroutine(s.BannerRequestCoroutine());
                      }));
  LevelPlay::Register("banner clicked", &Callbacks::onBannerClicked, on([B](S& s) {
                        s.Log("[Banner.OnAdClickedEvent]", B);
                        OnBannerClicked.Raise();
                      }));
  LevelPlay::Register("banner screen presented", &Callbacks::onBannerScreenPresented,
                      on([B](S& s) { s.Log("[Banner.OnAdScreenPresentedEvent]", B); }));
  LevelPlay::Register("banner screen dismissed", &Callbacks::onBannerScreenDismissed,
                      on([B](S& s) { s.Log("[Banner.OnAdScreenDismissedEvent]", B); }));
  LevelPlay::Register("banner left application", &Callbacks::onBannerLeftApplication,
                      on([B](S& s) { s.Log("[Banner.OnAdLeftApplicationEvent]", B); }));

  LevelPlay::Register("interstitial ready", &Callbacks::onInterstitialReady, on([I](S& s) {
                        s.Log("[Interstitial.OnAdReadyEvent]", I);
                        OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, true);
                        OnInterstitialLoaded.Raise();
                      }));
  // No retry is started here; Update asks again once the interval since the last request has
  // passed.
  LevelPlay::Register("interstitial load failed", &Callbacks::onInterstitialLoadFailed,
                      onError([I](S& s, lp::Error e) {
                        s.Log("[Interstitial.OnFailedToLoadEvent]: " + e.ToString(), I);
                        OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, false);
                      }));
  // The opened ad is used up, so the format is reported unavailable until the next one is ready.
  LevelPlay::Register("interstitial opened", &Callbacks::onInterstitialOpened, on([I](S& s) {
                        s.Log("[Interstitial.OnAdOpenedEvent]", I);
                        OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, false);
                      }));
  LevelPlay::Register("interstitial clicked", &Callbacks::onInterstitialClicked, on([I](S& s) {
                        s.Log("[Interstitial.OnAdClickedEvent]", I);
                        OnInterstitialClicked.Raise();
                      }));
  LevelPlay::Register("interstitial show succeeded", &Callbacks::onInterstitialShowSucceeded,
                      on([I](S& s) { s.Log("[Interstitial.OnAdShowSucceededEvent]", I); }));
  LevelPlay::Register("interstitial show failed", &Callbacks::onInterstitialShowFailed,
                      onError([I](S& s, lp::Error e) {
                        // Without this Update would take the ad for still showing and never load
                        // another. The full-screen clock is left alone, so a failed show does not
                        // cost an interval.
                        s.m_interstitialShowing = false;
                        s.Log("[Interstitial.OnAdShowFailedEvent]: " + e.ToString(), I);
                      }));
  // The interval to the next interstitial is counted from the close, not from the show. The
  // showing flag is cleared before the event, so Update can load again whatever the subscribers
  // do.
  LevelPlay::Register("interstitial closed", &Callbacks::onInterstitialClosed, on([I](S& s) {
                        s.Log("[Interstitial.OnClosedEvent]", I);
                        if (AdsManager* ads = AdsManager::Instance())
                          ads->m_lastTimeFullScreenAdShown = s.GameTime();
                        s.m_interstitialShowing = false;
                        OnInterstitialClosed.Raise();
                      }));

  LevelPlay::Register("rewarded opened", &Callbacks::onRewardedOpened, on([R](S& s) {
                        s.Log("[Rewarded.OnAdOpenedEvent]", R);
                        OnAdStateChanged.Raise(AdFormat::REWARDED, false);
                      }));
  // A rewarded video also pushes back the next interstitial. There is no showing flag to clear,
  // because this class never requests rewarded videos.
  LevelPlay::Register("rewarded closed", &Callbacks::onRewardedClosed, on([R](S& s) {
                        s.Log("[Rewarded.OnAdClosedEvent]", R);
                        if (AdsManager* ads = AdsManager::Instance())
                          ads->m_lastTimeFullScreenAdShown = s.GameTime();
                      }));
  // Availability is pushed by the network; this event and the one for unavailable are the
  // counterpart of the interstitial's load results.
  LevelPlay::Register("rewarded available", &Callbacks::onRewardedAvailable, on([R](S& s) {
                        s.Log("[Rewarded.OnAdAvailable]", R);
                        OnAdStateChanged.Raise(AdFormat::REWARDED, true);
                        OnRewardedLoaded.Raise();
                      }));
  LevelPlay::Register("rewarded unavailable", &Callbacks::onRewardedUnavailable, on([R](S& s) {
                        s.Log("[Rewarded.OnAdUnavailable]", R);
                        OnAdStateChanged.Raise(AdFormat::REWARDED, false);
                      }));
  LevelPlay::Register("rewarded show failed", &Callbacks::onRewardedShowFailed,
                      onError([R](S& s, lp::Error e) {
                        s.Log("[Rewarded.OnAdShowFailedEvent]: " + e.ToString(), R);
                      }));
  // The reward is raised from its own callback and not from the close, so nothing here depends on
  // which of the two comes first.
  LevelPlay::Register("rewarded", &Callbacks::onRewardedRewarded, on([R](S& s) {
                        s.Log("[Rewarded.OnAdRewardedEvent]", R);
                        OnRewardEarned.Raise();
                      }));
  LevelPlay::Register("rewarded clicked", &Callbacks::onRewardedClicked, on([R](S& s) {
                        s.Log("[Rewarded.OnAdClickedEvent]", R);
                        OnRewardedClicked.Raise();
                      }));
}

void LevelPlayAdsSystem::SdkInitializationCompletedEvent() {
  Log("[OnLevelPlayInitializedEvent]: plugin version: " + LevelPlay::PluginVersion() +
      ", engine version: Pasito " + PASITO_VERSION);
  // Set before the event, so a subscriber can request or show ads straight from its handler.
  m_isSDKInitialized = true;
  OnSDKInitialized.Raise();
  // Makes good a ShowBanner from before start-up, which could only record the wish. The argument
  // is of no account, as ShowBanner ignores it here.
  if (m_showBanner) ShowBanner(false);
}

void LevelPlayAdsSystem::OnApplicationPause(bool paused) {
  LevelPlay::OnApplicationPause(paused);
}

// ---------------------------------------------------------------- interstitial loop

void LevelPlayAdsSystem::Update() {
  const AdsManager* ads = AdsManager::Instance();
  if (!m_isSDKInitialized || !IsUsingAdFormat(AdFormat::INTERSTITIAL) || !ads) return;
  // Three things hold a request back: the interval, an interstitial that is ready and one that is
  // on screen.
  if (GameTime() - m_lastTimeInterAdRequested > ads->TimeBetweenAdRequests() &&
      !LevelPlay::IsInterstitialReady() && !m_interstitialShowing)
    RequestInterstitial();
}

// Repeats checks Update has already made, so that a call from elsewhere is refused with a logged
// reason.
void LevelPlayAdsSystem::RequestInterstitial() {
  const auto I = AdLogContext::INTERSTITIAL;
  if (!m_isSDKInitialized)
    return Log("LevelPlay SDK not initialized. Request interstitial cancelled", I);
  if (!IsUsingAdFormat(AdFormat::INTERSTITIAL))
    return Log("Interstitial is not enabled. Request interstitial cancelled", I);
  if (LevelPlay::IsInterstitialReady())
    return Log("Interstitial already loaded. Request interstitial cancelled", I);
  Log("Requesting interstitial...", I);
  // Stamped at the request, so the interval also spaces out retries after failed loads.
  m_lastTimeInterAdRequested = GameTime();
  LevelPlay::LoadInterstitial();
}

bool LevelPlayAdsSystem::IsInterstitialAdLoaded() const {
  return LevelPlay::IsInterstitialReady();
}

// Tests the same conditions as ShowInterstitialAd, and the two must change together. The interval
// has to be exceeded: at exactly TimeBetweenFullScreenAds the answer is still false.
bool LevelPlayAdsSystem::WillInterstitialBeShown() const {
  const AdsManager* ads = AdsManager::Instance();
  return m_isSDKInitialized && IsUsingAdFormat(AdFormat::INTERSTITIAL) && ads &&
         GameTime() - ads->m_lastTimeFullScreenAdShown > ads->AdsInfo().TimeBetweenFullScreenAds &&
         LevelPlay::IsInterstitialReady();
}

void LevelPlayAdsSystem::ShowInterstitialAd() {
  const auto I = AdLogContext::INTERSTITIAL;
  const AdsManager* ads = AdsManager::Instance();
  if (!m_isSDKInitialized)
    return Log("LevelPlay SDK not initialized. Show interstitial cancelled", I);
  if (!IsUsingAdFormat(AdFormat::INTERSTITIAL))
    return Log("Interstitial is not enabled. Show interstitial cancelled", I);
  // A missing manager is reported with the interval message too, and is tested first because the
  // interval is read from it.
  if (!ads ||
      !(GameTime() - ads->m_lastTimeFullScreenAdShown > ads->AdsInfo().TimeBetweenFullScreenAds))
    return Log("Max interstitial interval has not been reached. Show interstitial cancelled", I);
  if (!LevelPlay::IsInterstitialReady())
    return Log("Interstitial not loaded. Show interstitial cancelled", I);
  Log("Interstitial is loaded -> Showing interstitial...", I);
  // Set before the SDK call, so a failure callback that clears it is not overwritten.
  m_interstitialShowing = true;
  LevelPlay::ShowInterstitial();
}

bool LevelPlayAdsSystem::IsRewardedAdLoaded() const {
  return LevelPlay::IsRewardedVideoAvailable();
}

// The full-screen interval is not checked here; only interstitials have to wait for it.
void LevelPlayAdsSystem::ShowRewarded() {
  const auto R = AdLogContext::REWARDED;
  if (!m_isSDKInitialized)
    return Log("LevelPlay SDK not initialized. Show rewarded ad cancelled", R);
  if (!IsUsingAdFormat(AdFormat::REWARDED))
    return Log("Rewarded ad is not enabled. Show rewarded ad cancelled", R);
  if (!LevelPlay::IsRewardedVideoAvailable())
    return Log("Rewarded ad not loaded. Show rewarded ad cancelled", R);
  Log("Rewarded ad is loaded -> Showing rewarded ad...", R);
  LevelPlay::ShowRewardedVideo();
}

// ---------------------------------------------------------------- banners

// The network's own table, so the strip it draws is as high as the height computed here.
int LevelPlayAdsSystem::CalculateSmartBannerHeightDP(int screenHeightPx, float dpi) {
  return lp::BannerPoints(BannerSize::Smart, screenHeightPx, dpi);
}

int LevelPlayAdsSystem::GetDP(BannerSize size, int screenHeightPx, float dpi) {
  return lp::BannerPoints(size, screenHeightPx, dpi);
}

float LevelPlayAdsSystem::GetBannerHeight() const {
  if (!IsUsingAdFormat(AdFormat::BANNER)) return 0;
  const engine::DeviceInfo& screen = engine::Device::current();
  const float dpi = screen.Dpi();
  // Turns density-independent points into pixels (one point is one pixel at 160 dpi) and then into
  // a share of the screen height. If GetDP gave 50 on a screen 1920 pixels high at 320 dpi, that
  // is 2 * 50 = 100 pixels, and 100 / 1920 is about 0.052.
  return (dpi / 160.f) * static_cast<float>(GetDP(m_bannerSize, screen.ScreenHeight(), dpi)) /
         static_cast<float>(screen.ScreenHeight());
}

void LevelPlayAdsSystem::ShowBanner(bool /*collapsible: no such banner on this network*/) {
  const auto B = AdLogContext::BANNER;
  if (!IsUsingAdFormat(AdFormat::BANNER)) return Log("Not using banners. Show banner cancelled", B);
  // Recorded before the start-up check, because the completion handler reads it to show a banner
  // asked for too early.
  m_showBanner = true;
  Log("Banner ENABLED", B);
  if (!m_isSDKInitialized) return Log("SDK not initialized. Show banner cancelled", B);
  if (!m_isBannerSystemRunning) {
    RequestBanner();
    return;
  }
  // Once a banner has loaded, showing it again needs no new request, only the display call.
  if (m_isBannerLoaded) LevelPlay::DisplayBanner();
  Log("Banner already requested (banner system running). Show banner cancelled", B);
}

// Returns without a log line, which suits the retry coroutine: by the time it wakes there may be
// nothing left to request. m_showBanner is not consulted, so a hidden banner may still load; the
// loaded handler then keeps it hidden.
void LevelPlayAdsSystem::RequestBanner() {
  if (!m_isSDKInitialized || m_isBannerSystemRunning) return;
  Log("Requesting banner...", AdLogContext::BANNER);
  LevelPlay::LoadBanner(m_bannerSize, m_bannerPosition);
}

engine::Routine LevelPlayAdsSystem::BannerRequestCoroutine() {
  const AdsManager* ads = AdsManager::Instance();
  co_await engine::WaitSeconds{ads ? ads->TimeBetweenAdRequests() : 5.f};
  // The wait is over, so the handle is dropped before the request. DestroyBanner then has no
  // finished wait to stop, and a handle stored by a later failure is not wiped.
  m_bannerRequest = {};
  RequestBanner();
}

void LevelPlayAdsSystem::HideBanner() {
  // The wish is withdrawn even before start-up, so the completion handler will not show a banner
  // that was asked for and then hidden. Loaded state and a waiting retry are left as they are.
  m_showBanner = false;
  Log("Banner HIDDEN", AdLogContext::BANNER);
  if (!m_isSDKInitialized)
    return Log("LevelPlay SDK not initialized. Hide banner cancelled", AdLogContext::BANNER);
  m_isBannerShowing = false;
  LevelPlay::HideBanner();
}

void LevelPlayAdsSystem::DestroyBanner() {
  // The waiting retry is stopped first; otherwise it would wake later and load a banner again
  // after this call.
  if (m_bannerRequest) {
    StopCoroutine(m_bannerRequest);
    m_bannerRequest = {};
  }
  m_showBanner = false;
  Log("Banner DISABLED", AdLogContext::BANNER);
  // With the running flag down, the next ShowBanner sends a fresh request instead of displaying
  // the destroyed banner.
  m_isBannerSystemRunning = m_isBannerShowing = m_isBannerLoaded = false;
  OnAdStateChanged.Raise(AdFormat::BANNER, false);
  // Flags and the availability event are handled in any case; only the SDK call needs a started
  // SDK.
  if (m_isSDKInitialized) {
    Log("Banner destroyed", AdLogContext::BANNER);
    LevelPlay::DestroyBanner();
  }
}

}  // namespace Vantora
