#pragma once
// The revenue phases a player moves through over the life of the installation, and the
// region the ad network is chosen by.
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantora {

enum class AdPhase : std::int32_t { NO_ADS = 0, HIGH_CPM = 1, MEDIUM_CPM = 2, NORMAL_CPM = 3 };

enum class Region : std::int32_t { RUSSIA = 0, NON_RUSSIA = 1 };

std::string_view ToString(AdPhase phase);
std::string_view ToString(Region region);

class LocationInfo {
 public:
  LocationInfo() = default;
  LocationInfo(std::string countryCode, Region region)
      : _countryCode(std::move(countryCode)), _region(region) {}

  std::string _countryCode;  // as the platform reports it; empty when it names none
  Region _region = Region::NON_RUSSIA;
};

// "RU" exactly is RUSSIA; anything else, lower case and empty included, is not.
Region RegionOfCountry(std::string_view countryCode);

}  // namespace Vantora
