#pragma once
// The desktop analytics and remote-configuration services made from the service settings.
// Without a data directory (the preference store lives in memory, as in tests) nothing of
// the player's may be written: analytics reports itself unavailable and the remote
// configuration keeps its values in memory only.
#include <memory>

#include "game/analytics/service_settings.h"
#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config.h"

std::unique_ptr<services::IAnalytics> MakeDesktopAnalytics(const ServiceSettings& settings);
std::unique_ptr<services::IRemoteConfig> MakeDesktopRemoteConfig(const ServiceSettings& settings);
