/*
 * Stores events on the caller's thread and leaves delivery to one worker. LogEvent checks the
 * limits, appends to the log and wakes the worker; CheckDependencies and Flush queue a callback or
 * promise for it. The queues and wake_ are guarded by mutex_, while status_, log_ and uploader_
 * are fixed before the worker starts and are read without it.
 */
#include "services/analytics/desktop_analytics.h"

#include <unistd.h>

#include "engine/core/log.h"
#include "services/analytics/event_limits.h"
#include "services/net/http_client.h"

namespace services {
namespace {

DependencyStatus StatusWithoutLog(const std::filesystem::path& dir) {
  // Tells a directory that exists but refuses writing from other failures, such as a path that
  // could not be created.
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) != 0) {
    return DependencyStatus::UnavailablePermission;
  }
  return DependencyStatus::UnavailableMissing;
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(AnalyticsOptions options) : options_(std::move(options)) {
  if (!options_.now) options_.now = [] { return std::chrono::system_clock::now(); };
  log_ = EventLog::Open(options_.data_dir);
  if (!log_) {
    status_ = StatusWithoutLog(options_.data_dir);
  } else if (!options_.collector_url.empty()) {
    if (!net::IsHttpAddress(options_.collector_url)) {
      engine::log::Errorf("Analytics: collector address '{}' is not http(s); events stay local",
                          options_.collector_url);
      status_ = DependencyStatus::UnavailableInvalid;
    } else {
      auto sleep = options_.sleep;
      if (!sleep) sleep = [this](std::chrono::milliseconds d) { InterruptibleSleep(d); };
      uploader_ = std::make_unique<EventUploader>(*log_, options_.collector_url, options_.retry,
                                                  options_.batch_size, options_.request_timeout,
                                                  std::move(sleep));
      wake_ = true;  // what an earlier run could not deliver goes out first
    }
  }
  // Started last, since Run reads the members set above without a lock.
  worker_ = std::thread([this] { Run(); });
}

DesktopAnalytics::~DesktopAnalytics() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so the worker cannot miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  cv_.notify_all();
  worker_.join();
}

void DesktopAnalytics::CheckDependencies(DependencyCallback done) {
  {
    std::lock_guard lock(mutex_);
    checks_.push_back(std::move(done));
  }
  cv_.notify_all();
}

void DesktopAnalytics::LogEvent(std::string_view name, std::vector<EventParameter> parameters) {
  if (auto reason = CheckEventLimits(name, parameters)) {
    engine::log::Errorf("Analytics: event '{}' not sent: {}", name, *reason);
    return;
  }
  if (!log_) {
    engine::log::Errorf("Analytics: event '{}' not sent: the event log is unavailable", name);
    return;
  }
  const auto time_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(options_.now().time_since_epoch())
          .count();
  if (!log_->Append(time_ms, name, parameters)) return;  // logged by the log
  if (uploader_) {
    {
      std::lock_guard lock(mutex_);
      wake_ = true;
    }
    cv_.notify_all();
  }
}

std::future<UploadResult> DesktopAnalytics::Flush() {
  std::promise<UploadResult> promise;
  auto future = promise.get_future();
  if (!uploader_) {
    promise.set_value(UploadResult{false, 0, "no collector configured"});
    return future;
  }
  {
    std::lock_guard lock(mutex_);
    flushes_.push_back(std::move(promise));
  }
  cv_.notify_all();
  return future;
}

void DesktopAnalytics::InterruptibleSleep(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  // Only shutdown ends this wait early; a new event notifies the same condition variable but
  // leaves the back-off running.
  cv_.wait_for(lock, delay, [this] { return stop_.load(); });
}

void DesktopAnalytics::Run() {
  bool retry_later = false;
  std::unique_lock lock(mutex_);
  while (true) {
    const auto ready = [this] {
      return stop_.load() || wake_ || !checks_.empty() || !flushes_.empty();
    };
    if (retry_later) {
      // After a failed round the wait is limited, and its timeout counts as a reason to upload
      // even with no new event.
      cv_.wait_for(lock, options_.idle_retry, ready);
    } else {
      cv_.wait(lock, ready);
    }
    // Takes the queues over under the lock, so requests arriving during the round wait for the
    // next one.
    auto checks = std::move(checks_);
    checks_.clear();
    auto flushes = std::move(flushes_);
    flushes_.clear();
    const bool upload = uploader_ && (wake_ || !flushes.empty() || retry_later);
    wake_ = false;
    const bool stopping = stop_.load();
    // Callbacks may call back into this object, and the default sleep inside DeliverPending locks
    // mutex_, so it must be free here.
    lock.unlock();

    for (auto& done : checks) {
      if (done) done(status_);
    }
    UploadResult result{false, 0, "stopped"};
    if (upload && !stopping) {
      result = uploader_->DeliverPending(stop_);
      retry_later = !result.ok;
    }
    for (auto& p : flushes) p.set_value(result);

    lock.lock();
    if (stopping) break;
  }
  // Flushes queued during the last round still get a result, rather than a broken promise.
  for (auto& p : flushes_) p.set_value(UploadResult{false, 0, "stopped"});
  flushes_.clear();
}

}  // namespace services
