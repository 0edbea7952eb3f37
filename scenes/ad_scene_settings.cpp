/*
 * Keeps one program-wide flag and copies it, together with fixed values, into the fields of an ads
 * manager. SetAdsDebugPanel only stores the flag, while ApplyAdSceneSettings reads it once. The
 * flag therefore has to be set before the settings are applied: a later change does not reach a
 * manager until they are applied to it again.
 */
#include "scenes/ad_scene_settings.h"

#include "game/AdsManager/ads_manager.h"

namespace scenes {
namespace {
// Returned by reference, so the same function serves the setter and the reader; false until
// SetAdsDebugPanel has run.
bool& DebugPanel() {
  static bool on = false;
  return on;
}
}  // namespace

void SetAdsDebugPanel(bool on) {
  DebugPanel() = on;
}

void ApplyAdSceneSettings(Vantora::AdsManager& ads) {
  // A copy, not a link to the flag.
  ads.m_enableDebugger = DebugPanel();
  ads.m_testAds = true;
  ads.m_tagForChildDirectedTreatment = true;
  ads.m_useBanner = true;
  ads.m_useInterstitial = true;
  ads.m_useRewarded = true;
  ads.m_useRewardedInterstitial = false;
  ads.m_useAppOpenAd = false;
  ads.m_timeBetweenAdRequests = 5;
  ads.m_appOpenAdFrequency = 2;
  // The console's units of this app; test mode uses the network's published test units.
  const Vantora::PhasesAdId banner{"ca-app-pub-7305948912620417/1001000001",
                                   "ca-app-pub-7305948912620417/1001000002",
                                   "ca-app-pub-7305948912620417/1001000003"};
  const Vantora::PhasesAdId interstitial{"ca-app-pub-7305948912620417/2002000001",
                                         "ca-app-pub-7305948912620417/2002000002",
                                         "ca-app-pub-7305948912620417/2002000003"};
  ads.m_admobIdsAndroid = {banner, interstitial, "ca-app-pub-7305948912620417/3003000001",
                           "ca-app-pub-7305948912620417/4004000001",
                           "ca-app-pub-7305948912620417/5005000001"};
  ads.m_androidLevelPlayAppKey = "pasito-desktop-app";
  ads.m_admobBannerPosition = Vantora::AdmobAdsSystem::BannerPosition::Bottom;
  ads.m_admobBannerSize = Vantora::AdmobAdsSystem::BannerSize::ADAPTIVE;
}

}  // namespace scenes
