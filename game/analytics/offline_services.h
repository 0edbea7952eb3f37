#pragma once
// Stand-ins used when the services have no data directory: analytics that is never ready and
// a remote configuration that holds only its defaults.
#include <map>
#include <string>

#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config.h"

class OfflineAnalytics final : public services::IAnalytics {
 public:
  void CheckDependencies(DependencyCallback done) override;
  using IAnalytics::LogEvent;
  void LogEvent(std::string_view name, std::vector<services::EventParameter> parameters) override;
};

class OfflineRemoteConfig final : public services::IRemoteConfig {
 public:
  void SetDefaults(std::map<std::string, std::string> defaults) override;
  // Completes at once: there is no server to ask.
  void FetchAndActivate(FetchCallback done) override;
  std::string GetString(std::string_view key) const override;

 private:
  std::map<std::string, std::string, std::less<>> defaults_;
};
