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

// For a -wal file that belongs to another database: copies `file` to
// `<file>.foreign-log-<UTC time>` and moves the log beside the copy as `<copy>-wal`, so the
// pair can still be opened by hand; `file` stays where it is, without the log. Returns the
// copy's name, or nothing (and changes nothing) when the copy could not be made.
std::optional<std::filesystem::path> SetAsideForeignLog(const std::filesystem::path& file);

}  // namespace engine
