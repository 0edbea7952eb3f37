#include "engine/prefs/preference_store.h"

#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/move_aside.h"
#include "engine/prefs/store_identity.h"

namespace engine {
namespace {

// Codes that mean the file itself is damaged (not a database, or a database with broken
// pages), as opposed to one that cannot be opened for writing (permissions, a read-only folder,
// a full disk, a busy lock), where moving the file aside would lose the player's progress.
bool IsDamagedFile(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return true;
    default:
      return false;
  }
}

// A -wal file that belongs to another database is set aside before SQLite can replay it.
void SetAsideLogOfAnotherStore(const std::filesystem::path& file) {
  const auto own = StoreIdInFile(file);
  if (!own || *own == 0) return;  // a new store: whatever log it has is all it holds
  const auto logged = StoreIdWithLog(file);
  if (!logged || *logged == *own) return;
  if (const auto copy = SetAsideForeignLog(file)) {
    log::Warningf(
        "Preference store {}: its -wal file belongs to another store (id {} instead of {}); "
        "the log was not applied and is kept with a copy of the store as {} and {}-wal",
        file.string(), *logged, *own, copy->string(), copy->string());
  } else {
    log::Errorf(
        "Preference store {}: its -wal file belongs to another store and could not be set "
        "aside; SQLite will apply it",
        file.string());
  }
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (directory.empty()) {
    log::Error("Preference store has no data directory; preferences are kept in memory only");
    return OpenInMemory();
  }
  const fs::path file = directory / kFileName;
  fs::create_directories(directory, ec);
  if (!fs::is_directory(directory)) {
    // Like a store that cannot be read: kept in memory for this run, said so, and created
    // by the first save that finds the folder there.
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
    store->file_ = file;
    store->NoteSaveProblem("its folder " + directory.string() +
                           " cannot be created: " + (ec ? ec.message() : "not a directory"));
    return store;
  }

  SetAsideLogOfAnotherStore(file);
  auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
  std::string error;
  int code = store->TryOpen(file, Access::ReadWrite, error);
  if (code == SQLITE_OK) return store;

  if (IsDamagedFile(code) && fs::exists(fs::symlink_status(file, ec))) {
    if (auto aside = MoveAsideDamagedStore(file)) {
      log::Warningf(
          "Preference store {} is unreadable or corrupt ({}); moved it to {} and opened a fresh "
          "store",
          file.string(), error, aside->string());
      store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
      code = store->TryOpen(file, Access::ReadWrite, error);
      if (code == SQLITE_OK) return store;
    }
  } else if (fs::exists(fs::symlink_status(file, ec))) {
    // The file is fine but cannot be written: show what it holds.
    for (const Access access : {Access::ReadOnly, Access::Immutable}) {
      auto reader = std::unique_ptr<PreferenceStore>(new PreferenceStore());
      std::string readError;
      if (reader->TryOpen(file, access, readError) == SQLITE_OK) {
        reader->NoteSaveProblem(error);
        return reader;
      }
    }
  }
  // Nothing could be read. The store still knows its file: a save that finds the folder
  // usable again creates or opens it then (the file itself is left untouched until then).
  store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
  store->file_ = file;
  store->NoteSaveProblem(error);
  return store;
}

int PreferenceStore::TryOpen(const std::filesystem::path& file, Access access, std::string& error) {
  const auto fail = [&](int code) {
    error = connection_.open() ? connection_.ErrorMessage() : sqlite3_errstr(code);
    upsert_ = {};
    erase_ = {};
    erase_all_ = {};
    connection_.Close();
    values_.clear();
    return code;
  };

  int code = access == Access::Immutable
                 ? connection_.OpenImmutable(file)
                 : connection_.Open(file, access == Access::ReadWrite
                                              ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                              : SQLITE_OPEN_READONLY);
  if (code != SQLITE_OK) return fail(code);
  // Another copy of the game may hold the lock for a moment; wait rather than fail.
  sqlite3_busy_timeout(connection_.handle(), 2000);

  if (access == Access::ReadWrite) {
    // WAL with synchronous=FULL: a commit is one append to the log plus one fsync, and is
    // durable once Save returns. See docs/preferences.md for the comparison with a rollback
    // journal.
    std::string mode;
    if ((code = connection_.QueryText("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) {
      return fail(code);
    }
    if (mode != "wal") {
      log::Warningf("Preference store {} runs in journal mode {} instead of wal", file.string(),
                    mode);
    }
    if ((code = connection_.Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(code);
  }

  // The header check above only catches a file that is not a database at all; a damaged
  // page inside a real one shows up here, at open, rather than on some later read.
  std::string check;
  if ((code = connection_.QueryText("PRAGMA quick_check", check)) != SQLITE_OK) {
    return fail(code);
  }
  if (check != "ok") {
    error = "integrity check: " + check;
    connection_.Close();
    return SQLITE_CORRUPT;
  }

  if (access != Access::ReadWrite) {
    std::string table;
    if ((code = connection_.QueryText(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'preferences'",
             table)) != SQLITE_OK) {
      return fail(code);
    }
    if (!table.empty() && (code = LoadValues()) != SQLITE_OK) return fail(code);
    file_ = file;
    writable_ = false;
    return SQLITE_OK;
  }

  if ((code = connection_.Exec(
           "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)")) !=
      SQLITE_OK) {
    return fail(code);
  }
  if ((code = LoadValues()) != SQLITE_OK) return fail(code);

  upsert_ = sqlite::Statement(connection_.handle(),
                              "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
  erase_ = sqlite::Statement(connection_.handle(), "DELETE FROM preferences WHERE key = ?1");
  erase_all_ = sqlite::Statement(connection_.handle(), "DELETE FROM preferences");
  for (const auto* statement : {&upsert_, &erase_, &erase_all_}) {
    if (!statement->valid()) return fail(statement->prepare_code());
  }
  std::string id;
  if ((code = connection_.QueryText("PRAGMA user_version", id)) != SQLITE_OK) return fail(code);
  id_ = static_cast<std::uint32_t>(std::strtoul(id.c_str(), nullptr, 10));
  if (id_ == 0) id_ = NewStoreId();
  // One small write at open: a folder or disk that takes no writes shows up now, while the
  // file can still be read for the player, not at the first save of their progress.
  const std::string stamp = "PRAGMA user_version = " + std::to_string(id_);
  if ((code = connection_.Exec(stamp.c_str())) != SQLITE_OK) return fail(code);
  file_ = file;
  writable_ = true;
  return SQLITE_OK;
}

bool PreferenceStore::ReopenWritable() {
  Values shown = values_;
  std::string error;
  if (TryOpen(file_, Access::ReadWrite, error) != SQLITE_OK) {
    values_ = std::move(shown);
    NoteSaveProblem(error);
    return false;
  }
  // The file's values are loaded again; what the run changed since goes on top.
  if (pending_erase_all_) values_.clear();
  for (const auto& [key, value] : pending_) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else if (const auto it = values_.find(key); it != values_.end()) {
      values_.erase(it);
    }
  }
  return true;
}

void PreferenceStore::NoteSaveProblem(std::string problem) {
  if (problem == save_problem_) return;  // said once, not at every save
  save_problem_ = std::move(problem);
  log::Errorf(
      "Preference store {} cannot be written ({}); progress is shown and kept for this run, "
      "and saved as soon as the file can be written",
      file_.string(), save_problem_);
}

void PreferenceStore::SetCommitLog(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  commit_log_ = CommitLog::Open(file);
}

std::string PreferenceStore::saveProblem() const {
  std::lock_guard lock(mutex_);
  return save_problem_;
}

int PreferenceStore::LoadValues() {
  sqlite::Statement select(connection_.handle(), "SELECT key, value FROM preferences");
  if (!select.valid()) return select.prepare_code();
  int code;
  while ((code = select.Step()) == SQLITE_ROW) {
    std::string key = select.ColumnText(0);
    switch (select.ColumnType(1)) {
      case SQLITE_INTEGER: {
        const std::int64_t v = select.ColumnInt(1);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
          values_.insert_or_assign(std::move(key), Value(static_cast<int>(v)));
          continue;
        }
        break;
      }
      case SQLITE_TEXT:
        values_.insert_or_assign(std::move(key), Value(select.ColumnText(1)));
        continue;
      default:
        break;
    }
    // Only this program writes the file; anything else was edited in by hand.
    log::Warningf("Preference store ignores key \"{}\": its value is neither an int nor a text",
                  key);
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

PreferenceStore::~PreferenceStore() {
  if (persistent()) Save();
}

int PreferenceStore::GetInt(std::string_view key, int default_value) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : default_value;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(default_value);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(default_value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Put(key, Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Put(key, Value(std::string(value)));
}

void PreferenceStore::Put(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
  if (persistent()) pending_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  if (persistent()) pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  pending_.clear();
  if (persistent()) pending_erase_all_ = true;
}

bool PreferenceStore::Save() {
  std::lock_guard lock(mutex_);
  if (!persistent()) return false;
  if (pending_.empty() && !pending_erase_all_) return true;
  if (!writable_ && !ReopenWritable()) return false;

  if (commit_log_) commit_log_->WillSave(pending_, pending_erase_all_);
  int code = connection_.Exec("BEGIN IMMEDIATE");
  if (code == SQLITE_OK) {
    code = WritePending();
    // The store's id goes into every commit, so its log can be told from another store's.
    const std::string stamp = "PRAGMA user_version = " + std::to_string(id_);
    // (The same statement as at open; see TryOpen.)
    code = code == SQLITE_OK ? connection_.Exec(stamp.c_str()) : code;
    code = code == SQLITE_OK ? connection_.Exec("COMMIT") : code;
    if (code != SQLITE_OK) {
      const std::string message = connection_.ErrorMessage();
      connection_.Exec("ROLLBACK");
      NoteSaveProblem(message);
      return false;
    }
  } else {
    NoteSaveProblem(connection_.ErrorMessage());
    return false;
  }
  if (commit_log_) commit_log_->Saved();
  pending_.clear();
  pending_erase_all_ = false;
  if (!save_problem_.empty()) {
    log::Infof("Preference store {} saves again", file_.string());
    save_problem_.clear();
  }
  if (after_commit_) after_commit_();
  return true;
}

void PreferenceStore::SetAfterCommit(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  after_commit_ = std::move(hook);
}

int PreferenceStore::WritePending() {
  if (pending_erase_all_) {
    const int code = erase_all_.Step();
    erase_all_.Reset();
    if (code != SQLITE_DONE) return code;
  }
  for (const auto& [key, value] : pending_) {
    sqlite::Statement& statement = value ? upsert_ : erase_;
    statement.Bind(1, key);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        statement.Bind(2, static_cast<std::int64_t>(*i));
      } else {
        statement.Bind(2, std::get<std::string>(*value));
      }
    }
    const int code = statement.Step();
    statement.Reset();
    if (code != SQLITE_DONE) return code;
  }
  return SQLITE_OK;
}

}  // namespace engine

namespace engine {

std::map<std::string, PreferenceStore::Entry, std::less<>> PreferenceStore::Entries() const {
  std::lock_guard lock(mutex_);
  return {values_.begin(), values_.end()};
}

}  // namespace engine
