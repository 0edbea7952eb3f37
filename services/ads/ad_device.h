#pragma once
// The desktop stand-in for what both ad SDKs share on a phone: the network's clock, the
// simulation document with its seeded dice, and the one screen an ad can take. A full-screen
// ad runs a countdown on the network clock; its close button appears when the countdown ends
// (a rewarded ad pays only then). While it is up the app hears the pause notification, and the
// return notification when it closes. Banners take a strip at the top or the bottom. A tap
// on an ad or a banner counts as a click and opens nothing: this is a children's app.
//
// The game drives the device once per frame (Advance, on the main thread) with the real
// (unscaled) time; the networks schedule their answers on it, so a headless run is exact and
// repeatable. Drawing is the overlay's business (ad_overlay.h); the device is plain state.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_simulation.h"

namespace services::ads {

enum class BannerEdge { Top, Bottom };

// One full-screen ad on screen. The network fills the hooks; the device calls them on the
// main thread, and the network hands them on (to its own threads or its dispatcher).
struct FullScreenAd {
  SimFormat format = SimFormat::Interstitial;
  bool rewarded = false;
  double duration = 5;
  std::string creative;  // a picture of content/ads/
  std::string network;   // shown small in a corner: "Sample ad"
  std::function<void()> onOpened, onImpression, onReward, onClicked, onClosed;
};

struct BannerSlot {
  bool visible = false;
  BannerEdge edge = BannerEdge::Bottom;
  float heightFraction = 0;  // of the screen height
  std::string creative;
  std::function<void()> onClicked;
};

// What the dice said for one request.
struct LoadOutcome {
  bool filled = true;
  double latency = 0;
  std::string error;
};

// The data-processing options an app set for a mediated network, as the simulation saw them.
struct DataProcessingOptions {
  std::vector<std::string> options;
  std::optional<int> country, state;
};

class AdDevice {
 public:
  // The process-wide device. Reset gives a fresh one (start-up with the document, each test).
  static AdDevice& Get();
  static void Reset(AdSimulation simulation = {});

  explicit AdDevice(AdSimulation simulation);
  const AdSimulation& simulation() const { return simulation_; }
  // A new document from now on (the dice keep rolling where they were).
  void SetSimulation(AdSimulation simulation) { simulation_ = std::move(simulation); }

  // ---- clock and timers (main thread)
  double Now() const { return now_; }
  void Advance(double now);
  // Runs `work` at the first Advance at or after Now() + delay.
  void After(double delay, std::function<void()> work);

  // ---- dice
  LoadOutcome RollLoad(SimFormat format);
  bool RollShowFails(SimFormat format);
  double Revenue(SimFormat format) const { return simulation_[format].revenue; }

  // ---- the screen
  bool Present(FullScreenAd ad);  // false when another ad is up
  const FullScreenAd* current() const { return current_ ? &*current_ : nullptr; }
  double SecondsLeft() const;  // of the countdown, 0 when it has ended
  bool CanClose() const { return current_ && SecondsLeft() <= 0; }
  // The close button (only once the countdown ended) and the phone's back gesture (any time:
  // a rewarded ad closed early pays nothing).
  bool Close();
  bool CloseEarly();
  void TapAd();

  BannerSlot& banner() { return banner_; }
  void TapBanner();

  // Pause (true) and return (false) notifications for the app around the ads.
  std::function<void(bool paused)> onAppPause;

  int presentedCount() const { return presented_; }

  // Screen facts the banner strip is measured with (the overlay keeps them current).
  int screenHeightPx = 720;
  float dpi = 96;

  std::optional<DataProcessingOptions> dataProcessingOptions;

  // The next child-safe picture of content/ads/ for a format, in turn.
  std::string NextCreative(SimFormat format);

 private:
  void Finish();

  AdSimulation simulation_;
  double now_ = 0;
  struct Timer {
    double due;
    std::uint64_t order;
    std::function<void()> work;
  };
  std::vector<Timer> timers_;
  std::uint64_t timer_order_ = 0;
  std::uint64_t dice_[kSimFormatCount];

  std::optional<FullScreenAd> current_;
  double shown_at_ = 0;
  bool rewarded_paid_ = false;
  int presented_ = 0;
  BannerSlot banner_;
  int creative_turn_ = 0;
};

// Runs `callback` on a thread of its own and waits for it, as an SDK that answers from its
// worker threads: the receiver must hand the work to the main loop. Waiting keeps the order
// of answers (and every test) deterministic.
void RunOnOwnThread(const std::function<void()>& callback);

}  // namespace services::ads
