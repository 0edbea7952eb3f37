/*
 * Keeps events and ad revenue in one SQLite file, each row with a random id and a delivered flag.
 * Rows are appended as undelivered, read oldest first through the Pending queries, and flagged by
 * id once the caller reports delivery; they are not deleted here. One mutex serialises the use of
 * the connection, and each method finalizes its statement before releasing it. The column order in
 * the SELECT texts must match the readers, which fetch by position.
 */
#include "services/analytics/event_log.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace services {
namespace {

// Runs at every open, so each statement must tolerate existing tables. AUTOINCREMENT keeps seq
// growing without reuse, which makes it a dependable order, and the index serves the pending
// query: filter on delivered, sort by seq.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " id TEXT NOT NULL UNIQUE,"
    " time_ms INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " params TEXT NOT NULL,"
    " delivered INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS events_pending ON events (delivered, seq);"
    "CREATE TABLE IF NOT EXISTS ad_revenue ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " id TEXT NOT NULL UNIQUE,"
    " time_ms INTEGER NOT NULL,"
    " platform TEXT NOT NULL,"
    " currency TEXT NOT NULL,"
    " revenue REAL NOT NULL,"
    " ad_unit_id TEXT, ad_unit_name TEXT, impression_id TEXT,"
    " network_name TEXT, placement_name TEXT, ad_type TEXT,"
    " delivered INTEGER NOT NULL DEFAULT 0);";

// Random (version 4 style) identifiers: unique across devices and across a deleted log,
// which a per-file counter is not.
std::string NewEventId() {
  // One generator per thread needs no lock. The clock is mixed into the seed in case random_device
  // gives the same value on each run.
  thread_local std::mt19937_64 rng{
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  // Forces the version digit to 4 and the top two bits of the second half to 10. Low bits ABCD
  // become 4BCD, and a leading FFFF in the second half becomes BFFF.
  const std::uint64_t hi = (rng() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
  const std::uint64_t lo = (rng() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF,
                     hi & 0xFFFF, lo >> 48, lo & 0xFFFFFFFFFFFFULL);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = sqlite3_column_text(stmt, column);
  // SQLite returns a null pointer for a NULL column, which std::string must not be built from.
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Finalizes on every way out, early returns included; finalizing a null statement does nothing.
// Declared after the lock guard, it is destroyed first, so the mutex is still held.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Opens the file and makes sure it holds our table; false when it is not a usable database.
sqlite3* TryOpen(const std::filesystem::path& file, std::string* error, int* code) {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc == SQLITE_OK) {
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // Opening alone does not prove the file is a database, since SQLite reads it lazily. Running
    // the schema forces that read, so a foreign or damaged file shows up here.
    char* message = nullptr;
    *code = sqlite3_exec(db, kSchema, nullptr, nullptr, &message);
    if (*code == SQLITE_OK) return db;
    *error = message != nullptr ? message : "unknown error";
    // The message was allocated by SQLite and must go back to it, after its text has been copied.
    sqlite3_free(message);
  } else {
    *code = rc;
    *error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  // A failed open can still leave a handle that needs closing; closing a null one is harmless.
  sqlite3_close(db);
  return nullptr;
}

}  // namespace

std::string ParametersToJson(const std::vector<EventParameter>& parameters) {
  // Starts as an array so that no parameters give [] rather than null. One parameter gives
  // [{"name":"level","value":"3"}], and a list, unlike an object, keeps order and repeated names.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : parameters) list.push_back({{"name", p.name}, {"value", p.value}});
  // Values come from the game and the device; bytes that are not UTF-8 are replaced
  // rather than making the whole event fail.
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<EventParameter> ParametersFromJson(const std::string& text) {
  std::vector<EventParameter> out;
  const auto list = engine::json_text::Parse(text).value;
  // Text that does not hold an array gives an empty list, so a damaged row can still be read for
  // its other columns.
  if (!list.is_array()) return out;
  for (const auto& p : list) {
    // The object test comes first because value() throws on other types. A missing key yields
    // null, which fails is_string, so the entry is skipped.
    if (p.is_object() && p.value("name", nlohmann::json()).is_string() &&
        p.value("value", nlohmann::json()).is_string()) {
      out.push_back({p["name"].get<std::string>(), p["value"].get<std::string>()});
    }
  }
  return out;
}

std::unique_ptr<EventLog> EventLog::Open(const std::filesystem::path& dir) {
  std::error_code ec;
  // An error here is not checked, because the open that follows fails and reports the reason.
  std::filesystem::create_directories(dir, ec);
  const auto file = dir / kFileName;
  std::string error;
  int code = SQLITE_OK;
  if (sqlite3* db = TryOpen(file, &error, &code)) {
    return std::unique_ptr<EventLog>(new EventLog(db));
  }
  // Only these two codes condemn the file's content. A locked file or missing rights leave it
  // untouched, as its events may be readable next time.
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
    // An unreadable log must not keep analytics off for good; keep the old file for
    // inspection and start over.
    const auto aside = file.string() + ".corrupt";
    std::filesystem::rename(file, aside, ec);
    engine::log::Errorf("Analytics: event log {} unusable ({}); moved to {}", file.string(), error,
                        aside);
    // Retries only if the rename worked; otherwise the same bad file would be opened again.
    if (!ec) {
      if (sqlite3* db = TryOpen(file, &error, &code)) {
        return std::unique_ptr<EventLog>(new EventLog(db));
      }
    }
  }
  engine::log::Errorf("Analytics: cannot open event log {}: {}", file.string(), error);
  return nullptr;
}

EventLog::~EventLog() {
  // Works because no statement outlives the method that prepared it; SQLite refuses to close a
  // connection that still has one.
  sqlite3_close(db_);
}

// True means the row is committed, as a single INSERT outside a transaction commits itself. On
// failure nothing is stored and *stored is left alone.
bool EventLog::Append(std::int64_t time_ms, std::string_view name,
                      const std::vector<EventParameter>& parameters, StoredEvent* stored) {
  std::lock_guard lock(mutex_);
  Statement s;
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO events (id, time_ms, name, params) VALUES (?1, ?2, ?3, ?4)",
                         -1, &s.stmt, nullptr) != SQLITE_OK) {
    engine::log::Errorf("Analytics: cannot store event '{}': {}", name, sqlite3_errmsg(db_));
    return false;
  }
  const std::string id = NewEventId();
  const std::string params = ParametersToJson(parameters);
  // SQLITE_TRANSIENT makes SQLite copy the bytes. Lengths are passed explicitly, which name needs
  // because a string_view may lack a closing zero.
  sqlite3_bind_text(s.stmt, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(s.stmt, 2, time_ms);
  sqlite3_bind_text(s.stmt, 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(s.stmt, 4, params.data(), static_cast<int>(params.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(s.stmt) != SQLITE_DONE) {
    engine::log::Errorf("Analytics: cannot store event '{}': {}", name, sqlite3_errmsg(db_));
    return false;
  }
  if (stored != nullptr) {
    *stored = StoredEvent{
        sqlite3_last_insert_rowid(db_), id, time_ms, std::string(name), parameters, false};
  }
  return true;
}

namespace {

StoredEvent ReadEvent(sqlite3_stmt* stmt) {
  StoredEvent e;
  e.seq = sqlite3_column_int64(stmt, 0);
  e.id = ColumnText(stmt, 1);
  e.time_ms = sqlite3_column_int64(stmt, 2);
  e.name = ColumnText(stmt, 3);
  e.parameters = ParametersFromJson(ColumnText(stmt, 4));
  e.delivered = sqlite3_column_int(stmt, 5) != 0;
  return e;
}

}  // namespace

template <typename Row>
std::vector<Row> EventLog::QueryRows(const char* sql, std::int64_t limit,
                                     Row (*read_row)(sqlite3_stmt*), const char* what) const {
  // Shared by both tables: the SQL takes its row limit as ?1 and read_row turns the current row
  // into a value. A failed prepare is logged and gives an empty list.
  std::lock_guard lock(mutex_);
  std::vector<Row> out;
  Statement s;
  if (sqlite3_prepare_v2(db_, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
    engine::log::Errorf("{}: {}", what, sqlite3_errmsg(db_));
    return out;
  }
  sqlite3_bind_int64(s.stmt, 1, limit);
  while (sqlite3_step(s.stmt) == SQLITE_ROW) out.push_back(read_row(s.stmt));
  return out;
}

std::vector<StoredEvent> EventLog::Query(const char* sql, std::int64_t limit) const {
  return QueryRows(sql, limit, ReadEvent, "Analytics: cannot read event log");
}

std::vector<StoredEvent> EventLog::Pending(std::size_t limit) const {
  return Query(
      "SELECT seq, id, time_ms, name, params, delivered FROM events WHERE delivered = 0 "
      "ORDER BY seq LIMIT ?1",
      static_cast<std::int64_t>(limit));
}

// A negative limit means no limit in SQLite, so the shared query serves here too.
std::vector<StoredEvent> EventLog::All() const {
  return Query("SELECT seq, id, time_ms, name, params, delivered FROM events ORDER BY seq LIMIT ?1",
               -1);
}

std::size_t EventLog::PendingCount() const {
  std::lock_guard lock(mutex_);
  Statement s;
  if (sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM events WHERE delivered = 0", -1, &s.stmt,
                         nullptr) != SQLITE_OK ||
      sqlite3_step(s.stmt) != SQLITE_ROW) {
    // A failed count also reads as 0, so 0 alone does not prove that everything was delivered.
    return 0;
  }
  return static_cast<std::size_t>(sqlite3_column_int64(s.stmt, 0));
}

bool EventLog::MarkDelivered(const std::vector<std::string>& ids) {
  return MarkIn("events", ids);
}

// Marks all ids or none. Ids that match no row, or that were marked before, are not errors, so
// repeating a call is harmless.
bool EventLog::MarkIn(const char* table, const std::vector<std::string>& ids) {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock now, so a competing writer is met here and not halfway through
  // the updates.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    engine::log::Errorf("Analytics: cannot mark {} delivered: {}", table, sqlite3_errmsg(db_));
    return false;
  }
  bool ok = true;
  {
    // The inner scope finalizes the statement before COMMIT or ROLLBACK runs.
    Statement s;
    // `table` is one of our two table names, never outside text.
    const std::string sql = fmt::format("UPDATE {} SET delivered = 1 WHERE id = ?1", table);
    ok = sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.stmt, nullptr) == SQLITE_OK;
    // A failed prepare skips the loop, and the first failed update ends it.
    for (std::size_t i = 0; ok && i < ids.size(); ++i) {
      sqlite3_bind_text(s.stmt, 1, ids[i].data(), static_cast<int>(ids[i].size()),
                        SQLITE_TRANSIENT);
      ok = sqlite3_step(s.stmt) == SQLITE_DONE;
      // A statement that has been stepped must be reset before it accepts the next id.
      sqlite3_reset(s.stmt);
    }
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // The error text is read before ROLLBACK, which would replace it with its own result.
  engine::log::Errorf("Analytics: cannot mark {} delivered: {}", table, sqlite3_errmsg(db_));
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// ---------------------------------------------------------------- ad revenue

namespace {

void BindOptional(sqlite3_stmt* stmt, int index, const std::optional<std::string>& value) {
  // Stores a missing value as NULL and an empty string as text, so ColumnOptional can tell them
  // apart when reading back.
  if (value)
    sqlite3_bind_text(stmt, index, value->data(), static_cast<int>(value->size()),
                      SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(stmt, index);
}

std::optional<std::string> ColumnOptional(sqlite3_stmt* stmt, int column) {
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return std::nullopt;
  return ColumnText(stmt, column);
}

StoredAdRevenue ReadAdRevenue(sqlite3_stmt* stmt) {
  StoredAdRevenue e;
  // Result columns count from 0, whereas the parameters bound in AppendAdRevenue count from 1.
  e.seq = sqlite3_column_int64(stmt, 0);
  e.id = ColumnText(stmt, 1);
  e.time_ms = sqlite3_column_int64(stmt, 2);
  e.record.platform = ColumnText(stmt, 3);
  e.record.currency = ColumnText(stmt, 4);
  e.record.revenue = sqlite3_column_double(stmt, 5);
  e.record.adUnitId = ColumnOptional(stmt, 6);
  e.record.adUnitName = ColumnOptional(stmt, 7);
  e.record.impressionId = ColumnOptional(stmt, 8);
  e.record.networkName = ColumnOptional(stmt, 9);
  e.record.placementName = ColumnOptional(stmt, 10);
  e.record.adType = ColumnOptional(stmt, 11);
  e.delivered = sqlite3_column_int(stmt, 12) != 0;
  return e;
}

}  // namespace

bool EventLog::AppendAdRevenue(std::int64_t time_ms, const AdRevenueRecord& r) {
  std::lock_guard lock(mutex_);
  Statement s;
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO ad_revenue (id, time_ms, platform, currency, revenue, "
                         "ad_unit_id, ad_unit_name, impression_id, network_name, placement_name, "
                         "ad_type) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                         -1, &s.stmt, nullptr) != SQLITE_OK) {
    engine::log::Errorf("Attribution: cannot store ad revenue: {}", sqlite3_errmsg(db_));
    return false;
  }
  // The id and the zero delivered flag from the schema are what later let this row be found and
  // marked.
  const std::string id = NewEventId();
  sqlite3_bind_text(s.stmt, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(s.stmt, 2, time_ms);
  sqlite3_bind_text(s.stmt, 3, r.platform.data(), static_cast<int>(r.platform.size()),
                    SQLITE_TRANSIENT);
  sqlite3_bind_text(s.stmt, 4, r.currency.data(), static_cast<int>(r.currency.size()),
                    SQLITE_TRANSIENT);
  sqlite3_bind_double(s.stmt, 5, r.revenue);
  BindOptional(s.stmt, 6, r.adUnitId);
  BindOptional(s.stmt, 7, r.adUnitName);
  BindOptional(s.stmt, 8, r.impressionId);
  BindOptional(s.stmt, 9, r.networkName);
  BindOptional(s.stmt, 10, r.placementName);
  BindOptional(s.stmt, 11, r.adType);
  if (sqlite3_step(s.stmt) != SQLITE_DONE) {
    engine::log::Errorf("Attribution: cannot store ad revenue: {}", sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

std::vector<StoredAdRevenue> EventLog::QueryAdRevenue(const char* sql, std::int64_t limit) const {
  return QueryRows(sql, limit, ReadAdRevenue, "Attribution: cannot read ad revenue");
}

// Joined to the literal that follows it by the compiler, so the closing space is needed. A new
// column must be added here and in ReadAdRevenue at the same position.
#define PASITO_AD_REVENUE_COLUMNS                                                    \
  "SELECT seq, id, time_ms, platform, currency, revenue, ad_unit_id, ad_unit_name, " \
  "impression_id, network_name, placement_name, ad_type, delivered FROM ad_revenue "

std::vector<StoredAdRevenue> EventLog::PendingAdRevenue(std::size_t limit) const {
  return QueryAdRevenue(PASITO_AD_REVENUE_COLUMNS "WHERE delivered = 0 ORDER BY seq LIMIT ?1",
                        static_cast<std::int64_t>(limit));
}

std::vector<StoredAdRevenue> EventLog::AllAdRevenue() const {
  return QueryAdRevenue(PASITO_AD_REVENUE_COLUMNS "ORDER BY seq LIMIT ?1", -1);
}

#undef PASITO_AD_REVENUE_COLUMNS

bool EventLog::MarkAdRevenueDelivered(const std::vector<std::string>& ids) {
  return MarkIn("ad_revenue", ids);
}

}  // namespace services
