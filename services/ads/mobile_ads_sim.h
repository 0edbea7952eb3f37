#pragma once
// A desktop stand-in for the first ad network's SDK (the one with banner views and the four
// full-screen formats). It offers what the game's back-end calls and hears: a global request
// configuration, start-up with a completion, ad requests with extras, banner views, full-screen
// ads loaded with a callback, paid values and response information. Like the phone SDK it
// answers on its own threads (one thread per callback), so a receiver must hand the work to
// its main loop. Answers are decided by the simulation document (AdDevice).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_device.h"

namespace services::ads::mobile {

// The network's published test ad units (safe to request at any time; they always fill
// with sample creatives on the real network).
inline constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kTestRewardedInterstitialId = "ca-app-pub-3940256099942544/5354046379";
inline constexpr const char* kTestAppOpenId = "ca-app-pub-3940256099942544/3419835294";

enum class Tag { Unspecified, True, False };
enum class ContentRating { Unspecified, G, PG, T, MA };

struct RequestConfiguration {
  Tag childDirected = Tag::Unspecified;
  Tag underAgeOfConsent = Tag::Unspecified;
  ContentRating maxAdContentRating = ContentRating::Unspecified;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct AdError {
  int code = 3;  // "no fill"
  std::string message;
  std::string ToString() const;
};

enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

struct ResponseInfo {
  std::string mediationAdapterClassName;
};

// Every request the network saw, for tests and the debug log.
struct RecordedRequest {
  SimFormat format;
  std::string adUnitId;
  AdRequest request;
  RequestConfiguration configuration;  // as it was when the request was made
};

struct InitializationStatus {
  bool ready = true;
};

class MobileAds {
 public:
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
  static void SetAppPauseOnBackground(bool pause);  // an option of another platform; kept
  static void Initialize(std::function<void(InitializationStatus)> done);
  static bool initialized();
  static std::string Version();
  static std::vector<RecordedRequest> Requests();
  // Back to a fresh process (tests; AdDevice::Reset does not touch this state).
  static void ResetForTest();
};

struct AdSize {
  int width = 320;  // density-independent points
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
  static AdSize Leaderboard() { return {728, 90}; }
  // The anchored adaptive size at full width: 90 points high on the desktop.
  static AdSize AnchoredAdaptive(int widthPoints) { return {widthPoints, 90}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  ResponseInfo GetResponseInfo() const { return response_; }
  bool visible() const { return visible_; }
  bool destroyed() const { return destroyed_; }
  AdSize size() const { return size_; }

  // Each arrives on a thread of its own.
  std::function<void()> OnBannerAdLoaded;
  std::function<void(AdError)> OnBannerAdLoadFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(AdValue)> OnAdPaid;

  // The network refreshes a loaded banner every this many seconds.
  static constexpr double kRefreshSeconds = 60;

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  void Answer();
  void ScheduleRefresh();
  void UpdateSlot();

  std::string ad_unit_id_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool visible_ = true;  // a new view shows itself when it loads, as on the phone
  bool destroyed_ = false;
  bool impression_due_ = false;
  std::uint64_t generation_ = 0;  // stale answers (after a new load or destroy) are dropped
  ResponseInfo response_;
};

// One full-screen ad of any of the four formats. Load gives an ad or an error, on a thread of
// the network's own.
class FullScreenAdObject : public std::enable_shared_from_this<FullScreenAdObject> {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<FullScreenAdObject>, std::optional<AdError>)>;
  static void Load(SimFormat format, const std::string& adUnitId, const AdRequest& request,
                   LoadCallback done);

  bool CanShowAd() const { return !used_ && !destroyed_; }
  void Show();                                      // interstitial, app-open
  void Show(std::function<void()> rewardCallback);  // rewarded kinds
  void Destroy() { destroyed_ = true; }
  ResponseInfo GetResponseInfo() const { return response_; }
  SimFormat format() const { return format_; }

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void(AdError)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdClicked;
  std::function<void(AdValue)> OnAdPaid;

  explicit FullScreenAdObject(SimFormat format);

 private:
  void ShowWith(std::function<void()> rewardCallback);
  SimFormat format_;
  bool used_ = false;
  bool destroyed_ = false;
  ResponseInfo response_;
};

}  // namespace services::ads::mobile
