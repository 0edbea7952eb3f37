#pragma once
// The AdMob ad-unit ids the scene sets: banners and interstitials have one unit per revenue
// phase, the other formats one each.
#include <string>

namespace Vantora {

struct PhasesAdId {
  std::string m_highCPM;
  std::string m_mediumCPM;
  std::string m_normalCPM;
  bool operator==(const PhasesAdId&) const = default;
};

struct PlacementIds {
  PhasesAdId m_banner;
  PhasesAdId m_interstitial;
  std::string m_rewarded;
  std::string m_rewardedInterstitial;
  std::string m_appOpenAd;
};

}  // namespace Vantora
