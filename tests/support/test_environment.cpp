// Every test binary runs headless and finds the source tree's content, whether ctest or a
// developer starts it: no window, no sound card, no dependency on the caller's environment.
#include <cstdlib>

namespace {

const bool kHeadlessEnvironment = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("PASITO_CONTENT_DIR", PASITO_TEST_CONTENT_DIR, 0);
  return true;
}();

}  // namespace
