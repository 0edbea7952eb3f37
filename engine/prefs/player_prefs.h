#pragma once
// The process-wide preference store the game calls from everywhere. Until the app opens one
// (Open at start-up, with --data-dir or the default data directory) it is a memory store, so
// nothing a test runs can touch the player's real file. Tests swap in their own with Replace.
// Swap stores on the main thread only; the calls themselves are thread-safe.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace engine {

class PlayerPrefs {
 public:
  // Opens `directory`/prefs.sqlite (DefaultDataDirectory() when empty) as the current store.
  static void Open(const std::filesystem::path& directory = {});
  // Installs `store` (a memory store when null) and hands back the previous one.
  static std::unique_ptr<PreferenceStore> Replace(std::unique_ptr<PreferenceStore> store);
  static PreferenceStore& Store();

  static int GetInt(std::string_view key, int default_value = 0) {
    return Store().GetInt(key, default_value);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static std::string GetString(std::string_view key, std::string_view default_value = "") {
    return Store().GetString(key, default_value);
  }
  static void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
  }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }
};

}  // namespace engine
