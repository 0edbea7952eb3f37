/*
 * Picks the content folder and joins relative names to it, looking the root up on each call so
 * that a change applies to the next path.
 */
#include "engine/render/content_root.h"

#include <cstdlib>

namespace engine {
namespace {
std::string& Override() {
  static std::string root;
  return root;
}
}  // namespace

std::string ContentRoot() {
  if (!Override().empty()) return Override();
  // A variable set to nothing counts as unset.
  if (const char* env = std::getenv("PASITO_CONTENT_DIR"); env && *env) return env;
  return "content";
}

void SetContentRoot(std::string root) {
  Override() = std::move(root);
}

std::string ContentPath(std::string_view relative) {
  std::string root = ContentRoot();
  // Both "content" and "content/" lead to "content/demo/star.svg".
  if (!root.empty() && root.back() != '/') root += '/';
  return root + std::string(relative);
}

}  // namespace engine
