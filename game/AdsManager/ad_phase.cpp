/*
 * Gives the ad phases and regions printable names and derives a region from a country code.
 */
#include "game/AdsManager/ad_phase.h"

namespace Vantora {

std::string_view ToString(AdPhase phase) {
  switch (phase) {
    case AdPhase::NO_ADS:
      return "NO_ADS";
    case AdPhase::HIGH_CPM:
      return "HIGH_CPM";
    case AdPhase::MEDIUM_CPM:
      return "MEDIUM_CPM";
    case AdPhase::NORMAL_CPM:
      return "NORMAL_CPM";
  }
  // Reached only by a value outside the four enumerators, such as an integer 7 cast to AdPhase.
  return "UNKNOWN";
}

std::string_view ToString(Region region) {
  return region == Region::RUSSIA ? "RUSSIA" : "NON_RUSSIA";
}

Region RegionOfCountry(std::string_view countryCode) {
  return countryCode == "RU" ? Region::RUSSIA : Region::NON_RUSSIA;
}

}  // namespace Vantora
