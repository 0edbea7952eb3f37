/*
 * Simulates an ad network whose loads and shows are rolled by AdDevice and answered later on its
 * clock. A load rolls its outcome at once, Later applies it to the shared State after the latency,
 * and Queue holds the resulting callbacks until Dispatch runs them. Impressions bypass that queue
 * and go out on another thread. Interstitials load on request, while LoadRewarded fetches a
 * rewarded video after Init and again when one closes. State has no lock and belongs to the main
 * thread; the registered callbacks have a mutex of their own.
 */
#include "services/ads/level_play_sim.h"

#include <cmath>
#include <utility>

namespace services::ads::levelplay {

int BannerPoints(BannerSize size, int screenHeightPx, float dpi) {
  switch (size) {
    case BannerSize::Banner:
      return 50;
    case BannerSize::Large:
      return 90;
    case BannerSize::MediumRectangle:
      return 250;
    case BannerSize::Smart:
      break;
  }
  // Ties to the even integer: a density of 2.5 counts as 2.
  const int steps = static_cast<int>(std::nearbyint(dpi / 160.f));
  // At 400 dpi the ratio 2.5 rounds to 2, so the limit is 1440 pixels: a screen 1500 high gets 90
  // points, one of exactly 1440 gets 50.
  return screenHeightPx > 720 * steps ? 90 : 50;
}

namespace detail {
// Guards Registered and RegistrationOrder, which hand out bare references, so callers hold it
// while they use them.
std::mutex& CallbackMutex() {
  static std::mutex mutex;
  return mutex;
}
Callbacks& Registered() {
  static Callbacks callbacks;
  return callbacks;
}
std::vector<std::string>& RegistrationOrder() {
  static std::vector<std::string> order;
  return order;
}
}  // namespace detail

namespace {

// Main-thread state of the network (the impression thread touches none of it).
struct State {
  std::map<std::string, std::string> metaData;
  bool validated = false;
  std::string appKey;
  bool initialized = false;
  std::vector<bool> pauses;
  std::vector<std::function<void()>> pending;  // for the dispatcher
  bool bannerLoaded = false, bannerVisible = true;
  BannerSize bannerSize = BannerSize::Smart;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  // bannerGeneration goes up with each load and each destroy, so the answer to an older load can
  // be recognised and dropped; bannerLoads only counts requests.
  int bannerGeneration = 0, bannerLoads = 0;
  bool interstitialReady = false;
  int interstitialLoads = 0;
  bool rewardedAvailable = false, rewardedLoading = false;
  int generation = 0;  // bumped by ResetForTest so old timers do nothing
  int auction = 0;
};

State& S() {
  static State state;
  return state;
}

constexpr double kInitSeconds = 0.3;
constexpr double kRewardedRetrySeconds = 5;

template <typename F>
F Handler(F Callbacks::*slot) {
  // The handler is copied under the lock and called after it is released, so it may itself
  // register callbacks without blocking.
  std::lock_guard lock(detail::CallbackMutex());
  return detail::Registered().*slot;
}

// Queues a call of one registered callback for the dispatcher; the handler is looked up at
// delivery, as the phone plugin does.
template <typename F, typename... A>
void Queue(F Callbacks::*slot, A... args) {
  // Arguments are copied into the entry, as the caller's are gone by delivery. An empty slot is
  // skipped, but a handler registered between queueing and Dispatch still gets the call.
  S().pending.push_back([slot, args...] {
    if (auto handler = Handler(slot)) handler(args...);
  });
}

// Runs `work` later on the network clock unless the network was reset meanwhile.
void Later(double delay, std::function<void()> work) {
  AdDevice::Get().After(delay, [generation = S().generation, work = std::move(work)] {
    if (S().generation == generation) work();
  });
}

// Rebuilds the banner slot from State, so it has to run after a change to the loaded or visible
// flag, the size or the position. Both flags are needed: DisplayBanner before a load has filled
// shows nothing.
void UpdateSlot() {
  AdDevice& device = AdDevice::Get();
  BannerSlot& slot = device.banner();
  State& s = S();
  slot.visible = s.bannerLoaded && s.bannerVisible;
  slot.edge = s.bannerPosition == BannerPosition::Top ? BannerEdge::Top : BannerEdge::Bottom;
  const int points = BannerPoints(s.bannerSize, device.screenHeightPx, device.dpi);
  // Points become pixels at dpi / 160, then a share of the screen: 50 points at 320 dpi are 100
  // pixels, or 0.1 of a screen 1000 high. A height of 0 gives 0 instead of a division by zero.
  slot.heightFraction = device.screenHeightPx > 0 ? points * device.dpi / 160.f /
                                                        static_cast<float>(device.screenHeightPx)
                                                  : 0.f;
  slot.onClicked = [] { Queue(&Callbacks::onBannerClicked); };  // opens nothing
}

// Impression data does not go through the dispatcher: it comes on a background thread.
void SendImpression(SimFormat format, const char* adUnit) {
  AdDevice& device = AdDevice::Get();
  ImpressionData data;
  data.revenue = device.Revenue(format);
  data.instanceId = "sim-" + std::string(SimFormatKey(format));
  data.instanceName = "Simulated " + std::string(SimFormatKey(format));
  // One counter serves all formats, starting at auction-1, and it advances even when no impression
  // handler is registered.
  data.auctionId = "auction-" + std::to_string(++S().auction);
  data.adNetwork = "simulated";
  data.placement = "DefaultPlacement";
  data.adUnit = adUnit;
  if (auto handler = Handler(&Callbacks::onImpressionData)) RunOnOwnThread([&] { handler(data); });
}

// The network keeps one rewarded video loaded by itself and says when that changes.
void LoadRewarded() {
  State& s = S();
  // Keeps at most one rewarded video loaded or loading, so Init, a close, a failed show and the
  // retry timer can all call this without starting a second load.
  if (s.rewardedAvailable || s.rewardedLoading) return;
  s.rewardedLoading = true;
  const LoadOutcome outcome = AdDevice::Get().RollLoad(SimFormat::Rewarded);
  Later(outcome.latency, [outcome] {
    State& s = S();
    s.rewardedLoading = false;
    if (outcome.filled) {
      s.rewardedAvailable = true;
      Queue(&Callbacks::onRewardedAvailable);
    } else {
      Queue(&Callbacks::onRewardedUnavailable);
      // rewardedLoading was cleared above, otherwise the retry would stop at the guard. This
      // repeats until a load is filled.
      Later(kRewardedRetrySeconds, LoadRewarded);
    }
  });
}

}  // namespace

std::string Error::ToString() const {
  return "code: " + std::to_string(code) + ", description: " + description;
}

void LevelPlay::SetMetaData(const std::string& key, const std::string& value) {
  S().metaData[key] = value;
}
std::map<std::string, std::string> LevelPlay::MetaData() {
  return S().metaData;
}
std::vector<std::string> LevelPlay::RegistrationOrder() {
  std::lock_guard lock(detail::CallbackMutex());
  return detail::RegistrationOrder();
}
void LevelPlay::ValidateIntegration() {
  S().validated = true;
}
bool LevelPlay::integrationValidated() {
  return S().validated;
}

void LevelPlay::Init(const std::string& appKey) {
  S().appKey = appKey;
  // Nothing is ready when Init returns. onInitialized is queued before the first rewarded load
  // starts, so the app hears of start-up before any availability notice from that load.
  Later(kInitSeconds, [] {
    S().initialized = true;
    Queue(&Callbacks::onInitialized);
    LoadRewarded();
  });
}
std::string LevelPlay::appKey() {
  return S().appKey;
}
bool LevelPlay::initialized() {
  return S().initialized;
}
std::string LevelPlay::PluginVersion() {
  return "sim-8.4.0";
}
void LevelPlay::OnApplicationPause(bool paused) {
  S().pauses.push_back(paused);
}
std::vector<bool> LevelPlay::pauseNotices() {
  return S().pauses;
}

// ---------------------------------------------------------------- banner

void LevelPlay::LoadBanner(BannerSize size, BannerPosition position) {
  State& s = S();
  s.bannerSize = size;
  s.bannerPosition = position;
  ++s.bannerLoads;
  // With two quick calls the first load holds 1 and the second 2; when the first answers, the
  // current number is 2, so it is dropped without a callback.
  const int generation = ++s.bannerGeneration;
  const LoadOutcome outcome = AdDevice::Get().RollLoad(SimFormat::Banner);
  Later(outcome.latency, [generation, outcome] {
    State& s = S();
    if (s.bannerGeneration != generation) return;
    // A failed load leaves bannerLoaded alone, so a banner loaded earlier stays up.
    if (!outcome.filled) {
      Queue(&Callbacks::onBannerLoadFailed, Error{606, outcome.error});
      return;
    }
    s.bannerLoaded = true;
    s.bannerVisible = true;  // a loaded banner shows itself until hidden
    AdDevice::Get().banner().creative = AdDevice::Get().NextCreative(SimFormat::Banner);
    UpdateSlot();
    Queue(&Callbacks::onBannerLoaded);
    SendImpression(SimFormat::Banner, "banner");
  });
}
void LevelPlay::DisplayBanner() {
  S().bannerVisible = true;
  UpdateSlot();
}
// The banner stays loaded, so DisplayBanner brings it back without a new request.
void LevelPlay::HideBanner() {
  S().bannerVisible = false;
  UpdateSlot();
}
void LevelPlay::DestroyBanner() {
  State& s = S();
  // Drops a load still under way, which then reports neither success nor failure.
  ++s.bannerGeneration;
  s.bannerLoaded = false;
  UpdateSlot();
  // Cleared after UpdateSlot, because that call installs the click handler again.
  AdDevice::Get().banner().onClicked = nullptr;
}
int LevelPlay::bannerLoads() {
  return S().bannerLoads;
}

// ---------------------------------------------------------------- full screen

void LevelPlay::LoadInterstitial() {
  ++S().interstitialLoads;
  const LoadOutcome outcome = AdDevice::Get().RollLoad(SimFormat::Interstitial);
  Later(outcome.latency, [outcome] {
    // Unlike banner loads, overlapping requests each answer, and a failed one does not take away
    // an interstitial that is already ready.
    if (!outcome.filled) {
      Queue(&Callbacks::onInterstitialLoadFailed, Error{509, outcome.error});
      return;
    }
    S().interstitialReady = true;
    Queue(&Callbacks::onInterstitialReady);
  });
}
bool LevelPlay::IsInterstitialReady() {
  return S().interstitialReady;
}
int LevelPlay::interstitialLoads() {
  return S().interstitialLoads;
}

namespace {

// Fills in what both full-screen formats share; the caller adds the event handlers before
// presenting. It draws the next creative, so it is called only after the show roll has passed.
FullScreenAd Screen(SimFormat format) {
  AdDevice& device = AdDevice::Get();
  FullScreenAd ad;
  ad.format = format;
  ad.rewarded = format == SimFormat::Rewarded;
  ad.duration = device.simulation()[format].duration;
  ad.creative = device.NextCreative(format);
  ad.network = "Test ad";
  return ad;
}

}  // namespace

void LevelPlay::ShowInterstitial() {
  AdDevice& device = AdDevice::Get();
  State& s = S();
  if (!s.interstitialReady) {
    Queue(&Callbacks::onInterstitialShowFailed, Error{509, "No ads to show"});
    return;
  }
  // Used up before the roll, so a failed show also costs the ad and LoadInterstitial has to be
  // called again.
  s.interstitialReady = false;
  if (device.RollShowFails(SimFormat::Interstitial)) {
    Queue(&Callbacks::onInterstitialShowFailed,
          Error{520, device.simulation()[SimFormat::Interstitial].showError});
    return;
  }
  FullScreenAd ad = Screen(SimFormat::Interstitial);
  ad.onOpened = [] {
    Queue(&Callbacks::onInterstitialOpened);
    Queue(&Callbacks::onInterstitialShowSucceeded);
  };
  ad.onImpression = [] { SendImpression(SimFormat::Interstitial, "interstitial"); };
  ad.onClicked = [] { Queue(&Callbacks::onInterstitialClicked); };
  ad.onClosed = [] { Queue(&Callbacks::onInterstitialClosed); };
  if (!device.Present(std::move(ad)))
    Queue(&Callbacks::onInterstitialShowFailed, Error{520, "Another ad is being shown"});
}

bool LevelPlay::IsRewardedVideoAvailable() {
  return S().rewardedAvailable;
}

void LevelPlay::ShowRewardedVideo() {
  AdDevice& device = AdDevice::Get();
  State& s = S();
  if (!s.rewardedAvailable) {
    Queue(&Callbacks::onRewardedShowFailed, Error{509, "No ads to show"});
    return;
  }
  s.rewardedAvailable = false;
  if (device.RollShowFails(SimFormat::Rewarded)) {
    Queue(&Callbacks::onRewardedShowFailed,
          Error{520, device.simulation()[SimFormat::Rewarded].showError});
    // The video is spent although it never ran, so the app is told, and the replacement is
    // requested here because no close will follow.
    Queue(&Callbacks::onRewardedUnavailable);
    LoadRewarded();
    return;
  }
  FullScreenAd ad = Screen(SimFormat::Rewarded);
  ad.onOpened = [] {
    Queue(&Callbacks::onRewardedOpened);
    // The flag was already cleared when the show was asked for; the app gets the notice once the
    // ad opens.
    Queue(&Callbacks::onRewardedUnavailable);
  };
  ad.onImpression = [] { SendImpression(SimFormat::Rewarded, "rewarded_video"); };
  ad.onReward = [] { Queue(&Callbacks::onRewardedRewarded); };
  ad.onClicked = [] { Queue(&Callbacks::onRewardedClicked); };
  ad.onClosed = [] {
    Queue(&Callbacks::onRewardedClosed);
    // onRewardedClosed is already queued, so the app hears of the close before this load's answer.
    LoadRewarded();
  };
  if (!device.Present(std::move(ad)))
    Queue(&Callbacks::onRewardedShowFailed, Error{520, "Another ad is being shown"});
}

// ---------------------------------------------------------------- dispatcher

void LevelPlay::Dispatch() {
  std::vector<std::function<void()>> batch;
  // Taking the list out first lets handlers queue more work without changing the vector being
  // walked. A handler that calls ShowInterstitial with none ready gets its failure at the next
  // Dispatch, not in this one.
  batch.swap(S().pending);
  for (auto& work : batch) work();
}

void LevelPlay::ResetForTest() {
  // Carried over the reset, since State{} would put it back to 0 and timers set under generation 0
  // would match again. After the first reset it is 1, and those timers do nothing.
  const int generation = S().generation + 1;
  S() = State{};
  S().generation = generation;
  std::lock_guard lock(detail::CallbackMutex());
  detail::Registered() = Callbacks{};
  detail::RegistrationOrder().clear();
}

}  // namespace services::ads::levelplay
