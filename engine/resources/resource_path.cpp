/*
 * Normalises a content path as text alone, without touching the file system, using a stack of
 * folder names that ".." pops.
 */
#include "engine/resources/resource_path.h"

#include <vector>

namespace engine {

std::optional<std::string> NormalizeResourcePath(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::nullopt;
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // Checked at each step, so "a/../../b" is refused at its second "..", even though a name
      // follows.
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string normal;
  for (const auto part : parts) {
    if (!normal.empty()) normal += '/';
    normal += part;
  }
  return normal;
}

}  // namespace engine
