/*
 * Keeps the process's current preference store and lets it be swapped. The mutex guards only the
 * pointer: Store returns a reference used after the lock is released, so it stays valid only while
 * that store is alive.
 */
#include "engine/prefs/player_prefs.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/prefs/data_directory.h"

namespace engine {
namespace {

struct CurrentStore {
  CurrentStore() {
    // Touching the log first makes it outlive this holder, whose store may log when it
    // saves at exit.
    log::Debug("Preference store: memory until one is opened");
    store = PreferenceStore::OpenInMemory();
  }
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
};

CurrentStore& Current() {
  // Built on first use; concurrent first callers wait for the one construction.
  static CurrentStore current;
  return current;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& directory) {
  auto store = PreferenceStore::Open(directory.empty() ? DefaultDataDirectory() : directory);
  if (store->persistent() && store->saveProblem().empty())
    log::Infof("Preferences stored in {}", store->file().string());
  // The previous store comes back and is destroyed here, which makes a persistent one save its
  // pending changes.
  Replace(std::move(store));
}

std::unique_ptr<PreferenceStore> PlayerPrefs::Replace(std::unique_ptr<PreferenceStore> store) {
  if (!store) store = PreferenceStore::OpenInMemory();
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  std::swap(current.store, store);
  // After the swap this holds the previous store, now the caller's.
  return store;
}

PreferenceStore& PlayerPrefs::Store() {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return *current.store;
}

}  // namespace engine
