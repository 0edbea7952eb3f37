/*
 * Implements both service interfaces without a server or a data directory, so callers need no
 * special case when the services are off.
 */
#include "game/analytics/offline_services.h"

#include "engine/core/log.h"

void OfflineAnalytics::CheckDependencies(DependencyCallback done) {
  // The callback runs inside this call, on the caller's own thread.
  if (done) done(services::DependencyStatus::SwitchedOff);
}

void OfflineAnalytics::LogEvent(std::string_view name,
                                std::vector<services::EventParameter> /*parameters*/) {
  engine::log::Debug(
      fmt::format("Analytics: event '{}' not sent: analytics is switched off", name));
}

void OfflineRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
  // Copied as a range because the two map types differ in their comparator.
  defaults_ = {defaults.begin(), defaults.end()};
}

void OfflineRemoteConfig::FetchAndActivate(FetchCallback done) {
  if (done) done(services::FetchResult{services::FetchStatus::Completed, {}});
}

std::string OfflineRemoteConfig::GetString(std::string_view key) const {
  // The transparent comparator lets the view be looked up without building a string.
  auto it = defaults_.find(key);
  return it == defaults_.end() ? std::string() : it->second;
}
