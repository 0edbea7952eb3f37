// Every test binary runs headless and finds the source tree's content, whether ctest or a
// developer starts it: no window, no sound card, no dependency on the caller's environment.
// The disk cache goes to a temporary folder of the tests', never the user's.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const bool kHeadlessEnvironment = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("PASITO_CONTENT_DIR", PASITO_TEST_CONTENT_DIR, 0);
  const auto cache =
      std::filesystem::temp_directory_path() / ("pasito-test-cache-" + std::to_string(::getuid()));
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  return true;
}();

}  // namespace
