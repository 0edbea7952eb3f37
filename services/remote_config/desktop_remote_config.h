#pragma once
// The desktop remote configuration: values fetched from a file: path or an http(s): address
// on a worker thread, the last activated values cached in the data directory.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "services/remote_config/remote_config.h"

namespace services {

struct RemoteConfigOptions {
  // "file:/abs/path.json", "file:///abs/path.json", "file:relative.json", "http(s)://...".
  // Empty: there is no server; a fetch completes at once and the active values stay.
  std::string source;
  std::filesystem::path data_dir;  // holds remote_config.json
  std::chrono::milliseconds timeout{10000};
};

class DesktopRemoteConfig final : public IRemoteConfig {
 public:
  static constexpr std::size_t kMaxDocumentBytes = 1 << 20;

  // Loads the cached values of the previous run as the active ones.
  explicit DesktopRemoteConfig(RemoteConfigOptions options);
  // Cancels the fetch in flight and the queued ones (their callbacks get Cancelled).
  ~DesktopRemoteConfig() override;
  DesktopRemoteConfig(const DesktopRemoteConfig&) = delete;
  DesktopRemoteConfig& operator=(const DesktopRemoteConfig&) = delete;

  void SetDefaults(std::map<std::string, std::string> defaults) override;
  void FetchAndActivate(FetchCallback done) override;
  std::string GetString(std::string_view key) const override;

  void SetTimeout(std::chrono::milliseconds timeout);
  // Ends the fetch in flight and the queued ones with Cancelled; nothing is activated.
  void Cancel();

 private:
  struct Task {
    FetchCallback done;
    std::uint64_t generation;
  };

  void Run();
  FetchResult Fetch(std::uint64_t generation);
  // The document's text, or a fault.
  bool ReadSource(std::string* text, FetchResult* fault);

  const std::string source_;
  const std::filesystem::path cache_file_;

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> active_;
  std::chrono::milliseconds timeout_;
  std::deque<Task> queue_;
  std::uint64_t generation_ = 0;  // bumped by Cancel: older tasks are cancelled
  std::atomic<bool> abort_transfer_{false};
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace services
