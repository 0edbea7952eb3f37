#include "services/analytics/event_uploader.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/net/http_client.h"

namespace services {
namespace {

std::string IsoTime(std::int64_t time_ms) {
  const std::chrono::sys_time<std::chrono::milliseconds> t{std::chrono::milliseconds(time_ms)};
  const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", seconds, (t - seconds).count());
}

}  // namespace

std::chrono::milliseconds RetryPolicy::DelayBeforeRetry(int retry) const {
  auto delay = initial_delay;
  for (int i = 1; i < retry && delay < max_delay; ++i) delay *= 2;
  return std::min(delay, max_delay);
}

std::string BatchToJson(const std::vector<StoredEvent>& batch) {
  nlohmann::json events = nlohmann::json::array();
  for (const auto& e : batch) {
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : e.parameters) params.push_back({{"name", p.name}, {"value", p.value}});
    events.push_back({{"id", e.id},
                      {"seq", e.seq},
                      {"time_ms", e.time_ms},
                      {"time", IsoTime(e.time_ms)},
                      {"name", e.name},
                      {"params", std::move(params)}});
  }
  return nlohmann::json{{"events", std::move(events)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

EventUploader::EventUploader(EventLog& log, std::string collector_url, RetryPolicy retry,
                             std::size_t batch_size, std::chrono::milliseconds request_timeout,
                             Sleep sleep)
    : log_(log),
      url_(std::move(collector_url)),
      retry_(retry),
      batch_size_(std::max<std::size_t>(batch_size, 1)),
      timeout_(request_timeout),
      sleep_(std::move(sleep)) {}

UploadResult EventUploader::DeliverPending(const std::atomic<bool>& stop) {
  UploadResult result;
  while (!stop.load()) {
    const auto batch = log_.Pending(batch_size_);
    if (batch.empty()) {
      result.ok = true;
      return result;
    }
    net::HttpRequest request;
    request.url = url_;
    request.method = "POST";
    request.body = BatchToJson(batch);
    request.headers = {"Content-Type: application/json"};
    request.timeout = timeout_;
    request.cancel = &stop;

    bool accepted = false;
    for (int attempt = 1; attempt <= std::max(retry_.max_attempts, 1) && !stop.load(); ++attempt) {
      if (attempt > 1) {
        sleep_(retry_.DelayBeforeRetry(attempt - 1));
        if (stop.load()) break;
      }
      const auto response = net::Perform(request);
      if (response.ok()) {
        accepted = true;
        break;
      }
      result.error = response.outcome == net::HttpOutcome::Completed
                         ? fmt::format("collector {} answered HTTP {}", url_, response.status)
                         : response.error;
      engine::log::Warningf("Analytics: upload attempt {} of {} events failed: {}", attempt,
                            batch.size(), result.error);
    }
    if (!accepted) break;

    std::vector<std::string> ids;
    ids.reserve(batch.size());
    for (const auto& e : batch) ids.push_back(e.id);
    if (!log_.MarkDelivered(ids)) {
      // The collector has them; resending later is harmless because it de-duplicates by id.
      result.error = "could not mark delivered events in the log";
      break;
    }
    result.delivered += batch.size();
  }
  if (stop.load() && result.error.empty()) result.error = "stopped";
  return result;
}

}  // namespace services
