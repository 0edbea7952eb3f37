/*
 * Reads a store's id in two ways that a caller can compare: straight from the database file's
 * header, and through SQLite on a temporary copy with the log beside it. The copy takes any replay
 * or checkpoint, and it is removed on each way out once copying has begun.
 */
#include "engine/prefs/store_identity.h"

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path Sibling(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

}  // namespace

std::optional<std::uint32_t> StoreIdInFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  unsigned char header[64] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (in.gcount() < static_cast<std::streamsize>(sizeof header)) return 0u;  // not written yet
  // The user version sits at offset 60 of the header, big-endian.
  return (std::uint32_t{header[60]} << 24) | (std::uint32_t{header[61]} << 16) |
         (std::uint32_t{header[62]} << 8) | std::uint32_t{header[63]};
}

std::optional<std::uint32_t> StoreIdWithLog(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path wal = Sibling(file, "-wal");
  if (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0) return std::nullopt;
  // The process id keeps two processes from sharing a copy.
  const fs::path copy = Sibling(file, ".logcheck-" + std::to_string(::getpid()));
  const auto removeCopy = [&] {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      fs::remove(Sibling(copy, suffix), ec);
  };
  // copy_file refuses to overwrite, so leftovers under the same name would make the copy fail.
  removeCopy();
  fs::copy_file(file, copy, ec);
  // SQLite finds a log by name only, so it must be called like the copy plus "-wal".
  if (!ec) fs::copy_file(wal, Sibling(copy, "-wal"), ec);
  if (ec) {
    removeCopy();
    return std::nullopt;
  }
  std::optional<std::uint32_t> id;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      id = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  // Also needed when the open failed, as SQLite may still have allocated a handle.
  sqlite3_close_v2(db);
  removeCopy();
  return id;
}

std::uint32_t NewStoreId() {
  std::random_device random;
  // Leaves out 0, which marks a new store, and stays positive in SQLite's signed 32-bit user
  // version.
  std::uniform_int_distribution<std::uint32_t> pick(1, 0x7FFFFFFF);
  return pick(random);
}

}  // namespace engine
