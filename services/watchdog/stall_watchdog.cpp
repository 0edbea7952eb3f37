/*
 * Times the gap between main-loop beats on a second thread. Run polls and marks a stall once the
 * gap passes the threshold; the next Beat ends it and leaves the report to Run. The flags and
 * times are shared under one mutex.
 */
#include "services/watchdog/stall_watchdog.h"

#include <algorithm>
#include <cstdio>

namespace services {

StallWatchdog::StallWatchdog(std::chrono::milliseconds threshold, StallReport report)
    : threshold_(std::max(threshold, std::chrono::milliseconds(1))), report_(std::move(report)) {}

StallWatchdog::~StallWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  stallSeen_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void StallWatchdog::Start() {
  std::lock_guard lock(mutex_);
  if (running_) return;
  running_ = true;
  lastBeat_ = Clock::now();
  thread_ = std::thread([this] { Run(); });
}

void StallWatchdog::Beat() {
  bool wasStalled = false;
  {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    if (stalled_) {
      stalled_ = false;
      resumed_ = true;
      stallEnd_ = now;
      wasStalled = true;
    } else {
      lastBeat_ = now;
    }
  }
  if (wasStalled) wake_.notify_all();
}

void StallWatchdog::SetSuspended(bool suspended) {
  std::lock_guard lock(mutex_);
  suspended_ = suspended;
  stalled_ = false;  // a stall that ran into a minimise is not one
  lastBeat_ = Clock::now();
}

void StallWatchdog::ForceStall() {
  std::unique_lock lock(mutex_);
  // A threshold of 1000 ms gives a limit of 6 s.
  const auto limit = threshold_ * 4 + std::chrono::seconds(2);
  if (!running_ || suspended_) return;
  stallSeen_.wait_for(lock, limit, [this] { return stalled_ || stopping_; });
}

void StallWatchdog::Run() {
  // A quarter of the threshold within 1 to 250 ms: 100 ms polls every 25 ms, 2000 ms every 250 ms.
  const auto poll =
      std::clamp(threshold_ / 4, std::chrono::milliseconds(1), std::chrono::milliseconds(250));
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, poll);
    if (stopping_) break;
    if (resumed_) {
      resumed_ = false;
      const double seconds = std::chrono::duration<double>(stallEnd_ - lastBeat_).count();
      lastBeat_ = stallEnd_;
      char info[96];
      std::snprintf(info, sizeof info, "the main loop stalled for %.2f s (limit %.2f s)", seconds,
                    std::chrono::duration<double>(threshold_).count());
      // The callback runs unlocked, so it may call Beat itself and the main loop is not held up by
      // a slow report.
      lock.unlock();
      report_(info);
      lock.lock();
      // Back to the loop test, since a stop notified during the report woke nobody here.
      continue;
    }
    if (!suspended_ && !stalled_ && Clock::now() - lastBeat_ > threshold_) {
      stalled_ = true;
      stallSeen_.notify_all();
    }
  }
}

}  // namespace services
