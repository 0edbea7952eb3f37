#pragma once
// Holds a server handler until the test lets it go, so a client time-out can be shown
// without the server sleeping on the wall clock.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace services_test {

class BlockingGate {
 public:
  // Called by the handler: announces the request and waits (bounded) for Release.
  void Hold() {
    std::unique_lock lock(mutex_);
    arrived_ = true;
    cv_.notify_all();
    cv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
  }
  bool WaitArrived() {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    cv_.notify_all();
  }
  ~BlockingGate() { Release(); }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool arrived_ = false;
  bool released_ = false;
};

}  // namespace services_test
