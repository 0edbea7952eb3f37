#pragma once
// The enums and records the ads manager and every network back-end share.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantora {

enum class AdNetwork : std::int32_t { ADMOB = 0, LEVELPLAY = 1 };

enum class AdFormat : std::int32_t {
  BANNER = 0,
  INTERSTITIAL = 1,
  REWARDED = 2,
  REWARDED_INTERSTITIAL = 3,
  APP_OPEN_AD = 4
};

// Walking every format goes in this order, banner first.
inline constexpr std::array<AdFormat, 5> kAllAdFormats = {
    AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL,
    AdFormat::APP_OPEN_AD};

// What an ad log line is about; the debug panel colours lines by it.
enum class AdLogContext : std::int32_t {
  GENERAL = 0,
  BANNER = 1,
  INTERSTITIAL = 2,
  REWARDED = 3,
  REWARDED_INTERSTITIAL = 4,
  APP_OPEN_AD = 5
};

std::string_view ToString(AdNetwork network);
std::string_view ToString(AdFormat format);
std::string_view ToString(AdLogContext context);

// Revenue of one AdMob impression, as the network reports it.
struct AdmobPaidValue {
  std::int64_t valueMicros = 0;  // micro-units of the currency
  std::string currencyCode;      // ISO 4217
  int precision = 0;             // the network's precision indicator
};

// Impression-level revenue data of one LevelPlay impression.
struct LevelPlayImpressionData {
  std::optional<double> revenue;  // US dollars; absent when the network has no figure
  std::string instanceId;
  std::string instanceName;
  std::string auctionId;
  std::string adNetwork;
  std::string placement;
  std::string adUnit;
};

}  // namespace Vantora
