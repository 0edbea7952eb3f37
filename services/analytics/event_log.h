#pragma once
// The local event log: every event the game sends, in order, in one SQLite file. Events
// stay pending until a collector has accepted them, so none is lost offline or across a
// restart. Safe to use from several threads.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/analytics/ad_revenue.h"
#include "services/analytics/analytics.h"

namespace services {

struct StoredEvent {
  std::int64_t seq = 0;      // order of sending
  std::string id;            // stable, unique: the collector de-duplicates on it
  std::int64_t time_ms = 0;  // milliseconds since the Unix epoch, UTC
  std::string name;
  std::vector<EventParameter> parameters;
  bool delivered = false;
};

// The parameters column: a JSON list of {"name","value"} objects. Reading never fails: what
// is not such a list gives no parameters, entries that are not two texts are skipped.
std::string ParametersToJson(const std::vector<EventParameter>& parameters);
std::vector<EventParameter> ParametersFromJson(const std::string& text);

class EventLog {
 public:
  static constexpr const char* kFileName = "events.sqlite";

  // Opens or creates `dir`/events.sqlite. A file that is not a database is moved aside
  // (logged) and a fresh log is started. Returns nullptr (logged) when nothing can be opened.
  static std::unique_ptr<EventLog> Open(const std::filesystem::path& dir);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Stores a new pending event and returns it with its id and sequence number.
  // Returns false (logged) when the write failed.
  bool Append(std::int64_t time_ms, std::string_view name,
              const std::vector<EventParameter>& parameters, StoredEvent* stored = nullptr);

  // The oldest pending events, at most `limit`, in sending order.
  std::vector<StoredEvent> Pending(std::size_t limit) const;
  std::size_t PendingCount() const;
  // Every event, delivered or not, in sending order (for tools and tests).
  std::vector<StoredEvent> All() const;

  // Marks the events delivered, all in one transaction: either all or none.
  bool MarkDelivered(const std::vector<std::string>& ids);

  // Ad revenue records live in a table of their own (ad_revenue) and go out with the same
  // uploads (event_log_ad_revenue.cpp).
  bool AppendAdRevenue(std::int64_t time_ms, const AdRevenueRecord& record);
  std::vector<StoredAdRevenue> PendingAdRevenue(std::size_t limit) const;
  std::vector<StoredAdRevenue> AllAdRevenue() const;
  bool MarkAdRevenueDelivered(const std::vector<std::string>& ids);

 private:
  explicit EventLog(sqlite3* db) : db_(db) {}
  // Runs `sql` (its ?1 bound to `limit`) and reads each result row with `read_row`; an error
  // is logged after `what` and gives no rows.
  template <typename Row>
  std::vector<Row> QueryRows(const char* sql, std::int64_t limit, Row (*read_row)(sqlite3_stmt*),
                             const char* what) const;
  std::vector<StoredEvent> Query(const char* sql, std::int64_t limit) const;
  std::vector<StoredAdRevenue> QueryAdRevenue(const char* sql, std::int64_t limit) const;
  bool MarkIn(const char* table, const std::vector<std::string>& ids);

  mutable std::mutex mutex_;
  sqlite3* db_;
};

}  // namespace services
