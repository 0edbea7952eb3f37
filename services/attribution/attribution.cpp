/*
 * Keeps reported ad revenue in memory and, while a log is open, stores it there too, with one
 * mutex guarding both.
 */
#include "services/attribution/attribution.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "services/analytics/event_log.h"

namespace services::attribution {
namespace {

struct State {
  std::mutex mutex;
  std::unique_ptr<EventLog> log;
  std::vector<AdRevenueRecord> reported;
};

// Built on first use, which the language makes safe when several threads arrive at once.
State& S() {
  static State state;
  return state;
}

}  // namespace

void Attribution::Start(const std::filesystem::path& dataDirectory) {
  std::lock_guard lock(S().mutex);
  // A failed open also leaves `log` null, so reporting goes on in memory only.
  S().log = dataDirectory.empty() ? nullptr : EventLog::Open(dataDirectory);
}

void Attribution::ReportAdRevenue(const AdRevenueData& data) {
  const AdRevenueRecord& r = data.record();
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // Held through the append, so concurrent reports reach the list and the log in the same order.
  std::lock_guard lock(S().mutex);
  S().reported.push_back(r);
  engine::log::Info(
      fmt::format("Attribution: ad revenue {} {} from {}", r.revenue, r.currency, r.platform));
  if (S().log) S().log->AppendAdRevenue(now, r);
}

std::vector<AdRevenueRecord> Attribution::Reported() {
  std::lock_guard lock(S().mutex);
  return S().reported;
}

void Attribution::ResetForTest() {
  std::lock_guard lock(S().mutex);
  S().log.reset();
  S().reported.clear();
}

}  // namespace services::attribution
