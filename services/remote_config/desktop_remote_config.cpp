/*
 * Answers string lookups from the activated values, then the defaults, and refreshes the activated
 * ones on a single worker thread. FetchAndActivate queues a callback with the current generation;
 * Run takes tasks in order, Fetch reads and parses the source, activates the values and saves them
 * to the cache, and the callback gets the result on the worker. mutex_ guards the maps, queue,
 * timeout and generation, and is released during source reads, cache saves and callbacks. Cancel
 * and the destructor raise generation_, which makes earlier tasks stale.
 */
#include "services/remote_config/desktop_remote_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "services/net/http_client.h"
#include "services/remote_config/config_cache.h"
#include "services/remote_config/remote_values.h"

namespace services {
namespace {

bool HasSchemeNoCase(std::string_view text, std::string_view scheme) {
  return text.size() >= scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), text.begin(), [](char a, char b) {
           // Only `text` is lowered, so `scheme` must be passed in lower case.
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

// The path a file: source names, or nothing when it is not a local file address.
std::optional<std::filesystem::path> LocalPathOf(std::string_view source) {
  if (!HasSchemeNoCase(source, "file:")) return std::nullopt;
  std::string_view rest = source.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    if (!rest.starts_with("/")) return std::nullopt;  // another host's file
  }
  if (rest.empty()) return std::nullopt;
  return std::filesystem::path(std::string(rest));
}

FetchResult Faulted(std::string reason) {
  return {FetchStatus::Faulted, std::move(reason)};
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigOptions options)
    : source_(std::move(options.source)),
      cache_file_(options.data_dir / kRemoteConfigCacheFile),
      timeout_(options.timeout) {
  if (auto cached = LoadConfigCache(cache_file_)) active_ = std::move(*cached);
  worker_ = std::thread([this] { Run(); });
}

// Queued tasks are not dropped: the raised generation makes the worker answer each as Cancelled
// before it exits. join waits for those callbacks, so the object must not be destroyed from inside
// one.
DesktopRemoteConfig::~DesktopRemoteConfig() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    ++generation_;
    abort_transfer_ = true;
  }
  cv_.notify_all();
  worker_.join();
}

void DesktopRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
  std::lock_guard lock(mutex_);
  defaults_ = std::move(defaults);
}

void DesktopRemoteConfig::FetchAndActivate(FetchCallback done) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(done), generation_});
  }
  cv_.notify_all();
}

std::string DesktopRemoteConfig::GetString(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const std::string k(key);
  // An activated value wins even when it is empty; a key missing from both maps gives an empty
  // string.
  if (auto it = active_.find(k); it != active_.end()) return it->second;
  if (auto it = defaults_.find(k); it != defaults_.end()) return it->second;
  return {};
}

void DesktopRemoteConfig::SetTimeout(std::chrono::milliseconds timeout) {
  std::lock_guard lock(mutex_);
  timeout_ = timeout;
}

// Reaches the running task and those already queued, not later ones: queued tasks hold 4, this
// raises generation_ to 5, and a fetch requested afterwards holds 5. Stale tasks still get their
// callbacks.
void DesktopRemoteConfig::Cancel() {
  std::lock_guard lock(mutex_);
  ++generation_;
  abort_transfer_ = true;
}

void DesktopRemoteConfig::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping with nothing left to answer
    Task task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    // Unlocked here, so lookups go on during a slow fetch and a callback may call this object's
    // locking methods without deadlock.
    FetchResult result = Fetch(task.generation);
    if (result.status == FetchStatus::Faulted) {
      engine::log::Warningf("RemoteConfig: fetch failed: {}", result.reason);
    }
    if (task.done) task.done(std::move(result));
    lock.lock();
  }
}

FetchResult DesktopRemoteConfig::Fetch(std::uint64_t generation) {
  const FetchResult cancelled{FetchStatus::Cancelled, "fetch cancelled"};
  {
    std::lock_guard lock(mutex_);
    if (generation != generation_) return cancelled;
    abort_transfer_ = false;  // a Cancel from here on aborts this transfer
  }
  if (source_.empty()) {
    engine::log::Info("RemoteConfig: no source configured; defaults and cached values stay");
    return {FetchStatus::Completed, {}};
  }
  std::string text;
  FetchResult fault;
  if (!ReadSource(&text, &fault)) {
    std::lock_guard lock(mutex_);
    // A cancel during the read outranks whatever error the read ended with.
    return generation != generation_ ? cancelled : fault;
  }
  auto parsed = ParseRemoteValues(text, source_);
  if (!parsed.ok) return Faulted(std::move(parsed.error));
  {
    std::lock_guard lock(mutex_);
    // Check and activation share one lock, so a Cancel either comes first and keeps the old values
    // or comes too late to stop them. The whole map is replaced: keys absent from the new document
    // fall back to the defaults.
    if (generation != generation_) return cancelled;
    active_ = parsed.values;
  }
  SaveConfigCache(cache_file_, parsed.values);  // a failure is logged; the values are active
  return {FetchStatus::Completed, {}};
}

bool DesktopRemoteConfig::ReadSource(std::string* text, FetchResult* fault) {
  if (auto path = LocalPathOf(source_)) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec) {
      *fault = Faulted(fmt::format("cannot read {}: {}", path->string(), ec.message()));
      return false;
    }
    if (size > kMaxDocumentBytes) {
      *fault =
          Faulted(fmt::format("{} is larger than {} bytes", path->string(), kMaxDocumentBytes));
      return false;
    }
    std::ifstream in(*path, std::ios::binary);
    text->assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
      *fault = Faulted(fmt::format("cannot read {}", path->string()));
      return false;
    }
    return true;
  }
  if (!net::IsHttpAddress(source_)) {
    *fault = Faulted(
        fmt::format("unsupported configuration source '{}' (use file: or http(s):)", source_));
    return false;
  }
  net::HttpRequest request;
  request.url = source_;
  {
    std::lock_guard lock(mutex_);
    // Copied at the start, so SetTimeout affects the next transfer, not a running one.
    request.timeout = timeout_;
  }
  request.max_bytes = kMaxDocumentBytes;
  request.cancel = &abort_transfer_;
  auto response = net::Perform(request);
  if (response.outcome == net::HttpOutcome::Cancelled) {
    *fault = {FetchStatus::Cancelled, "fetch cancelled"};
    return false;
  }
  if (response.outcome != net::HttpOutcome::Completed) {
    *fault = Faulted(response.error);
    return false;
  }
  // Perform counts an HTTP error answer as completed, so its page must be refused here before it
  // reaches the parser.
  if (response.status < 200 || response.status >= 300) {
    *fault = Faulted(fmt::format("HTTP {} from {}", response.status, source_));
    return false;
  }
  *text = std::move(response.body);
  return true;
}

}  // namespace services
