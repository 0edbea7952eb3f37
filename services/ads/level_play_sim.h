#pragma once
// A desktop stand-in for the second ad network's SDK (the mediation one with one banner, an
// interstitial and rewarded videos it keeps loaded by itself). It offers meta-data, callback
// registration, the integration check, start-up with an app key, banner, interstitial and
// rewarded-video calls, the application-pause notification and its version. Its callbacks are
// queued and delivered by a per-frame dispatcher on the main loop (Dispatch), except the
// impression data, which arrives on a background thread as from the phone's native side.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_device.h"

namespace services::ads::levelplay {

enum class BannerSize { Banner, Large, MediumRectangle, Smart };
enum class BannerPosition { Top, Bottom };

// The height in points the network draws a banner size at on a screen (pixels high, dots per
// inch): the fixed sizes, and the smart banner 90 on a screen taller than 720 pixels per whole
// density step (dpi / 160), else 50.
int BannerPoints(BannerSize size, int screenHeightPx, float dpi);

struct Error {
  int code = 509;  // "no fill"
  std::string description;
  std::string ToString() const;  // the full text form
};

struct ImpressionData {
  std::optional<double> revenue;  // US dollars
  std::string instanceId, instanceName, auctionId, adNetwork, placement, adUnit;
};

// The callbacks an app registers, by name in the order it registers them.
struct Callbacks {
  std::function<void()> onInitialized;
  std::function<void(ImpressionData)> onImpressionData;  // background thread
  std::function<void()> onBannerLoaded, onBannerClicked, onBannerScreenPresented,
      onBannerScreenDismissed, onBannerLeftApplication;
  std::function<void(Error)> onBannerLoadFailed;
  std::function<void()> onInterstitialReady, onInterstitialOpened, onInterstitialClicked,
      onInterstitialShowSucceeded, onInterstitialClosed;
  std::function<void(Error)> onInterstitialLoadFailed, onInterstitialShowFailed;
  std::function<void()> onRewardedOpened, onRewardedClosed, onRewardedAvailable,
      onRewardedUnavailable, onRewardedRewarded, onRewardedClicked;
  std::function<void(Error)> onRewardedShowFailed;
};

namespace detail {
std::mutex& CallbackMutex();
Callbacks& Registered();
std::vector<std::string>& RegistrationOrder();
}  // namespace detail

class LevelPlay {
 public:
  static void SetMetaData(const std::string& key, const std::string& value);
  static std::map<std::string, std::string> MetaData();
  // Registers one callback; `name` is kept in order so the registration order can be read.
  template <typename F>
  static void Register(const std::string& name, F Callbacks::*slot, F handler) {
    std::lock_guard lock(detail::CallbackMutex());
    detail::Registered().*slot = std::move(handler);
    detail::RegistrationOrder().push_back(name);
  }
  static std::vector<std::string> RegistrationOrder();
  static void ValidateIntegration();
  static bool integrationValidated();
  static void Init(const std::string& appKey);
  static std::string appKey();
  static bool initialized();
  static std::string PluginVersion();
  static void OnApplicationPause(bool paused);
  static std::vector<bool> pauseNotices();

  static void LoadBanner(BannerSize size, BannerPosition position);
  static void DisplayBanner();
  static void HideBanner();
  static void DestroyBanner();
  static int bannerLoads();

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial();
  static int interstitialLoads();

  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo();

  // The per-frame dispatcher: delivers queued callbacks on the caller's (main) thread.
  static void Dispatch();
  static void ResetForTest();
};

}  // namespace services::ads::levelplay
