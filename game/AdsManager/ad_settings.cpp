/*
 * Reads the ad tuning document from JSON, writes it back and picks phase times by the device's
 * memory class. Two tables pair the JSON name of each whole-number field with a member pointer,
 * and Parse and ToJson loop over both. The float interval is handled by hand between them. Parse
 * stops at the first bad value and returns its message instead of a half-filled document; clamping
 * negatives is a separate call.
 */
#include "game/AdsManager/ad_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace Vantora {
namespace {

// A row added to either table is parsed and printed with no further code; a row in kIntFields is
// also clamped by RemoveNegatives.
struct IntField {
  const char* name;
  int AdSettingsDocument::*member;
};

// Declaration order, which is also the order of the printed record.
constexpr IntField kIntFields[] = {
    {"TimeNoAds", &AdSettingsDocument::TimeNoAds},
    {"TimeHighCPM", &AdSettingsDocument::TimeHighCPM},
    {"TimeMediumCPM", &AdSettingsDocument::TimeMediumCPM},
    {"RAM_Limit_GB", &AdSettingsDocument::RAM_Limit_GB},
    {"LowEndTimeNoAds", &AdSettingsDocument::LowEndTimeNoAds},
    {"LowEndTimeHighCPM", &AdSettingsDocument::LowEndTimeHighCPM},
    {"LowEndTimeMediumCPM", &AdSettingsDocument::LowEndTimeMediumCPM},
};
constexpr const char* kIntervalField = "TimeBetweenFullScreenAds";
// RemoveNegatives skips this table, so NativeAdOrder can keep its -1.
constexpr IntField kTailFields[] = {
    {"ActionWithANR", &AdSettingsDocument::ActionWithANR},
    {"NativeAdOrder", &AdSettingsDocument::NativeAdOrder},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, which a plain char
           // above 127 can become; hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A whole number that fits an int, or the reason it is not one.
std::variant<int, std::string> WholeNumber(const nlohmann::json& value, const char* field) {
  const std::string where = std::string("field \"") + field + "\": ";
  // Must come before the is_number_integer test, which is true for unsigned values too:
  // 18446744073709551615 read as long long would become -1 and pass the range check there.
  if (value.is_number_unsigned()) {
    const auto n = value.get<unsigned long long>();
    if (n > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      return where + "out of range";
    return static_cast<int>(n);
  }
  if (value.is_number_integer()) {
    const auto n = value.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      return where + "out of range";
    return static_cast<int>(n);
  }
  // The stored type decides, not the value, so 2.0 is refused as well as 2.5.
  if (value.is_number_float()) return where + "a whole number is expected, not " + value.dump();
  return where + "a number is expected, not " + std::string(value.type_name());
}

}  // namespace

void AdSettingsDocument::RemoveNegatives() {
  for (const IntField& f : kIntFields) this->*f.member = std::max(0, this->*f.member);
}

// The caller decides what counts as low memory; RAM_Limit_GB is not consulted here.
int AdSettingsDocument::GetTimeNoAds(bool isLowMemoryDevice) const {
  return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds;
}
int AdSettingsDocument::GetTimeHighCPM(bool isLowMemoryDevice) const {
  return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM;
}
int AdSettingsDocument::GetTimeMediumCPM(bool isLowMemoryDevice) const {
  return isLowMemoryDevice ? LowEndTimeMediumCPM : TimeMediumCPM;
}

std::variant<AdSettingsDocument, std::string> AdSettingsDocument::Parse(std::string_view text) {
  auto parsed = engine::json_text::Parse(text);
  if (!parsed.ok()) return "not JSON: " + parsed.error;
  const nlohmann::json& doc = parsed.value;
  if (!doc.is_object()) return std::string("a JSON object is expected, not ") + doc.type_name();
  AdSettingsDocument out;
  // Keys differing only in case match the same field and the last one visited wins. nlohmann::json
  // sorts keys by byte, so "timenoads" overrides "TimeNoAds".
  for (const auto& [key, value] : doc.items()) {
    // clang 14 (the fuzz build) cannot capture a structured binding in a lambda.
    const nlohmann::json& fieldValue = value;
    auto assignInt = [&](const IntField& f) -> std::string {
      auto n = WholeNumber(fieldValue, f.name);
      if (auto* err = std::get_if<std::string>(&n)) return *err;
      out.*f.member = std::get<int>(n);
      return {};
    };
    std::string error;
    bool known = false;
    for (const IntField& f : kIntFields)
      if (SameIgnoringCase(key, f.name)) error = assignInt(f), known = true;
    for (const IntField& f : kTailFields)
      if (SameIgnoringCase(key, f.name)) error = assignInt(f), known = true;
    if (!known && SameIgnoringCase(key, kIntervalField)) {
      const std::string where = std::string("field \"") + kIntervalField + "\": ";
      if (!value.is_number())
        error = where + "a number is expected, not " + value.type_name();
      else if (std::abs(value.get<double>()) > std::numeric_limits<float>::max())
        // Beyond a float it would become infinity, which no document can write back.
        error = where + "out of range";
      else
        out.TimeBetweenFullScreenAds = value.get<float>();
    }
    if (!error.empty()) return error;
  }
  return out;
}

nlohmann::ordered_json AdSettingsDocument::ToJson() const {
  // ordered_json keeps insertion order, so the three steps below fix the order of the output;
  // plain json would sort the keys.
  nlohmann::ordered_json j;
  for (const IntField& f : kIntFields) j[f.name] = this->*f.member;
  j[kIntervalField] = TimeBetweenFullScreenAds;
  for (const IntField& f : kTailFields) j[f.name] = this->*f.member;
  return j;
}

}  // namespace Vantora
