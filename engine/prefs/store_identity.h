#pragma once
// Ties a store's write-ahead log to its database. SQLite replays whatever -wal file lies
// beside a database when it opens it, even one left by another database (a backup restored
// without its log, a copied folder), and so silently replaces the store's contents. Every
// save writes the store's own id into the database header (PRAGMA user_version), so every
// committed log frame set carries it: a log whose id differs from the file's is not ours.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// The id in the header of `file` itself, without its log: 0 for a new store, nothing when
// the file cannot be read.
std::optional<std::uint32_t> StoreIdInFile(const std::filesystem::path& file);

// The id SQLite would see with the -wal file applied, read from a copy so the original log
// is neither replayed nor checkpointed; nothing when there is no log or no copy can be made.
std::optional<std::uint32_t> StoreIdWithLog(const std::filesystem::path& file);

// A fresh id for a new store (never 0).
std::uint32_t NewStoreId();

}  // namespace engine
