/*
 * Hands the launch options to the services that use them. The preference store is opened first,
 * because the commit log is set on that store. Most empty options leave the current setting alone,
 * but the ads debug panel and consent file are overwritten on each call.
 */
#include "app/src/startup.h"

#include "engine/device/desktop_device_info.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/ad_scene_settings.h"
#include "game/analytics/service_settings.h"

namespace app {

void ApplyOptions(const AppOptions& options, engine::DesktopDeviceInfo& device) {
  engine::PlayerPrefs::Open(options.dataDir);
  if (!options.commitLog.empty()) engine::PlayerPrefs::Store().SetCommitLog(options.commitLog);
  if (!options.remoteConfig.empty()) ServiceSettings::OverrideRemoteConfig(options.remoteConfig);
  if (!options.collector.empty()) ServiceSettings::OverrideCollector(options.collector);
  auto& ads = Vantora::AdsLaunchOptions::Current();
  ads.debugPanel = options.adsDebug;
  ads.consentFile = options.consent;
  if (!options.country.empty()) device.SetCountryOverride(options.country);
  if (!options.language.empty()) device.SetSystemLanguageOverride(options.language);
}

}  // namespace app
