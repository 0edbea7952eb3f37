/*
 * Plays an ad network inside the process: an accepted load is recorded, draws its outcome from
 * AdDevice, waits that outcome's latency and then reports through callbacks. Global settings and
 * the request record sit behind one mutex in State. A loaded banner writes into the device's
 * banner slot and keeps refreshing itself, while a full-screen ad goes to AdDevice::Present once
 * and is then used up. Banner timers hold weak pointers, so dropping the last shared pointer to a
 * view silences them.
 */
#include "services/ads/mobile_ads_sim.h"

#include <cmath>
#include <mutex>

namespace services::ads::mobile {
namespace {

struct GlobalState {
  std::mutex mutex;
  RequestConfiguration configuration;
  bool initialized = false;
  bool initializing = false;
  std::vector<RecordedRequest> requests;
};

// Built on first use, which C++ makes thread-safe, so callers may come from several threads. The
// mutex is not recursive: code that holds it must not call another function that locks it.
GlobalState& State() {
  static GlobalState state;
  return state;
}

void Record(SimFormat format, const std::string& id, const AdRequest& request) {
  GlobalState& s = State();
  std::lock_guard lock(s.mutex);
  // The configuration is copied under the same lock as the push, so a later
  // SetRequestConfiguration cannot alter what this record shows.
  s.requests.push_back({format, id, request, s.configuration});
}

// Hands one callback to a thread of its own, if anyone listens.
template <typename F, typename... A>
void Fire(const F& callback, A... args) {
  if (!callback) return;
  // The callback and its arguments are captured by reference, so they must stay alive until the
  // call is over.
  RunOnOwnThread([&] { callback(args...); });
}

AdValue PaidValue(SimFormat format) {
  const AdDevice& device = AdDevice::Get();
  // Converts to millionths: a revenue of 0.0123 becomes 12300. Rounding keeps a product such as
  // 12299.999 from losing a whole micro, as a plain cast would.
  return {static_cast<std::int64_t>(std::llround(device.Revenue(format) * 1e6)),
          device.simulation().currency, Precision::Estimated};
}

constexpr const char* kAdapter = "com.pasito.sim.SimulatedNetworkAdapter";
constexpr double kInitSeconds = 0.2;

}  // namespace

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message;
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  std::lock_guard lock(State().mutex);
  State().configuration = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
  std::lock_guard lock(State().mutex);
  return State().configuration;
}

void MobileAds::SetAppPauseOnBackground(bool) {}

void MobileAds::Initialize(std::function<void(InitializationStatus)> done) {
  {
    std::lock_guard lock(State().mutex);
    State().initializing = true;
  }
  AdDevice::Get().After(kInitSeconds, [done = std::move(done)] {
    {
      // The lock ends before the callback fires, so the receiver may call initialized() or
      // Requests() without waiting on a mutex held here.
      std::lock_guard lock(State().mutex);
      State().initialized = true;
    }
    Fire(done, InitializationStatus{true});
  });
}

bool MobileAds::initialized() {
  std::lock_guard lock(State().mutex);
  return State().initialized;
}

std::string MobileAds::Version() {
  return "sim-9.2.0";
}

std::vector<RecordedRequest> MobileAds::Requests() {
  std::lock_guard lock(State().mutex);
  return State().requests;
}

void MobileAds::ResetForTest() {
  std::lock_guard lock(State().mutex);
  State().configuration = {};
  State().initialized = false;
  State().initializing = false;
  State().requests.clear();
}

// ---------------------------------------------------------------- banner views

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
  // The constructor is private, out of reach of make_shared, hence the plain new. Shared ownership
  // is required because LoadAd calls shared_from_this.
  return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : ad_unit_id_(std::move(adUnitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
  // Clears the device's slot when the owner did not. Destroy must not use shared_from_this, which
  // throws once the last owner is gone.
  if (!destroyed_) Destroy();
}

void BannerView::LoadAd(const AdRequest& request) {
  if (destroyed_) return;
  Record(SimFormat::Banner, ad_unit_id_, request);
  // Each load gets its own number. After two quick loads generation_ is 2, so the answer carrying
  // 1 is dropped and only the second counts; a refresh timer of the earlier creative dies the same
  // way.
  const std::uint64_t generation = ++generation_;
  const LoadOutcome outcome = AdDevice::Get().RollLoad(SimFormat::Banner);
  std::weak_ptr<BannerView> weak = shared_from_this();
  AdDevice::Get().After(outcome.latency, [weak, generation, outcome] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->generation_ != generation) return;
    // A failed load schedules no refresh. The earlier refresh chain was already cut by the new
    // generation, so nothing more happens until LoadAd is called again.
    if (!outcome.filled) {
      Fire(self->OnBannerAdLoadFailed, AdError{3, outcome.error});
      return;
    }
    self->Answer();
  });
}

// A filled load (or refresh): the creative changes, an impression is due when visible, and the
// next refresh is rolled in a minute.
void BannerView::Answer() {
  loaded_ = true;
  response_.mediationAdapterClassName = kAdapter;
  AdDevice& device = AdDevice::Get();
  device.banner().creative = device.NextCreative(SimFormat::Banner);
  // Must be set before UpdateSlot, which reports the impression at once for a visible view. For a
  // hidden view it stays set until Show, and being a flag it yields one impression however many
  // refreshes came in between.
  impression_due_ = true;
  Fire(OnBannerAdLoaded);
  UpdateSlot();
  ScheduleRefresh();
}

void BannerView::ScheduleRefresh() {
  std::weak_ptr<BannerView> weak = shared_from_this();
  // Takes the current generation without raising it, so the chain of refreshes shares the number
  // of its load and ends when LoadAd or Destroy moves the number on.
  const std::uint64_t generation = generation_;
  AdDevice::Get().After(kRefreshSeconds, [weak, generation] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->generation_ != generation) return;
    const LoadOutcome outcome = AdDevice::Get().RollLoad(SimFormat::Banner);
    if (!outcome.filled) {
      // A failed refresh keeps the old creative on screen and tries again a minute later.
      Fire(self->OnBannerAdLoadFailed, AdError{3, outcome.error});
      self->ScheduleRefresh();
      return;
    }
    self->Answer();
  });
}

void BannerView::UpdateSlot() {
  AdDevice& device = AdDevice::Get();
  BannerSlot& slot = device.banner();
  // All three must hold, so Show before the first answer only records the wish and the slot
  // appears when Answer runs.
  slot.visible = loaded_ && visible_ && !destroyed_;
  // The slot knows two edges only, so every position that is not a top one, Center included, ends
  // at the bottom.
  const bool top = position_ == AdPosition::Top || position_ == AdPosition::TopLeft ||
                   position_ == AdPosition::TopRight;
  slot.edge = top ? BannerEdge::Top : BannerEdge::Bottom;
  // Points become pixels at 160 dpi per point, then a share of the screen: 50 points at 320 dpi
  // are 100 pixels, or 0.1 of a 1000-pixel screen. An unknown screen height gives 0 instead of a
  // division by zero.
  slot.heightFraction =
      device.screenHeightPx > 0
          ? static_cast<float>(size_.height * device.dpi / 160.f / device.screenHeightPx)
          : 0.f;
  // The slot keeps this handler, so a shared pointer in it would keep the view alive after its
  // owner let go.
  std::weak_ptr<BannerView> weak = weak_from_this();
  slot.onClicked = [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    Fire(self->OnAdClicked);  // opens nothing: no way out of the app from an ad
  };
  if (slot.visible && impression_due_) {
    // Cleared before reporting, so hiding and showing the same creative does not count or pay a
    // second time.
    impression_due_ = false;
    Fire(OnAdImpressionRecorded);
    Fire(OnAdPaid, PaidValue(SimFormat::Banner));
  }
}

void BannerView::Show() {
  if (destroyed_) return;
  visible_ = true;
  UpdateSlot();
}

void BannerView::Hide() {
  if (destroyed_) return;
  visible_ = false;
  UpdateSlot();
}

void BannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  ++generation_;
  // Writes the slot directly rather than through UpdateSlot, which would install a new click
  // handler.
  BannerSlot& slot = AdDevice::Get().banner();
  slot.visible = false;
  slot.onClicked = nullptr;
}

// ---------------------------------------------------------------- full-screen ads

FullScreenAdObject::FullScreenAdObject(SimFormat format) : format_(format) {}

void FullScreenAdObject::Load(SimFormat format, const std::string& adUnitId,
                              const AdRequest& request, LoadCallback done) {
  Record(format, adUnitId, request);
  const LoadOutcome outcome = AdDevice::Get().RollLoad(format);
  AdDevice::Get().After(outcome.latency, [format, outcome, done = std::move(done)] {
    if (!outcome.filled) {
      // The callback gets either an ad or an error, never both: a null pointer with the error
      // here, an ad with an empty optional below.
      Fire(done, std::shared_ptr<FullScreenAdObject>{},
           std::optional<AdError>(AdError{3, outcome.error}));
      return;
    }
    auto ad = std::make_shared<FullScreenAdObject>(format);
    ad->response_.mediationAdapterClassName = kAdapter;
    Fire(done, ad, std::optional<AdError>{});
  });
}

void FullScreenAdObject::Show() {
  ShowWith(nullptr);
}

void FullScreenAdObject::Show(std::function<void()> rewardCallback) {
  ShowWith(std::move(rewardCallback));
}

// Both Show overloads end here. An ad is good for one attempt: a failed roll or a refused Present
// uses it up as much as a showing does, so the caller has to load another.
void FullScreenAdObject::ShowWith(std::function<void()> rewardCallback) {
  AdDevice& device = AdDevice::Get();
  if (!CanShowAd()) {
    Fire(OnAdFullScreenContentFailed, AdError{4, "The ad has already been shown or destroyed."});
    return;
  }
  if (device.RollShowFails(format_)) {
    used_ = true;
    Fire(OnAdFullScreenContentFailed, AdError{1, device.simulation()[format_].showError});
    return;
  }
  FullScreenAd screen;
  screen.format = format_;
  screen.rewarded = format_ == SimFormat::Rewarded || format_ == SimFormat::RewardedInterstitial;
  screen.duration = device.simulation()[format_].duration;
  screen.creative = device.NextCreative(format_);
  screen.network = "Test ad";
  // The screen's handlers hold the ad weakly, so the owner must keep it until the close event or
  // the remaining events go unheard.
  std::weak_ptr<FullScreenAdObject> weak = shared_from_this();
  // Wraps a function taking the ad into a handler without arguments that does nothing once the ad
  // is gone.
  auto with = [weak](auto member) {
    return [weak, member] {
      if (auto self = weak.lock()) member(*self);
    };
  };
  screen.onOpened = with([](FullScreenAdObject& ad) { Fire(ad.OnAdFullScreenContentOpened); });
  screen.onImpression = with([](FullScreenAdObject& ad) {
    Fire(ad.OnAdImpressionRecorded);
    Fire(ad.OnAdPaid, PaidValue(ad.format_));
  });
  screen.onClicked = with([](FullScreenAdObject& ad) { Fire(ad.OnAdClicked); });
  screen.onClosed = with([](FullScreenAdObject& ad) { Fire(ad.OnAdFullScreenContentClosed); });
  // Holds the callback itself, not the ad, so the reward still arrives if the ad object was
  // dropped meanwhile. Without a callback the handler is left as it was.
  if (rewardCallback) screen.onReward = [rewardCallback] { Fire(rewardCallback); };
  // Set before Present, so anything that Present triggers already finds CanShowAd() false.
  used_ = true;
  if (!device.Present(std::move(screen)))
    Fire(OnAdFullScreenContentFailed, AdError{2, "Another ad is being shown."});
}

}  // namespace services::ads::mobile
