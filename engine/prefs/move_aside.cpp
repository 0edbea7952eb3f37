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
  return std::filesystem::path(file.string() + suffix);
}

}  // namespace

std::optional<std::filesystem::path> MoveAsideDamagedStore(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = ".corrupt-" + UtcStamp();
  fs::path aside = Sibling(file, base);
  for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) {
    aside = Sibling(file, base + "-" + std::to_string(n));
  }
  fs::rename(file, aside, ec);
  if (ec) return std::nullopt;
  // A log left beside a fresh database would be replayed into it, so it must go with the file.
  if (fs::exists(Sibling(file, "-wal"), ec)) {
    fs::rename(Sibling(file, "-wal"), Sibling(aside, "-wal"), ec);
    if (ec) fs::remove(Sibling(file, "-wal"), ec);
  }
  fs::remove(Sibling(file, "-shm"), ec);
  return aside;
}

}  // namespace engine
