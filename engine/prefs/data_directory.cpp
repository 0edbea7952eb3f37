#include "engine/prefs/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // A service started without HOME still belongs to a user with a home.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  // The base directory rules ignore relative values, so a stray XDG_DATA_HOME=foo does not
  // scatter the store into whatever the current directory happens to be.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "pasito";
  }
  const std::filesystem::path home = HomeDirectory();
  if (home.empty()) return {};
  return home / ".local" / "share" / "pasito";
}

}  // namespace engine
