#include "engine/resources/resources.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct AppRoot {
  std::mutex mutex;
  std::filesystem::path root;
};

AppRoot& App() {
  static AppRoot app;
  return app;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  auto& app = App();
  std::lock_guard lock(app.mutex);
  app.root = std::move(root);
}

std::filesystem::path Resources::Root() {
  // An explicit root (a test fixture, a content tool) wins over the environment.
  {
    auto& app = App();
    std::lock_guard lock(app.mutex);
    if (!app.root.empty()) return app.root;
  }
  if (const char* env = std::getenv("PASITO_CONTENT_DIR"); env && *env) return env;
#ifdef PASITO_DEFAULT_CONTENT_DIR
  return PASITO_DEFAULT_CONTENT_DIR;
#else
  return "content";
#endif
}

}  // namespace engine
