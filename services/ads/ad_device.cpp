/*
 * Keeps one clock, a timer queue and a single full-screen slot through which simulated ads load,
 * show, pay and close. Advance moves the clock, runs the timers that are due, then settles a
 * finished reward. Present fills the slot, Close and CloseEarly empty it through Finish, and
 * rewarded_paid_ keeps the reward to one payment per ad.
 */
#include "services/ads/ad_device.h"

#include <algorithm>
#include <thread>

namespace services::ads {
namespace {

std::unique_ptr<AdDevice>& Slot() {
  static std::unique_ptr<AdDevice> device;
  return device;
}

// splitmix64: small, fast and the same on every platform, so a seed means one run.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// The top 53 bits times 2^-53 give a value from 0 up to but not including 1, so under a `<` test a
// rate of 1 always hits and a rate of 0 never does.
double Unit(std::uint64_t& state) {
  return static_cast<double>(Next(state) >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace

AdDevice& AdDevice::Get() {
  if (!Slot()) Slot() = std::make_unique<AdDevice>(AdSimulation{});
  return *Slot();
}

// Destroys the old device with its timers, hooks and current ad; a reference kept from an earlier
// Get() dangles.
void AdDevice::Reset(AdSimulation simulation) {
  Slot() = std::make_unique<AdDevice>(std::move(simulation));
}

AdDevice::AdDevice(AdSimulation simulation) : simulation_(std::move(simulation)) {
  // One stream per format: what one format draws never shifts another's results.
  for (int f = 0; f < kSimFormatCount; ++f) dice_[f] = simulation_.seed * 1000003ull + f;
}

void AdDevice::Advance(double now) {
  now_ = std::max(now_, now);
  // Work that schedules more work runs it at a later Advance, never in this loop.
  std::vector<Timer> due;
  // Timers not yet due go to the front and stay. The rest move to `due` before any work runs,
  // since After() may grow timers_ and invalidate its iterators. The 1e-9 lets a due time missed
  // by rounding count as reached.
  auto split = std::stable_partition(timers_.begin(), timers_.end(),
                                     [&](const Timer& t) { return t.due > now_ + 1e-9; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
  timers_.erase(split, timers_.end());
  std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& t : due) t.work();

  // A rewarded ad pays the moment its countdown ends, whether or not it is closed then.
  if (current_ && current_->rewarded && !rewarded_paid_ && SecondsLeft() <= 0) {
    // Set before the hook runs, so a hook that closes the ad does not make Finish pay again.
    rewarded_paid_ = true;
    if (current_->onReward) current_->onReward();
  }
}

void AdDevice::After(double delay, std::function<void()> work) {
  timers_.push_back({now_ + std::max(0.0, delay), ++timer_order_, std::move(work)});
}

LoadOutcome AdDevice::RollLoad(SimFormat format) {
  const FormatSimulation& f = simulation_[format];
  LoadOutcome out;
  out.filled = Unit(dice_[static_cast<int>(format)]) < f.fillRate;
  out.latency = f.loadLatency;
  if (!out.filled) out.error = f.loadError;
  return out;
}

// Draws from the same stream as RollLoad, so each call shifts what that format's next load gets.
bool AdDevice::RollShowFails(SimFormat format) {
  return Unit(dice_[static_cast<int>(format)]) < simulation_[format].showFailRate;
}

bool AdDevice::Present(FullScreenAd ad) {
  if (current_) return false;
  current_ = std::move(ad);
  shown_at_ = now_;
  rewarded_paid_ = false;
  ++presented_;
  if (onAppPause) onAppPause(true);
  if (current_->onOpened) current_->onOpened();
  // onOpened may already have closed the ad, so current_ is checked again.
  if (current_ && current_->onImpression) current_->onImpression();
  return true;
}

double AdDevice::SecondsLeft() const {
  if (!current_) return 0;
  return std::max(0.0, current_->duration - (now_ - shown_at_));
}

bool AdDevice::Close() {
  if (!CanClose()) return false;
  Finish();
  return true;
}

bool AdDevice::CloseEarly() {
  if (!current_) return false;
  Finish();
  return true;
}

void AdDevice::Finish() {
  // Timer work inside Advance can close the ad once the countdown has ended but before Advance
  // pays, so the reward is settled here too.
  if (current_->rewarded && !rewarded_paid_ && SecondsLeft() <= 0) {
    rewarded_paid_ = true;
    if (current_->onReward) current_->onReward();
  }
  FullScreenAd ad = std::move(*current_);
  current_.reset();
  if (ad.onClosed) ad.onClosed();
  if (onAppPause) onAppPause(false);
}

void AdDevice::TapAd() {
  if (current_ && current_->onClicked) current_->onClicked();
}

void AdDevice::TapBanner() {
  if (banner_.visible && banner_.onClicked) banner_.onClicked();
}

std::string AdDevice::NextCreative(SimFormat format) {
  // Rated for everyone: friendly posters with no link, no price and no purchase.
  static const char* const kFullScreen[] = {"ads/fruit_friends", "ads/brush_teeth",
                                            "ads/read_together"};
  static const char* const kBanner[] = {"ads/banner_fruit", "ads/banner_books"};
  // One counter serves every format: a banner first and an interstitial second get
  // ads/banner_fruit and ads/brush_teeth.
  const int turn = creative_turn_++;
  if (format == SimFormat::Banner) return kBanner[turn % 2];
  return kFullScreen[turn % 3];
}

void RunOnOwnThread(const std::function<void()>& callback) {
  // The caller blocks until the join, so a callback that waits for the calling thread would hang.
  std::thread worker(callback);
  worker.join();
}

}  // namespace services::ads
