// AdmobAdsSystem's full-screen formats: interstitial, rewarded, rewarded interstitial and
// app-open, kept loaded from Update and shown on the manager's request.
#include "game/AdsManager/ads_manager.h"
#include "game/AdsManager/backends/admob_ads_system.h"

namespace Vantora {

using services::ads::SimFormat;
namespace mobile = services::ads::mobile;

namespace {

// Serves the log prefix only. There is no default label, so a compiler that warns on unhandled
// enumerators points here when a format is added; BANNER and stray values share the last return.
const char* Tag(AdFormat format) {
  switch (format) {
    case AdFormat::INTERSTITIAL:
      return "Interstitial";
    case AdFormat::REWARDED:
      return "Rewarded";
    case AdFormat::REWARDED_INTERSTITIAL:
      return "RewardedInterstitial";
    case AdFormat::APP_OPEN_AD:
      return "AppOpenAd";
    case AdFormat::BANNER:
      break;
  }
  return "Banner";
}

std::string Event(AdFormat format, const char* name) {
  return std::string("[") + Tag(format) + "." + name + "]";
}

// Relies on AdLogContext listing the formats in AdFormat's order but one place later: the format
// with value 0 becomes context 1, value 3 becomes context 4. Reordering either enum breaks the
// mapping without a compile error.
AdLogContext ContextOf(AdFormat format) {
  return static_cast<AdLogContext>(static_cast<int>(format) + 1);
}

}  // namespace

// Returns a reference, so OnLoaded can assign the new ad straight into the member. The default
// label also catches BANNER, which would get the interstitial's slot, so callers pass full-screen
// formats only.
AdmobAdsSystem::FullScreenAd& AdmobAdsSystem::Slot(AdFormat format) {
  switch (format) {
    case AdFormat::REWARDED:
      return m_rewardedAd;
    case AdFormat::REWARDED_INTERSTITIAL:
      return m_rewardedInterstitialAd;
    case AdFormat::APP_OPEN_AD:
      return m_appOpenAd;
    default:
      return m_interstitialAd;
  }
}

// ---------------------------------------------------------------- automatic loading

void AdmobAdsSystem::Update() {
  // Nothing is requested until the SDK has started. After that, every frame retries each format
  // that is switched on, not loaded, not showing and past its request interval.
  if (!m_isSDKInitialized) return;
  AdsManager* ads = manager();
  // The comparison below is strict: with t = 5 and a request at 10, a frame at exactly 15 still
  // waits and the next one requests. Without a manager the interval falls back to 5.
  const float t = ads ? ads->TimeBetweenAdRequests() : 5.f;
  const float now = GameTime();
  // The NO_ADS phase stops interstitial and app-open loading only; the two rewarded formats below
  // do not look at it.
  const bool noAds = ads && ads->CurrentAdPhase() == AdPhase::NO_ADS;
  // Interstitial and app-open share one request slot; the interstitial goes first.
  if (!m_currentRequest && !noAds) {
    // The showing flag matters because requesting destroys the object in the slot, which must not
    // happen while that ad is on screen.
    if (IsUsingAdFormat(AdFormat::INTERSTITIAL) && now - m_lastTimeInterAdRequested > t &&
        !m_currentRequest && !IsInterstitialAdLoaded() && !m_interstitialShowing)
      RequestInterstitial();
    // m_currentRequest is tested again because RequestInterstitial may have taken it just above,
    // in this same frame. IsAppOpenAdLoaded also turns false when the ad grows too old, so an
    // expired ad is replaced from here.
    if (IsUsingAdFormat(AdFormat::APP_OPEN_AD) && now - m_lastTimeAppOpenAdRequested > t &&
        !m_currentRequest && !IsAppOpenAdLoaded() && !m_appOpenShowing)
      RequestAppOpenAd();
  }
  // Each rewarded format has a pending flag of its own, so its load can run beside the other one's
  // and beside the shared slot's.
  if (IsUsingAdFormat(AdFormat::REWARDED) && now - m_lastTimeRewardedAdRequested > t &&
      !m_rewardedRequested && !IsRewardedAdLoaded() && !m_rewardedShowing)
    RequestRewardedAd();
  if (IsUsingAdFormat(AdFormat::REWARDED_INTERSTITIAL) &&
      now - m_lastTimeRewardedInterstitialAdRequested > t && !m_rewardedInterstitialRequested &&
      !IsRewardedInterstitialAdLoaded() && !m_rewardedInterstitialShowing)
    RequestRewardedInterstitialAd();
}

// ---------------------------------------------------------------- requests

namespace {
// One reason to refuse a call, with the text to log for it. A braced list of guards is evaluated
// in full before the first is tested, so no condition may rely on an earlier one having passed;
// the list order only decides which message is logged.
struct Guard {
  bool failed;
  const char* message;
};
}  // namespace

// Logs the first failing guard and leaves without touching the clock or the slot. Update has
// tested the same conditions, so the messages are for calls from elsewhere.
void AdmobAdsSystem::RequestInterstitial() {
  const AdLogContext c = AdLogContext::INTERSTITIAL;
  for (Guard g :
       {Guard{!m_isSDKInitialized, "Admob SDK not initialized. Request interstitial cancelled"},
        Guard{!IsUsingAdFormat(AdFormat::INTERSTITIAL),
              "Interstitial is not enabled. Request interstitial cancelled"},
        Guard{IsInterstitialAdLoaded(),
              "Interstitial already loaded. Request interstitial cancelled"},
        Guard{m_currentRequest.has_value(),
              "Interstitial already requested and waiting for response"}})
    if (g.failed) return Log(g.message, c);
  Log("Requesting interstitial...", c);
  // Stamped when the request goes out, not when the answer comes. OnLoaded leaves this clock
  // alone, so after a failure the next try waits for the rest of the interval counted from here.
  m_lastTimeInterAdRequested = GameTime();
  // The comma joins both calls into the body of the if. Destroy has to come first, because reset
  // gives up this object's pointer to the ad.
  if (m_interstitialAd) m_interstitialAd->Destroy(), m_interstitialAd.reset();
  // The interstitial is the one format here whose id goes through PhaseId; the others pass their
  // member id to Load as it is.
  const std::string id = PhaseId(m_interstitialID, c);
  // Taken before Load, so the answer finds its own format here and can clear it. Until then
  // neither an interstitial nor an app-open ad can be requested.
  m_currentRequest = AdFormat::INTERSTITIAL;
  mobile::FullScreenAdObject::Load(SimFormat::Interstitial, id, RequestBuilder(false),
                                   Handed(mobile::FullScreenAdObject::LoadCallback(
                                       [this](FullScreenAd ad, std::optional<mobile::AdError> e) {
                                         OnLoaded(AdFormat::INTERSTITIAL, std::move(ad),
                                                  std::move(e));
                                       })));
}

// No guard asks whether an ad is already loaded; Update checks that before calling. A direct call
// with an ad ready discards that ad and loads another.
void AdmobAdsSystem::RequestRewardedAd() {
  const AdLogContext c = AdLogContext::REWARDED;
  for (Guard g :
       {Guard{!m_isSDKInitialized, "Admob SDK not initialized. Request rewarded ad cancelled"},
        Guard{!IsUsingAdFormat(AdFormat::REWARDED),
              "Rewarded is not enabled. Request rewarded cancelled"},
        Guard{m_rewardedRequested, "Rewarded ad already requested and waiting for response"}})
    if (g.failed) return Log(g.message, c);
  Log("Requesting rewarded ad...", c);
  m_lastTimeRewardedAdRequested = GameTime();
  if (m_rewardedAd) m_rewardedAd->Destroy(), m_rewardedAd.reset();
  // Stays set until OnLoaded runs, on success and on failure alike, and keeps a second load from
  // starting meanwhile.
  m_rewardedRequested = true;
  mobile::FullScreenAdObject::Load(SimFormat::Rewarded, m_rewardedID, RequestBuilder(false),
                                   Handed(mobile::FullScreenAdObject::LoadCallback(
                                       [this](FullScreenAd ad, std::optional<mobile::AdError> e) {
                                         OnLoaded(AdFormat::REWARDED, std::move(ad), std::move(e));
                                       })));
}

// Works like RequestRewardedAd but with its own clock, pending flag and slot, so both rewarded
// formats can be loading at once.
void AdmobAdsSystem::RequestRewardedInterstitialAd() {
  const AdLogContext c = AdLogContext::REWARDED_INTERSTITIAL;
  for (Guard g : {Guard{!m_isSDKInitialized,
                        "Admob SDK not initialized. Request rewarded interstitial ad cancelled"},
                  Guard{!IsUsingAdFormat(AdFormat::REWARDED_INTERSTITIAL),
                        "Rewarded is not enabled. Request rewarded interstitial cancelled"},
                  Guard{m_rewardedInterstitialRequested,
                        "Rewarded ad already requested and waiting for response"}})
    if (g.failed) return Log(g.message, c);
  Log("Requesting rewarded interstitial ad...", c);
  m_lastTimeRewardedInterstitialAdRequested = GameTime();
  if (m_rewardedInterstitialAd)
    m_rewardedInterstitialAd->Destroy(), m_rewardedInterstitialAd.reset();
  m_rewardedInterstitialRequested = true;
  mobile::FullScreenAdObject::Load(
      SimFormat::RewardedInterstitial, m_rewardedInterstitialID, RequestBuilder(false),
      Handed(mobile::FullScreenAdObject::LoadCallback(
          [this](FullScreenAd ad, std::optional<mobile::AdError> e) {
            OnLoaded(AdFormat::REWARDED_INTERSTITIAL, std::move(ad), std::move(e));
          })));
}

// Competes with the interstitial for m_currentRequest: whichever asks first holds off the other
// until its answer reaches OnLoaded.
void AdmobAdsSystem::RequestAppOpenAd() {
  const AdLogContext c = AdLogContext::APP_OPEN_AD;
  for (Guard g :
       {Guard{!IsUsingAdFormat(AdFormat::APP_OPEN_AD),
              "OpenAppAd is not enabled. Request AppOpenAd cancelled"},
        Guard{IsAppOpenAdLoaded(), "OpenAppAd already loaded. Request AppOpenAd cancelled"},
        Guard{m_currentRequest.has_value(),
              "AppOpenAd already requested and waiting for response"}})
    if (g.failed) return Log(g.message, c);
  Log("Requesting App Open Ad...", c);
  m_lastTimeAppOpenAdRequested = GameTime();
  // An ad can still be in the slot here although the loaded guard passed, for instance one older
  // than its lifetime.
  if (m_appOpenAd) m_appOpenAd->Destroy(), m_appOpenAd.reset();
  m_currentRequest = AdFormat::APP_OPEN_AD;
  mobile::FullScreenAdObject::Load(SimFormat::AppOpen, m_appOpenAdID, RequestBuilder(false),
                                   Handed(mobile::FullScreenAdObject::LoadCallback(
                                       [this](FullScreenAd ad, std::optional<mobile::AdError> e) {
                                         OnLoaded(AdFormat::APP_OPEN_AD, std::move(ad),
                                                  std::move(e));
                                       })));
}

// ---------------------------------------------------------------- load results

void AdmobAdsSystem::OnLoaded(AdFormat format, FullScreenAd ad,
                              std::optional<mobile::AdError> error) {
  // Pending marks are cleared before the result is looked at, so a failed load frees its place
  // too. Otherwise one failure would block that format for good.
  if (format == AdFormat::REWARDED) m_rewardedRequested = false;
  if (format == AdFormat::REWARDED_INTERSTITIAL) m_rewardedInterstitialRequested = false;
  // Only the format that holds the shared slot may free it; an answer for the other one leaves the
  // running request marked.
  if ((format == AdFormat::INTERSTITIAL || format == AdFormat::APP_OPEN_AD) &&
      m_currentRequest == format)
    m_currentRequest.reset();
  const AdLogContext c = ContextOf(format);
  // A missing ad counts as a failure even without an error; the log line then ends after the
  // colon. No retry starts here, since Update asks again once the interval has passed.
  if (error || !ad) {
    Log(Event(format, "OnFailedToLoadEvent") + ": " + (error ? error->ToString() : ""), c);
    OnAdStateChanged.Raise(format, false);
    return;
  }
  // The slot is filled, and the handlers attached, before any event is raised. A subscriber that
  // checks readiness or shows the ad from inside the event therefore finds it complete.
  Slot(format) = ad;
  // IsAppOpenAdLoaded measures the ad's age from this moment.
  if (format == AdFormat::APP_OPEN_AD) m_appOpenAdLoadTime = utcNow();
  RegisterAdEvents(format, ad);
  Log(Event(format, "OnLoadedEvent"), c);
  // The general availability event goes out first, then the one for this format.
  OnAdStateChanged.Raise(format, true);
  switch (format) {
    case AdFormat::INTERSTITIAL:
      OnInterstitialLoaded.Raise();
      break;
    case AdFormat::REWARDED:
      OnRewardedLoaded.Raise();
      break;
    case AdFormat::REWARDED_INTERSTITIAL:
      OnRewardedInterstitialLoaded.Raise();
      break;
    case AdFormat::APP_OPEN_AD:
      OnAppOpenAdLoaded.Raise();
      break;
    case AdFormat::BANNER:
      break;
  }
}

// Attaches one set of handlers to a freshly loaded ad. Each captures the format and its log
// context by value, so the same bodies serve all four formats and outlive this call.
void AdmobAdsSystem::RegisterAdEvents(AdFormat format, const FullScreenAd& ad) {
  const AdLogContext c = ContextOf(format);
  // The paid handler is stored inside the ad itself. Capturing a shared pointer there would make
  // the ad own itself and never be freed, so it holds a weak one.
  std::weak_ptr<mobile::FullScreenAdObject> weak = ad;
  // An opened ad is used up, so the format is reported unavailable from here on. For app-open the
  // extra flag makes ShowAppOpenAd refuse until the close handler clears it.
  ad->OnAdFullScreenContentOpened = Handed(std::function<void()>([this, format, c] {
    Log(Event(format, "OnOpeningEvent"), c);
    if (format == AdFormat::APP_OPEN_AD) m_isShowingAppOpenAd = true;
    OnAdStateChanged.Raise(format, false);
  }));
  // Clears the showing flag that the Show method set, without which Update would never request
  // this format again. m_lastTimeFullScreenAdShown stays as it was, so a failed show does not
  // restart the interstitial interval.
  ad->OnAdFullScreenContentFailed =
      Handed(std::function<void(mobile::AdError)>([this, format, c](mobile::AdError e) {
        switch (format) {
          case AdFormat::INTERSTITIAL:
            m_interstitialShowing = false;
            break;
          case AdFormat::REWARDED:
            m_rewardedShowing = false;
            break;
          case AdFormat::REWARDED_INTERSTITIAL:
            m_rewardedInterstitialShowing = false;
            break;
          case AdFormat::APP_OPEN_AD:
            m_appOpenShowing = false;
            break;
          case AdFormat::BANNER:
            break;
        }
        Log(Event(format, "OnFailedToShowEvent") + ": " + e.ToString(), c);
      }));
  ad->OnAdImpressionRecorded = Handed(std::function<void()>(
      [this, format, c] { Log(Event(format, "OnDidRecordImpressionEvent"), c); }));
  // Closing is where the interval between full-screen ads starts, for every format here except
  // app-open. With an interval of 60, a rewarded ad closed at 100 holds back interstitials until
  // the clock is past 160.
  ad->OnAdFullScreenContentClosed = Handed(std::function<void()>([this, format, c] {
    Log(Event(format, "OnClosedEvent"), c);
    AdsManager* ads = manager();
    switch (format) {
      case AdFormat::INTERSTITIAL:
        if (ads) ads->m_lastTimeFullScreenAdShown = GameTime();
        m_interstitialShowing = false;
        OnInterstitialClosed.Raise();
        break;
      case AdFormat::REWARDED:
        if (ads) ads->m_lastTimeFullScreenAdShown = GameTime();
        // The reward callback clears this flag as well; clearing it here covers an ad closed
        // before the reward was earned.
        m_rewardedShowing = false;
        break;
      case AdFormat::REWARDED_INTERSTITIAL:
        if (ads) ads->m_lastTimeFullScreenAdShown = GameTime();
        m_rewardedInterstitialShowing = false;
        break;
      case AdFormat::APP_OPEN_AD:
        // Raised while the ad is still in its slot; the slot is emptied and the flags are cleared
        // only after the subscribers have run.
        OnAppOpenAdClosed.Raise();
        // The adapter name must be read before the reset below, as it comes from the ad object.
        // The paid handler uses this copy when the object is gone.
        if (m_appOpenAd)
          m_lastAppOpenAdapter = m_appOpenAd->GetResponseInfo().mediationAdapterClassName;
        m_appOpenAd.reset();
        m_isShowingAppOpenAd = false;
        m_appOpenShowing = false;
        break;
      case AdFormat::BANNER:
        break;
    }
  }));
  ad->OnAdClicked = Handed(std::function<void()>([this, format, c] {
    Log(Event(format, "OnClickedEvent"), c);
    // A click can send the player out of the app. The flag makes ShowAppOpenAd skip the return
    // from it, so that no app-open ad follows the clicked one.
    m_appPausedInternally = true;
    switch (format) {
      case AdFormat::INTERSTITIAL:
        OnInterstitialClicked.Raise();
        break;
      case AdFormat::REWARDED:
        OnRewardedClicked.Raise();
        break;
      case AdFormat::REWARDED_INTERSTITIAL:
        OnRewardedInterstitialClicked.Raise();
        break;
      case AdFormat::APP_OPEN_AD:
        OnAppOpenAdClicked.Raise();
        break;
      case AdFormat::BANNER:
        break;
    }
  }));
  ad->OnAdPaid =
      Handed(std::function<void(mobile::AdValue)>([this, format, c, weak](mobile::AdValue v) {
        Log(Event(format, "OnPaidEvent"), c);
        // An app-open ad released at its close leaves the adapter it was served by.
        auto self = weak.lock();
        // The name is read when the payment arrives, not when the handler is attached, and the
        // locked pointer keeps the ad alive during the read.
        RaisePaid(v,
                  self ? self->GetResponseInfo().mediationAdapterClassName : m_lastAppOpenAdapter);
      }));
}

// ---------------------------------------------------------------- readiness and showing

bool AdmobAdsSystem::IsInterstitialAdLoaded() const {
  return Ready(m_interstitialAd);
}
bool AdmobAdsSystem::IsRewardedAdLoaded() const {
  return Ready(m_rewardedAd);
}
bool AdmobAdsSystem::IsRewardedInterstitialAdLoaded() const {
  return Ready(m_rewardedInterstitialAd);
}
// The age is taken with the same clock OnLoaded stamped, not with GameTime. An ad exactly
// kAppOpenAdLifetime old already counts as not loaded.
bool AdmobAdsSystem::IsAppOpenAdLoaded() const {
  return Ready(m_appOpenAd) && utcNow() - m_appOpenAdLoadTime < kAppOpenAdLifetime;
}

// Must stay in step with the guards of ShowInterstitialAd, or it would promise an ad that the call
// then refuses. The test for a null manager stands before the uses of it, and a missing manager
// gives false.
bool AdmobAdsSystem::WillInterstitialBeShown() const {
  AdsManager* ads = manager();
  return m_isSDKInitialized && IsUsingAdFormat(AdFormat::INTERSTITIAL) && ads &&
         GameTime() - ads->m_lastTimeFullScreenAdShown > ads->TimeBetweenFullScreenAdShow() &&
         IsInterstitialAdLoaded();
}

void AdmobAdsSystem::ShowInterstitialAd() {
  const AdLogContext c = AdLogContext::INTERSTITIAL;
  AdsManager* ads = manager();
  // Worked out ahead of the guard list because that list is evaluated in full and ads may be null.
  // Without a manager the interval counts as not passed, and that message is logged.
  const bool intervalPassed =
      ads && GameTime() - ads->m_lastTimeFullScreenAdShown > ads->TimeBetweenFullScreenAdShow();
  for (Guard g :
       {Guard{!m_isSDKInitialized, "Admob SDK not initialized. Show interstitial cancelled"},
        Guard{!IsUsingAdFormat(AdFormat::INTERSTITIAL),
              "Interstitial is not enabled. Show interstitial cancelled"},
        Guard{!intervalPassed,
              "Max interstitial interval has not been reached. Show interstitial cancelled"},
        Guard{!IsInterstitialAdLoaded(), "Interstitial not loaded. Show interstitial cancelled"}})
    if (g.failed) return Log(g.message, c);
  // Covers the pause that a full-screen ad can cause: the return to the foreground must not bring
  // up an app-open ad on top.
  m_appPausedInternally = true;
  Log("Interstitial is loaded -> Showing interstitial...", c);
  // Set before Show, so that a failure handler which clears it has the last word.
  m_interstitialShowing = true;
  m_interstitialAd->Show();
}

// No interval is checked, so a rewarded ad may directly follow another full-screen ad; its close
// still restarts the interval for interstitials.
void AdmobAdsSystem::ShowRewarded() {
  const AdLogContext c = AdLogContext::REWARDED;
  for (Guard g :
       {Guard{!m_isSDKInitialized, "Admob SDK not initialized. Show rewarded ad cancelled"},
        Guard{!IsUsingAdFormat(AdFormat::REWARDED),
              "Rewarded ad is not enabled. Show rewarded ad cancelled"},
        Guard{!IsRewardedAdLoaded(), "Rewarded ad not loaded. Show rewarded ad cancelled"}})
    if (g.failed) return Log(g.message, c);
  m_appPausedInternally = true;
  Log("Rewarded ad is loaded -> Showing rewarded ad...", c);
  m_rewardedShowing = true;
  // The reward comes through this callback, apart from the close handler. An ad closed before it
  // fires raises no OnRewardEarned.
  m_rewardedAd->Show(Handed(std::function<void()>([this, c] {
    m_rewardedShowing = false;
    Log("[Rewarded.OnUserEarnedRewardEvent]", c);
    OnRewardEarned.Raise();
  })));
}

void AdmobAdsSystem::ShowRewardedInterstitial() {
  const AdLogContext c = AdLogContext::REWARDED_INTERSTITIAL;
  for (Guard g :
       {Guard{!m_isSDKInitialized,
              "Admob SDK not initialized. Show rewarded interstitial ad cancelled"},
        Guard{!IsUsingAdFormat(AdFormat::REWARDED_INTERSTITIAL),
              "Rewarded Interstitial ad is not enabled. Show rewarded interstitialad cancelled"},
        Guard{!IsRewardedInterstitialAdLoaded(),
              "Rewarded Interstitial ad not loaded. Show rewarded interstitial ad cancelled"}})
    if (g.failed) return Log(g.message, c);
  m_appPausedInternally = true;
  Log("Rewarded Interstitial ad is loaded -> Showing rewarded interstitial ad...", c);
  m_rewardedInterstitialShowing = true;
  // Raises the same OnRewardEarned as the plain rewarded ad, and the event carries no argument, so
  // subscribers cannot tell from it which format paid.
  m_rewardedInterstitialAd->Show(Handed(std::function<void()>([this, c] {
    m_rewardedInterstitialShowing = false;
    Log("[RewardedInterstitial.OnUserEarnedRewardEvent]", c);
    OnRewardEarned.Raise();
  })));
}

void AdmobAdsSystem::ShowAppOpenAd() {
  const AdLogContext c = AdLogContext::APP_OPEN_AD;
  if (!IsUsingAdFormat(AdFormat::APP_OPEN_AD))
    return Log("AppOpenAd is not enabled. Show AppOpenAd cancelled", c);
  // Tested before the pause flag, so a call during a showing app-open ad leaves that flag for a
  // later return.
  if (m_isShowingAppOpenAd)
    return Log("AppOpenAd is already being shown. Show AppOpenAd cancelled", c);
  // The flag is good for one skip. After an ad click the first return lands here and clears it,
  // and the next return may show an ad. Testing it before readiness means it is used up even when
  // no ad is loaded.
  if (m_appPausedInternally) {
    Log("App paused internally/intentionally. Show AppOpenAd cancelled", c);
    m_appPausedInternally = false;
    return;
  }
  if (!IsAppOpenAdLoaded()) return Log("AppOpenAd ad not loaded. Show AppOpenAd cancelled", c);
  // Reached only when an ad is about to be shown, so a refused attempt leaves the manager's
  // start-up check on.
  if (AdsManager* ads = manager()) ads->m_checkForAppOpenAdAtStartup = false;
  Log("AppOpenAd is loaded -> Showing AppOpenAd...", c);
  m_appOpenShowing = true;
  m_appOpenAd->Show();
}

// Only the return to the foreground counts. The first return while m_appJustLaunchedPause is set
// is spent on clearing it and shows nothing; later ones go to ShowAppOpenAd.
void AdmobAdsSystem::OnApplicationPause(bool paused) {
  if (paused || !IsUsingAdFormat(AdFormat::APP_OPEN_AD)) return;
  if (m_appJustLaunchedPause) {
    m_appJustLaunchedPause = false;
    return;
  }
  ShowAppOpenAd();
}

}  // namespace Vantora
