/*
 * DeliverPending reads the oldest pending rows from the log, turns them into a JSON body and hands
 * it to Send, which posts it and retries. Rows are marked in the log only after Send returns true,
 * and that mark makes the next read return newer rows, so the loop needs no cursor. No progress is
 * kept in the uploader between calls: rows left unmarked by a broken-off round are read again by
 * the next one.
 */
#include "services/analytics/event_uploader.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/net/http_client.h"

namespace services {
namespace {

// Rounds down, not towards zero, so the millisecond part stays within 0 to 999 even before 1970:
// 1500 gives 1970-01-01T00:00:01.500Z and -1 gives 1969-12-31T23:59:59.999Z.
std::string IsoTime(std::int64_t time_ms) {
  const std::chrono::sys_time<std::chrono::milliseconds> t{std::chrono::milliseconds(time_ms)};
  const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", seconds, (t - seconds).count());
}

}  // namespace

// With the default policy, retries 1 to 5 wait 1, 2, 4, 8 and 16 s; retry 6 doubles to 32 s and is
// cut to 30 s. Doubling ends at the cap, however large `retry` is.
std::chrono::milliseconds RetryPolicy::DelayBeforeRetry(int retry) const {
  auto delay = initial_delay;
  for (int i = 1; i < retry && delay < max_delay; ++i) delay *= 2;
  return std::min(delay, max_delay);
}

std::string BatchToJson(const std::vector<StoredEvent>& batch) {
  nlohmann::json events = nlohmann::json::array();
  for (const auto& e : batch) {
    // Created as an array so that an event without parameters is sent with [] and not null.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : e.parameters) params.push_back({{"name", p.name}, {"value", p.value}});
    events.push_back({{"id", e.id},
                      {"seq", e.seq},
                      {"time_ms", e.time_ms},
                      {"time", IsoTime(e.time_ms)},
                      {"name", e.name},
                      {"params", std::move(params)}});
  }
  // Invalid UTF-8 in a name or value is replaced; the default handler would throw, and one bad
  // event would block its batch.
  return nlohmann::json{{"events", std::move(events)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// `log` is kept by reference and must outlive the uploader. A batch size of 0 is raised to 1,
// because a read limited to no rows would look like an empty log.
EventUploader::EventUploader(EventLog& log, std::string collector_url, RetryPolicy retry,
                             std::size_t batch_size, std::chrono::milliseconds request_timeout,
                             Sleep sleep)
    : log_(log),
      url_(std::move(collector_url)),
      retry_(retry),
      batch_size_(std::max<std::size_t>(batch_size, 1)),
      timeout_(request_timeout),
      sleep_(std::move(sleep)) {}

bool EventUploader::Send(const std::string& body, std::size_t count, const std::atomic<bool>& stop,
                         UploadResult& result) {
  net::HttpRequest request;
  request.url = url_;
  request.method = "POST";
  request.body = body;
  request.headers = {"Content-Type: application/json"};
  request.timeout = timeout_;
  // The same flag that ends the loop also cancels a transfer in progress.
  request.cancel = &stop;
  // A policy with 0 or fewer attempts still gets one.
  for (int attempt = 1; attempt <= std::max(retry_.max_attempts, 1) && !stop.load(); ++attempt) {
    if (attempt > 1) {
      sleep_(retry_.DelayBeforeRetry(attempt - 1));
      // `stop` may have been set during the wait; checking again here avoids one more post.
      if (stop.load()) break;
    }
    const auto response = net::Perform(request);
    if (response.ok()) return true;
    // A completed exchange has a status to report; otherwise the transport's own error text is
    // used.
    result.error = response.outcome == net::HttpOutcome::Completed
                       ? fmt::format("collector {} answered HTTP {}", url_, response.status)
                       : response.error;
    engine::log::Warningf("Analytics: upload attempt {} of {} events failed: {}", attempt, count,
                          result.error);
  }
  return false;
}

UploadResult EventUploader::DeliverPending(const std::atomic<bool>& stop) {
  UploadResult result;
  // Events first, then the ad revenue records, each in batches of their own.
  bool eventsDone = false;
  while (!stop.load()) {
    // With a batch size of 100 and 250 pending events, the reads give 100, 100, 50 and then none,
    // which switches the loop to ad revenue. Events appended after that switch wait for the next
    // call.
    if (!eventsDone) {
      const auto batch = log_.Pending(batch_size_);
      if (batch.empty()) {
        eventsDone = true;
        continue;
      }
      if (!Send(BatchToJson(batch), batch.size(), stop, result)) break;
      std::vector<std::string> ids;
      ids.reserve(batch.size());
      for (const auto& e : batch) ids.push_back(e.id);
      if (!log_.MarkDelivered(ids)) {
        // The collector has them; resending later is harmless because it de-duplicates by id.
        result.error = "could not mark delivered events in the log";
        break;
      }
      result.delivered += batch.size();
      continue;
    }
    const auto revenue = log_.PendingAdRevenue(batch_size_);
    if (revenue.empty()) {
      // The only place `ok` becomes true: both reads have come back empty.
      result.ok = true;
      return result;
    }
    if (!Send(AdRevenueBatchToJson(revenue), revenue.size(), stop, result)) break;
    std::vector<std::string> ids;
    for (const auto& r : revenue) ids.push_back(r.id);
    if (!log_.MarkAdRevenueDelivered(ids)) {
      result.error = "could not mark delivered ad revenue in the log";
      break;
    }
    result.deliveredAdRevenue += revenue.size();
  }
  // A failure already recorded is more telling than "stopped", so it is kept.
  if (stop.load() && result.error.empty()) result.error = "stopped";
  return result;
}

std::string AdRevenueBatchToJson(const std::vector<StoredAdRevenue>& batch) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& r : batch) {
    nlohmann::json item = {{"id", r.id},
                           {"seq", r.seq},
                           {"time_ms", r.time_ms},
                           {"time", IsoTime(r.time_ms)},
                           {"platform", r.record.platform},
                           {"currency", r.record.currency},
                           {"revenue", r.record.revenue}};
    // Pointers avoid copying the texts. A field that was never set is left out of the object,
    // while one set to an empty text is still sent.
    const std::pair<const char*, const std::optional<std::string>*> optional[] = {
        {"ad_unit_id", &r.record.adUnitId},          {"ad_unit_name", &r.record.adUnitName},
        {"impression_id", &r.record.impressionId},   {"network_name", &r.record.networkName},
        {"placement_name", &r.record.placementName}, {"ad_type", &r.record.adType}};
    for (const auto& [key, value] : optional)
      if (*value) item[key] = **value;
    list.push_back(std::move(item));
  }
  return nlohmann::json{{"events", nlohmann::json::array()}, {"ad_revenue", std::move(list)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace services
