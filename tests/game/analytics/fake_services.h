#pragma once
// Fakes of the analytics and remote-configuration services. Their state is shared with the
// test, so it outlives the manager that owns the service. Completions are delivered from a
// separate thread, as the real services do.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config.h"

namespace analytics_test {

struct SentEvent {
  std::string name;
  std::vector<services::EventParameter> parameters;
  bool operator==(const SentEvent&) const = default;
};

// Runs `work` on a thread of its own and waits for it, so the callback really leaves the main
// thread while the test stays deterministic.
template <typename F>
void OnWorker(F&& work) {
  std::thread worker(std::forward<F>(work));
  worker.join();
}

class FakeAnalytics final : public services::IAnalytics {
 public:
  struct State {
    std::vector<DependencyCallback> checks;
    std::vector<SentEvent> sent;
    // Completes every check asked for so far from a worker thread.
    void Complete(services::DependencyStatus status) {
      OnWorker([&] {
        for (auto& done : checks) done(status);
      });
    }
  };

  std::shared_ptr<State> state = std::make_shared<State>();

  void CheckDependencies(DependencyCallback done) override {
    state->checks.push_back(std::move(done));
  }
  using IAnalytics::LogEvent;
  void LogEvent(std::string_view name, std::vector<services::EventParameter> parameters) override {
    state->sent.push_back({std::string(name), std::move(parameters)});
  }
};

class FakeRemoteConfig final : public services::IRemoteConfig {
 public:
  struct State {
    std::vector<std::map<std::string, std::string>> defaultsSet;
    std::vector<FetchCallback> fetches;
    std::map<std::string, std::string> server;  // activated by a completed fetch
    std::map<std::string, std::string> active;
    void Complete(services::FetchResult result) {
      if (result.ok()) active = server;
      OnWorker([&] {
        for (auto& done : fetches) done(result);
      });
    }
  };

  std::shared_ptr<State> state = std::make_shared<State>();

  void SetDefaults(std::map<std::string, std::string> defaults) override {
    state->defaultsSet.push_back(std::move(defaults));
  }
  void FetchAndActivate(FetchCallback done) override { state->fetches.push_back(std::move(done)); }
  std::string GetString(std::string_view key) const override {
    const std::string k(key);
    if (auto it = state->active.find(k); it != state->active.end()) return it->second;
    if (!state->defaultsSet.empty()) {
      const auto& defaults = state->defaultsSet.back();
      if (auto it = defaults.find(k); it != defaults.end()) return it->second;
    }
    return {};
  }
};

}  // namespace analytics_test
