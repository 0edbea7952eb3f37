#pragma once
// The game's view of the analytics service: a dependency check at start and events with
// string parameters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// Outcome of the start-up check; everything but Available leaves analytics off for the run.
enum class DependencyStatus {
  Available,
  UnavailableMissing,     // the local event log could not be opened or created
  UnavailableInvalid,     // the collector address is not an http(s) address
  UnavailablePermission,  // the data directory is not writable
  UnavailableOther,
  SwitchedOff  // off on purpose for this run (a tool without a data directory): no fault
};

std::string_view DependencyStatusName(DependencyStatus status);

struct EventParameter {
  std::string name;
  std::string value;

  bool operator==(const EventParameter&) const = default;
};

class IAnalytics {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~IAnalytics() = default;

  // Completes on a worker thread, as the phone SDKs do; the caller hands the result over to
  // its main loop itself.
  virtual void CheckDependencies(DependencyCallback done) = 0;

  // Sends the event at once (no readiness gate here; the game's manager keeps its own
  // queue). Parameters keep their order. An event over the limits is logged and dropped.
  virtual void LogEvent(std::string_view name, std::vector<EventParameter> parameters) = 0;

  void LogEvent(std::string_view name, std::string parameter_name, std::string parameter_value) {
    LogEvent(name, {EventParameter{std::move(parameter_name), std::move(parameter_value)}});
  }
};

}  // namespace services
