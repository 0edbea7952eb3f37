#pragma once
// The desktop analytics service: every event goes to the local event log in the data
// directory and, when a collector address is set, on to the collector from a worker thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/analytics/analytics.h"
#include "services/analytics/event_log.h"
#include "services/analytics/event_uploader.h"

namespace services {

struct AnalyticsOptions {
  std::filesystem::path data_dir;  // holds events.sqlite
  std::string collector_url;       // empty: events stay in the local log only
  RetryPolicy retry;
  std::size_t batch_size = 50;
  std::chrono::milliseconds request_timeout{10000};
  // After a round that could not deliver everything, the next round starts this much later
  // (or at the next event or Flush, whichever comes first).
  std::chrono::milliseconds idle_retry{60000};
  // Waits between retries; empty: a wait the service's shutdown interrupts. Tests pass one
  // that only records the delays.
  std::function<void(std::chrono::milliseconds)> sleep;
  // Time stamp of each event; empty: the system clock.
  std::function<std::chrono::system_clock::time_point()> now;
};

class DesktopAnalytics final : public IAnalytics {
 public:
  explicit DesktopAnalytics(AnalyticsOptions options);
  // Stops the worker; events not yet accepted stay in the log for the next start.
  ~DesktopAnalytics() override;
  DesktopAnalytics(const DesktopAnalytics&) = delete;
  DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

  void CheckDependencies(DependencyCallback done) override;
  using IAnalytics::LogEvent;
  void LogEvent(std::string_view name, std::vector<EventParameter> parameters) override;

  // Asks the worker for a delivery round now; the future holds its result. Without a
  // collector the result says so at once.
  std::future<UploadResult> Flush();

  // The local log (nullptr when it could not be opened).
  const EventLog* event_log() const { return log_.get(); }

 private:
  void Run();
  void InterruptibleSleep(std::chrono::milliseconds delay);

  AnalyticsOptions options_;
  DependencyStatus status_ = DependencyStatus::Available;
  std::unique_ptr<EventLog> log_;
  std::unique_ptr<EventUploader> uploader_;

  std::mutex mutex_;
  std::condition_variable cv_;
  std::atomic<bool> stop_{false};
  bool wake_ = false;
  std::vector<DependencyCallback> checks_;
  std::vector<std::promise<UploadResult>> flushes_;
  std::thread worker_;
};

}  // namespace services
