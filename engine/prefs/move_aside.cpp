/*
 * Puts a store file's contents under a new timestamped name, keeping the main file and its -wal
 * log paired. Both public functions choose a free name, handle the main file before the log and
 * remove the -shm file last. The file operations here report failure through error codes.
 */
#include "engine/prefs/move_aside.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path Sibling(const std::filesystem::path& file, const std::string& suffix) {
  // The suffix follows the full name: prefs.sqlite becomes prefs.sqlite-wal.
  return std::filesystem::path(file.string() + suffix);
}

// `<file><tag><UTC time>`, with a counter when that name is taken.
std::filesystem::path FreeName(const std::filesystem::path& file, const std::string& tag) {
  std::error_code ec;
  const std::string base = tag + UtcStamp();
  std::filesystem::path name = Sibling(file, base);
  // A taken name gets -1, then -2, and the search stops at -999.
  for (int n = 1; std::filesystem::exists(name, ec) && n < 1000; ++n) {
    name = Sibling(file, base + "-" + std::to_string(n));
  }
  return name;
}

}  // namespace

std::optional<std::filesystem::path> SetAsideForeignLog(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path copy = FreeName(file, ".foreign-log-");
  fs::copy_file(file, copy, ec);
  // The log moves only after the copy succeeded, so a failed copy leaves it beside the original.
  if (!ec) fs::rename(Sibling(file, "-wal"), Sibling(copy, "-wal"), ec);
  if (ec) {
    // Without the log the copy serves no purpose, so it is dropped.
    fs::remove(copy, ec);
    return std::nullopt;
  }
  fs::remove(Sibling(file, "-shm"), ec);
  return copy;
}

std::optional<std::filesystem::path> MoveAsideDamagedStore(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path aside = FreeName(file, ".corrupt-");
  fs::rename(file, aside, ec);
  if (ec) return std::nullopt;
  // A log left beside a fresh database would be replayed into it, so it must go with the file.
  if (fs::exists(Sibling(file, "-wal"), ec)) {
    fs::rename(Sibling(file, "-wal"), Sibling(aside, "-wal"), ec);
    // A log that cannot be moved is deleted, giving up its contents.
    if (ec) fs::remove(Sibling(file, "-wal"), ec);
  }
  fs::remove(Sibling(file, "-shm"), ec);
  return aside;
}

}  // namespace engine
