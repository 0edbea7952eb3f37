#pragma once
// A thin RAII layer over the SQLite C API for the preference store: one connection, prepared
// statements with bound parameters. Nothing here throws; every call reports SQLite's code.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::sqlite {

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  ~Statement();

  bool valid() const { return stmt_ != nullptr; }
  int prepare_code() const { return prepare_code_; }

  // Texts are bound by length, so keys may hold quotes, SQL or NUL bytes.
  int Bind(int index, std::string_view text);
  int Bind(int index, std::int64_t value);
  int Step();  // SQLITE_ROW, SQLITE_DONE or an error code
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepare_code_ = SQLITE_MISUSE;
};

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Opens (by default: or creates) the file; the result is SQLite's (extended) code.
  int Open(const std::filesystem::path& file,
           int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Opens the file for reading only and without locks, as a snapshot that cannot change
  // (SQLite's immutable flag): for a file in a folder where not even a lock can be taken.
  int OpenImmutable(const std::filesystem::path& file);
  void Close();

  bool open() const { return db_ != nullptr; }
  sqlite3* handle() const { return db_; }
  // Runs SQL text written in this program (never outside input).
  int Exec(const char* sql);
  // Runs a query whose first row holds one text column (pragmas); empty on no row.
  int QueryText(const char* sql, std::string& result);
  std::string ErrorMessage() const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace engine::sqlite
