#pragma once
// The ad tuning document the remote configuration delivers under "AdSettings": how long a
// new player is spared full-screen ads, how long each revenue phase lasts, the pause
// between full-screen ads and what to do on a device that stalled before. The ads manager
// knows it as AdsManager::RemoteConfigStructure.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace Vantora {

struct AdSettingsDocument {
  int TimeNoAds = 100;
  int TimeHighCPM = 100;
  int TimeMediumCPM = 100;
  int RAM_Limit_GB = 2;
  int LowEndTimeNoAds = 200;
  int LowEndTimeHighCPM = 200;
  int LowEndTimeMediumCPM = 200;
  float TimeBetweenFullScreenAds = 30;
  int ActionWithANR = 0;
  int NativeAdOrder = -1;

  // The seven time and limit fields below 0 become 0; the interval, the stall action and
  // the menu order are left as they are.
  void RemoveNegatives();
  int GetTimeNoAds(bool isLowMemoryDevice) const;
  int GetTimeHighCPM(bool isLowMemoryDevice) const;
  int GetTimeMediumCPM(bool isLowMemoryDevice) const;

  // Starts from the defaults; keys match field names ignoring letter case, missing keys
  // keep the default, unknown keys are ignored. Not JSON, not an object, or a value of the
  // wrong kind (text for a number, a fraction for a whole number) is an error naming the
  // field. RemoveNegatives is not applied here.
  static std::variant<AdSettingsDocument, std::string> Parse(std::string_view text);
  nlohmann::ordered_json ToJson() const;

  bool operator==(const AdSettingsDocument&) const = default;
};

}  // namespace Vantora
