/*
 * Keeps a string map on disk as JSON and reads it back. Saving follows a fixed order: write a
 * temporary file, fsync, close, rename, then fsync the directory. Loading treats an unreadable
 * file or one that ParseRemoteValues rejects as no cache, so a caller gets a parsed map or
 * nothing.
 */
#include "services/remote_config/config_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "services/remote_config/remote_values.h"

namespace services {
namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    // write may take only part: if 4 of 10 bytes go out, the next round continues at offset 4. An
    // interrupted call is repeated.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename changes the directory, which needs its own fsync to survive a power loss. Failures
// are ignored, as the new file is already in place.
void SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::map<std::string, std::string>> LoadConfigCache(
    const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    engine::log::Warningf("RemoteConfig: cannot read cached configuration {}", file.string());
    return std::nullopt;
  }
  auto parsed = ParseRemoteValues(text.str(), file.string());
  if (!parsed.ok) {
    engine::log::Warningf("RemoteConfig: ignoring cached configuration: {}", parsed.error);
    return std::nullopt;
  }
  return std::move(parsed.values);
}

bool SaveConfigCache(const std::filesystem::path& file,
                     const std::map<std::string, std::string>& values) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Invalid UTF-8 in a value is replaced rather than making dump throw.
  const std::string text =
      nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  const auto temp = std::filesystem::path(file.string() + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  const int saved_errno = errno;
  // close stands first so that it runs even after a failed write; its own failure also stops the
  // rename.
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    engine::log::Warningf("RemoteConfig: cannot write cached configuration {}: {}", file.string(),
                          std::strerror(errno != 0 ? errno : saved_errno));
    std::filesystem::remove(temp, ec);
    return false;
  }
  SyncDirectory(file.parent_path());
  return true;
}

}  // namespace services
