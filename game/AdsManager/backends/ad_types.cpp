/*
 * Maps the ad enums to fixed upper-case names, one switch per enum. The returned views point at
 * string literals, so they stay valid for the whole run and callers need not copy them.
 */
#include "game/AdsManager/backends/ad_types.h"

namespace Vantora {

std::string_view ToString(AdNetwork network) {
  switch (network) {
    case AdNetwork::ADMOB:
      return "ADMOB";
    case AdNetwork::LEVELPLAY:
      return "LEVELPLAY";
  }
  // Reached only by a value outside the enumerators, such as 2 cast to AdNetwork. With no default
  // label, compilers can warn about an unhandled new enumerator.
  return "UNKNOWN";
}

std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::BANNER:
      return "BANNER";
    case AdFormat::INTERSTITIAL:
      return "INTERSTITIAL";
    case AdFormat::REWARDED:
      return "REWARDED";
    case AdFormat::REWARDED_INTERSTITIAL:
      return "REWARDED_INTERSTITIAL";
    case AdFormat::APP_OPEN_AD:
      return "APP_OPEN_AD";
  }
  return "UNKNOWN";
}

std::string_view ToString(AdLogContext context) {
  switch (context) {
    case AdLogContext::GENERAL:
      return "GENERAL";
    case AdLogContext::BANNER:
      return "BANNER";
    case AdLogContext::INTERSTITIAL:
      return "INTERSTITIAL";
    case AdLogContext::REWARDED:
      return "REWARDED";
    case AdLogContext::REWARDED_INTERSTITIAL:
      return "REWARDED_INTERSTITIAL";
    case AdLogContext::APP_OPEN_AD:
      return "APP_OPEN_AD";
  }
  return "UNKNOWN";
}

}  // namespace Vantora
