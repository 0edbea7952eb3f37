#pragma once
// Watches the main loop from a thread of its own. The loop beats once per frame; a loop that
// beats no heartbeat for longer than the threshold (real time) has stalled, and the stall is
// reported, on the watchdog's thread, once the loop beats again. While suspended (window
// minimised, app in the background) nothing is watched.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace services {

class StallWatchdog {
 public:
  using Clock = std::chrono::steady_clock;
  // `info` says how long the loop stalled.
  using StallReport = std::function<void(const std::string& info)>;

  StallWatchdog(std::chrono::milliseconds threshold, StallReport report);
  ~StallWatchdog();
  StallWatchdog(const StallWatchdog&) = delete;
  StallWatchdog& operator=(const StallWatchdog&) = delete;

  // Begins watching (again harmless).
  void Start();
  void Beat();
  void SetSuspended(bool suspended);
  // Blocks the calling thread (the main loop) until the watchdog has noticed the stall, or
  // for a generous limit when it is not watching.
  void ForceStall();

  std::chrono::milliseconds threshold() const { return threshold_; }

 private:
  void Run();

  const std::chrono::milliseconds threshold_;
  StallReport report_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable stallSeen_;
  std::thread thread_;
  bool running_ = false;
  bool stopping_ = false;
  bool suspended_ = false;
  bool stalled_ = false;  // no beat for longer than the threshold
  bool resumed_ = false;  // the loop beat again after a stall; report pending
  Clock::time_point lastBeat_;
  Clock::time_point stallEnd_;
};

}  // namespace services
