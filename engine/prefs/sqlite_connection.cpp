/*
 * Owns SQLite connections and prepared statements and hands back result codes instead of throwing.
 * A statement is prepared on a connection's handle, bound, stepped and read by column, and must be
 * reset before it is bound again for another run. A moved-from statement is left empty, so a
 * handle is finalized by one owner.
 */
#include "engine/prefs/sqlite_connection.h"

#include <utility>

namespace engine::sqlite {

Statement::Statement(sqlite3* db, std::string_view sql) {
  // The length is passed, so the view needs no terminating NUL. Empty SQL yields SQLITE_OK with a
  // null statement: valid() is then false although the code reports no error.
  prepare_code_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (prepare_code_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), prepare_code_(other.prepare_code_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this check a self-move would finalize the statement and keep the dead pointer.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    prepare_code_ = other.prepare_code_;
  }
  return *this;
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

int Statement::Bind(int index, std::string_view text) {
  // SQLite wants a non-null pointer even for an empty text, or it binds NULL.
  const char* data = text.data() ? text.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may die before Step().
  return sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Statement::Bind(int index, std::int64_t value) {
  return sqlite3_bind_int64(stmt_, index, value);
}

int Statement::Step() {
  return sqlite3_step(stmt_);
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values; clearing them turns a parameter left unbound next time
  // into NULL, not a stale value.
  sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

std::int64_t Statement::ColumnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::ColumnText(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Asked after the text, since fetching it may convert the value and change its byte count.
  const int size = sqlite3_column_bytes(stmt_, column);
  return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

Connection::~Connection() {
  Close();
}

int Connection::Open(const std::filesystem::path& file, int flags) {
  Close();
  const int code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (db_) sqlite3_extended_result_codes(db_, 1);
  return code;
}

int Connection::OpenImmutable(const std::filesystem::path& file) {
  // A URI filename: the characters a URI gives a meaning to are escaped.
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      // Two hex digits of the byte: '#' is 0x23 and becomes %23.
      uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  return Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void Connection::Close() {
  // With statements still open, sqlite3_close_v2 defers the real close until the last one is
  // finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Connection::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int Connection::QueryText(const char* sql, std::string& result) {
  result.clear();
  Statement statement(db_, sql);
  if (!statement.valid()) return statement.prepare_code();
  const int code = statement.Step();
  if (code == SQLITE_ROW) {
    result = statement.ColumnText(0);
    return SQLITE_OK;
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string Connection::ErrorMessage() const {
  return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

}  // namespace engine::sqlite
