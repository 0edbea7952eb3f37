#pragma once
// A key-value store of integers and strings kept in one SQLite file. Set* changes what Get*
// returns at once but only Save() commits: what was saved survives a crash or power loss,
// what was only set is lost with the process. A key holds one type at a time.
//
// Opening never fails. Only a damaged file (not a database, or failing its integrity check)
// is moved aside for a fresh store. A file that cannot be written (read-only folder or file,
// full disk) is read, so the player sees their progress; saves then report why they cannot
// be made, keep the changes pending, and go through as soon as the file can be written
// again. A -wal log left by another database is set aside with a copy of the store, never
// replayed into it. A directory that cannot be used gives a store in memory. Nothing throws.
// Safe to call from any thread (one lock), though the game uses it from the main loop.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/commit_log.h"
#include "engine/prefs/sqlite_connection.h"

namespace engine {

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens or creates `directory`/prefs.sqlite, creating the directory when needed.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& directory);
  // A store that keeps its values only while the process runs.
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  // Saves what is pending: an orderly exit keeps everything, only a crash loses unsaved values.
  ~PreferenceStore();

  int GetInt(std::string_view key, int default_value = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view default_value = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  using Entry = std::variant<int, std::string>;
  // Every key and its value as the game sees them (saved or not), by key.
  std::map<std::string, Entry, std::less<>> Entries() const;

  // Commits every change since the last save in one transaction. True when the changes are
  // on disk; false for a memory store or when the commit failed (logged, changes kept
  // pending so the next Save retries them).
  bool Save();

  // False for the in-memory fallback: true while the store has its file, writable or not.
  bool persistent() const { return !file_.empty(); }
  // The database file; empty for a memory store.
  const std::filesystem::path& file() const { return file_; }
  // Why saves do not reach the file at the moment; empty while they do.
  std::string saveProblem() const;

  // From now on every save is recorded in `file` before and after its commit (crash tests,
  // see commit_log.h).
  void SetCommitLog(const std::filesystem::path& file);

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  enum class Access { ReadWrite, ReadOnly, Immutable };

  PreferenceStore() = default;
  // Opens the file and reads every value; SQLite's code on failure, with `error` filled.
  int TryOpen(const std::filesystem::path& file, Access access, std::string& error);
  int LoadValues();
  int WritePending();
  // For a store that was opened read-only: a writable connection, once the file allows one.
  bool ReopenWritable();
  void NoteSaveProblem(std::string problem);
  void Put(std::string_view key, Value value);

  std::filesystem::path file_;
  sqlite::Connection connection_;  // declared before the statements: closed after them
  sqlite::Statement upsert_;
  sqlite::Statement erase_;
  sqlite::Statement erase_all_;

  mutable std::mutex mutex_;
  Values values_;  // what the game sees: the file plus the unsaved changes
  // Unsaved changes by key: a value to write, or nothing for a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool pending_erase_all_ = false;
  bool writable_ = false;
  std::uint32_t id_ = 0;  // written with every save, see store_identity.h
  std::string save_problem_;
  std::unique_ptr<CommitLog> commit_log_;
};

}  // namespace engine
