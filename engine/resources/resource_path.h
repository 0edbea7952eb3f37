#pragma once
// Checks a content path as callers write it ("levels/1/0/09.json") before it touches the
// file system.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The path in normal form ("a/./b//c/../d" -> "a/b/d", "" for the root itself), or nothing
// when it is absolute, holds a NUL byte, or has a ".." that climbs above the root.
std::optional<std::string> NormalizeResourcePath(std::string_view path);

}  // namespace engine
