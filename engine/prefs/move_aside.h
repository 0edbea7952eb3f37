#pragma once
// Keeps a damaged store file for inspection instead of deleting it, so a fresh store can take
// its place without destroying what might still be recovered by hand.
#include <filesystem>
#include <optional>

namespace engine {

// Renames `file` to `<file>.corrupt-<UTC time>` (with a counter when that name is taken) and
// its write-ahead log alongside as `<new name>-wal`, where SQLite looks for it; the shared
// memory index is only a cache and is removed. Returns the new name, or nothing when the
// file could not be renamed.
std::optional<std::filesystem::path> MoveAsideDamagedStore(const std::filesystem::path& file);

}  // namespace engine
