#include "game/AdsManager/ad_scene_settings.h"

#include <variant>

#include "engine/core/log.h"
#include "game/AdsManager/ads_manager.h"
#include "game/analytics/service_settings.h"

namespace Vantora {

AdsLaunchOptions& AdsLaunchOptions::Current() {
  static AdsLaunchOptions options;
  return options;
}

void ApplyAppAdSettings(AdsManager& ads, const AdsLaunchOptions& options,
                        services::DesktopConsentService::FormPresenter presenter) {
  // The players are children: every request and the consent service say so.
  ads.m_tagForChildDirectedTreatment = true;
  // A desktop build never serves live ads: the networks' test units only.
  ads.m_testAds = true;
  // The formats the game shows: the banner of the basic-programming screens, interstitials
  // at level ends, the rewarded ad of the locked-level popup.
  ads.m_useBanner = true;
  ads.m_useInterstitial = true;
  ads.m_useRewarded = true;
  // Nothing in the game offers a rewarded interstitial, and an ad at launch is not for a
  // children's game.
  ads.m_useRewardedInterstitial = false;
  ads.m_useAppOpenAd = false;
  // The on-screen ad log is for developers.
  ads.m_enableDebugger = options.debugPanel;
  // Stalls are watched so a device that stalled can be served differently next time.
  ads.m_detectANR = true;
  // Testing aids stay off in normal use.
  ads.m_avoidNoAdsPhaseForTest = false;
  ads.m_forceDebugRegion = false;
  // Ad-unit ids and the LevelPlay key stay empty: with test ads on, the back-ends use the
  // networks' published test units.

  services::ConsentSettings consent;
  if (!options.consentFile.empty()) {
    auto loaded = services::ConsentSettings::Load(options.consentFile);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      engine::log::Error(*error + " (the consent service keeps its defaults)");
    } else {
      consent = std::get<services::ConsentSettings>(loaded);
    }
  }
  // The grown-up's answer is kept with the rest of the player's data, so it is asked once.
  const std::filesystem::path dataDirectory = ServiceSettings::Current().dataDirectory;
  auto service = std::make_unique<services::DesktopConsentService>(
      consent, dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "consent.json");
  service->SetFormPresenter(std::move(presenter));
  ads.consentService = std::move(service);
}

}  // namespace Vantora
