/*
 * Turns a JSON document into an AdSimulation, or into one error message naming the source and the
 * trouble. LoadAdSimulation reads the file and hands its text to ParseAdSimulation, which passes
 * fields through Reader into a working copy. That copy is returned only if Reader holds no error,
 * so a half-read document never reaches the caller. Keys left out keep the values the copy started
 * with.
 */
#include "services/ads/ad_simulation.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/json_text.h"

namespace services::ads {

// The parser matches document keys against these names too, so changing one changes which
// documents are accepted.
std::string_view SimFormatKey(SimFormat format) {
  switch (format) {
    case SimFormat::Banner:
      return "banner";
    case SimFormat::Interstitial:
      return "interstitial";
    case SimFormat::Rewarded:
      return "rewarded";
    case SimFormat::RewardedInterstitial:
      return "rewarded_interstitial";
    case SimFormat::AppOpen:
      return "app_open";
  }
  return "unknown";
}

std::array<FormatSimulation, kSimFormatCount> AdSimulation::DefaultFormats() {
  // Each entry starts from FormatSimulation's own defaults, and only the fields assigned below
  // differ from them.
  std::array<FormatSimulation, kSimFormatCount> formats{};
  // Banners refresh quietly and pay little; full-screen ads run a few seconds.
  formats[static_cast<int>(SimFormat::Banner)].revenue = 0.0004;
  formats[static_cast<int>(SimFormat::Banner)].duration = 0;
  formats[static_cast<int>(SimFormat::Interstitial)].duration = 5;
  formats[static_cast<int>(SimFormat::Rewarded)].revenue = 0.01;
  formats[static_cast<int>(SimFormat::Rewarded)].duration = 6;
  formats[static_cast<int>(SimFormat::RewardedInterstitial)].revenue = 0.008;
  formats[static_cast<int>(SimFormat::AppOpen)].duration = 4;
  return formats;
}

namespace {

using nlohmann::json;

// Checks one field at a time and keeps the first failure. A missing key counts as success and
// leaves `out` alone; a bad value leaves it alone too. `source` is a view, so its text must
// outlive the reader.
struct Reader {
  std::string_view source;
  std::string error;

  bool Fail(const std::string& field, const std::string& why) {
    if (error.empty()) error = std::string(source) + ": field '" + field + "' " + why;
    return false;
  }
  bool Number(const json& object, const char* key, const std::string& path, double& out, double min,
              double max) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) return Fail(path + key, "must be a number");
    const double value = it->get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused.
    if (!(value >= min && value <= max))
      return Fail(path + key, "must be between " + Format(min) + " and " + Format(max));
    out = value;
    return true;
  }
  bool Text(const json& object, const char* key, const std::string& path, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return Fail(path + key, "must be a text");
    out = it->get<std::string>();
    return true;
  }
  static std::string Format(double v) {
    // A stream prints a limit in short form, 3600 where std::to_string would give 3600.000000.
    std::ostringstream s;
    s << v;
    return s.str();
  }
};

}  // namespace

AdSimulationResult ParseAdSimulation(std::string_view text, std::string_view source) {
  AdSimulationResult result;
  engine::json_text::Parsed parsed = engine::json_text::Parse(text);
  if (!parsed.ok()) {
    result.error = std::string(source) + ": not JSON (" + parsed.error + ")";
    return result;
  }
  const json& document = parsed.value;
  if (!document.is_object()) {
    result.error = std::string(source) + ": must be a JSON object";
    return result;
  }
  Reader r{source, {}};
  AdSimulation sim;
  if (auto it = document.find("seed"); it != document.end()) {
    // A number written as 3.0 is refused like a text. The sign is checked before the unsigned
    // read, which would turn -1 into a huge seed.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0)
      r.Fail("seed", "must be a whole number of 0 or more");
    else
      sim.seed = it->get<std::uint64_t>();
  }
  r.Text(document, "currency", "", sim.currency);
  if (auto it = document.find("formats"); it != document.end()) {
    if (!it->is_object()) {
      r.Fail("formats", "must be an object");
    } else {
      for (const auto& [key, value] : it->items()) {
        int index = -1;
        // A format's enum value is also its index in sim.formats; a key that matches none leaves
        // -1.
        for (int f = 0; f < kSimFormatCount; ++f)
          if (SimFormatKey(static_cast<SimFormat>(f)) == key) index = f;
        const std::string path = "formats." + key;
        if (index < 0) {
          r.Fail(path,
                 "is not a format (banner, interstitial, rewarded, "
                 "rewarded_interstitial, app_open)");
          // Parsing goes on after a failure, though only the first one is reported.
          continue;
        }
        if (!value.is_object()) {
          r.Fail(path, "must be an object");
          continue;
        }
        FormatSimulation& f = sim.formats[index];
        // Gives messages the full field name: a fill_rate of 2 under rewarded is reported as field
        // 'formats.rewarded.fill_rate' must be between 0 and 1.
        const std::string p = path + ".";
        r.Number(value, "fill_rate", p, f.fillRate, 0, 1);
        r.Number(value, "load_latency", p, f.loadLatency, 0, 3600);
        r.Text(value, "load_error", p, f.loadError);
        r.Number(value, "show_fail_rate", p, f.showFailRate, 0, 1);
        r.Text(value, "show_error", p, f.showError);
        r.Number(value, "revenue", p, f.revenue, 0, 1000);
        r.Number(value, "duration", p, f.duration, 0, 600);
      }
    }
  }
  if (!r.error.empty()) {
    result.error = r.error;
    return result;
  }
  result.simulation = sim;
  return result;
}

AdSimulationResult LoadAdSimulation(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  // Exactly 1048576 bytes still pass; binary mode keeps this count equal to the bytes in the file.
  if (text.str().size() > 1 << 20) return {std::nullopt, path + ": larger than 1 MiB"};
  return ParseAdSimulation(text.str(), path);
}

}  // namespace services::ads
