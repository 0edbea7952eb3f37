/*
 * Holds the player's language, texts, selected level and progress, with PlayerPrefs as the store
 * behind all but the texts. Setters write and save at once, so callers need no later flush. The
 * shorter progress calls fill in category and tematica from the stored selection, so that
 * selection must be set before them. Progress values live under LevelKey strings, and only the
 * value 1 counts as solved.
 */
#include "game/core/data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/level_catalog.h"
#include "game/core/texts/system_language.h"

engine::Handle<DataManager> DataManager::current_;

void DataManager::Awake() {
  // The latest instance to wake takes over as the current one.
  current_ = this;
  texts = Texts::Shared(csvTexts, csvTextsName);
  language_ = ChosenLanguage();
  engine::Device::current().SetSleepTimeout(engine::kSleepNever);
}

LanguageCode DataManager::GetSystemLanguage() {
  return LanguageCodeForSystemLanguage(engine::Device::current().SystemLanguage());
}

// A stored name that does not parse is logged and left in place, and the device's language is
// used.
LanguageCode DataManager::ChosenLanguage() {
  if (engine::PlayerPrefs::HasKey(INTERFACE_LANGUAGE)) {
    const std::string stored = engine::PlayerPrefs::GetString(INTERFACE_LANGUAGE);
    if (auto code = LanguageCodeFromName(stored)) return *code;
    engine::log::Warning(fmt::format("Stored {} \"{}\" is not a language; using the device's",
                                     INTERFACE_LANGUAGE, stored));
  }
  return GetSystemLanguage();
}

void DataManager::SetLanguage(LanguageCode language) {
  language_ = language;
  engine::PlayerPrefs::SetString(INTERFACE_LANGUAGE, LanguageCodeName(language));
  engine::PlayerPrefs::Save();
}

// Also the format of saved data: changing it orphans existing progress, and ResetCategoryProgress
// matches its first part.
std::string DataManager::LevelKey(int category, int tematica, int level) {
  return fmt::format("category:{},tematica:{},level:{}", category, tematica, level);
}

// A read can write: a missing key is stored as 0 and saved at once.
int DataManager::ReadOrCreate(std::string_view key) {
  if (!engine::PlayerPrefs::HasKey(key)) {
    engine::log::Info("no key");
    engine::PlayerPrefs::SetInt(key, 0);
    engine::PlayerPrefs::Save();
  }
  return engine::PlayerPrefs::GetInt(key);
}

void DataManager::Store(std::string_view key, int value) {
  engine::PlayerPrefs::SetInt(key, value);
  engine::PlayerPrefs::Save();
}

int DataManager::GetCurrentCategory() {
  return ReadOrCreate(CURRENT_CATEGORY);
}
void DataManager::SetCurrentCategory(int category) {
  Store(CURRENT_CATEGORY, category);
}
int DataManager::GetCurrentTematica() {
  return ReadOrCreate(CURRENT_TEMATICA);
}
void DataManager::SetCurrentTematica(int tmatica) {
  Store(CURRENT_TEMATICA, tmatica);
}
int DataManager::GetCurrentLevel() {
  return ReadOrCreate(CURRENT_LEVEL);
}
void DataManager::SetCurrentLevel(int level) {
  Store(CURRENT_LEVEL, level);
}

void DataManager::SetNextLevel() {
  // With nothing stored the level counts as 0, so this stores 1.
  Store(CURRENT_LEVEL, engine::PlayerPrefs::GetInt(CURRENT_LEVEL, 0) + 1);
}

void DataManager::SaveLevelProgress(int done) {
  SaveLevelProgress(GetCurrentCategory(), GetCurrentTematica(), GetCurrentLevel(), done);
}

void DataManager::SaveLevelRewarded(int level, int done) {
  SaveLevelProgress(GetCurrentCategory(), GetCurrentTematica(), level, done);
}

void DataManager::SaveLevelProgress(int category, int peana, int level, int done) {
  Store(LevelKey(category, peana, level), done);
}

int DataManager::GetLevelProgress(int level) {
  return GetLevelProgress(GetCurrentCategory(), GetCurrentTematica(), level);
}

int DataManager::GetLevelProgress(int category, int tematica, int level) {
  return ReadOrCreate(LevelKey(category, tematica, level));
}

// Counts one more than the solved levels, capped at the total: 3 solved of 10 gives {4, 10}, 10 of
// 10 gives {10, 10}, and no levels give {0, 0}. Missing progress keys are created on the way.
engine::Vector2 DataManager::GetTematicaProgress(int categoria, int tematica) {
  const int n = LevelCatalog::LevelCount(categoria, tematica);
  int counter = 1;
  for (int i = 0; i < n; ++i)
    if (GetLevelProgress(categoria, tematica, i) == 1) ++counter;
  return {static_cast<float>(std::min(n, counter)), static_cast<float>(n)};
}

// Reads with a default instead of ReadOrCreate, so counting leaves the store unchanged.
int DataManager::SolvedLevels(int category, int tematica) const {
  const int n = LevelCatalog::LevelCount(category, tematica);
  int solved = 0;
  for (int i = 0; i < n; ++i)
    if (engine::PlayerPrefs::GetInt(LevelKey(category, tematica, i), 0) == 1) ++solved;
  return solved;
}

void DataManager::ResetCategoryProgress(int category) {
  // Every stored key of the category's levels, including levels beyond today's content (a
  // level file removed by an update) so nothing of the category survives.
  const std::string prefix = fmt::format("category:{},tematica:", category);
  // The comma after the number keeps category 1 from matching keys of category 12.
  for (const auto& [key, value] : engine::PlayerPrefs::Store().Entries())
    if (key.starts_with(prefix)) engine::PlayerPrefs::DeleteKey(key);
  engine::PlayerPrefs::Save();
}

std::string DataManager::Text(std::string_view key) const {
  // Without texts the key comes back marked as not found, so a caller still gets something to
  // show.
  if (!texts) return std::string(key) + std::string(Texts::KEY_NOT_FOUND_SUFFIX);
  return texts->GetText(language_, key);
}
