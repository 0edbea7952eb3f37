#pragma once
// What the simulated ad networks do with each request: the fill rate, how long a load takes,
// the error text of a failed load, how often a show fails, what an impression pays and how
// long a full-screen ad runs, per format, with one seed so a run is repeatable. Read from the
// `--ads-sim FILE` document; every field has a built-in default.
//
//   {"seed": 7, "currency": "USD",
//    "formats": {"rewarded": {"fill_rate": 0.5, "load_latency": 1.5, "load_error": "No fill",
//                             "show_fail_rate": 0, "show_error": "Ad expired",
//                             "revenue": 0.012, "duration": 5}}}
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services::ads {

// The formats a simulated network can serve, in one list for both networks.
enum class SimFormat : int { Banner = 0, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kSimFormatCount = 5;
std::string_view SimFormatKey(SimFormat format);  // "banner", "interstitial", ...

struct FormatSimulation {
  double fillRate = 1.0;     // 0..1, share of loads that succeed
  double loadLatency = 0.5;  // seconds from the request to its answer
  std::string loadError = "No fill";
  double showFailRate = 0.0;  // 0..1, share of shows that fail
  std::string showError = "The ad could not be shown";
  double revenue = 0.002;  // what one impression pays, in `currency`
  double duration = 5.0;   // seconds a full-screen ad runs before it may be closed
};

struct AdSimulation {
  std::uint64_t seed = 1;
  std::string currency = "USD";
  std::array<FormatSimulation, kSimFormatCount> formats = DefaultFormats();

  FormatSimulation& operator[](SimFormat f) { return formats[static_cast<int>(f)]; }
  const FormatSimulation& operator[](SimFormat f) const { return formats[static_cast<int>(f)]; }

  static std::array<FormatSimulation, kSimFormatCount> DefaultFormats();
};

struct AdSimulationResult {
  std::optional<AdSimulation> simulation;
  std::string error;  // names the source and the field when the document is refused
};

// `source` names the document in error messages (a file path).
AdSimulationResult ParseAdSimulation(std::string_view text, std::string_view source);
AdSimulationResult LoadAdSimulation(const std::string& path);

}  // namespace services::ads
