/*
 * Chooses between a desktop service and an offline one by a single test, repeated in each
 * function: whether the settings name a data directory.
 */
#include "game/analytics/desktop_services.h"

#include "engine/core/log.h"
#include "game/analytics/offline_services.h"
#include "services/analytics/desktop_analytics.h"
#include "services/remote_config/desktop_remote_config.h"

std::unique_ptr<services::IAnalytics> MakeDesktopAnalytics(const ServiceSettings& settings) {
  // The directory alone decides: a collector address set without one goes unused.
  if (settings.dataDirectory.empty()) return std::make_unique<OfflineAnalytics>();
  services::AnalyticsOptions options;
  options.data_dir = settings.dataDirectory;
  options.collector_url = settings.collectorUrl;
  return std::make_unique<services::DesktopAnalytics>(std::move(options));
}

std::unique_ptr<services::IRemoteConfig> MakeDesktopRemoteConfig(const ServiceSettings& settings) {
  if (settings.dataDirectory.empty()) {
    // Only a configured source is worth a warning; with none set, nothing is being skipped.
    if (!settings.remoteConfig.empty())
      engine::log::Warningf("Remote configuration '{}' not fetched: no data directory",
                            settings.remoteConfig);
    return std::make_unique<OfflineRemoteConfig>();
  }
  services::RemoteConfigOptions options;
  // May be empty: the source is handed over unchecked.
  options.source = settings.remoteConfig;
  options.data_dir = settings.dataDirectory;
  return std::make_unique<services::DesktopRemoteConfig>(std::move(options));
}
