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
  current_ = this;
  texts = std::make_unique<Texts>(csvTexts, csvTextsName);
  language_ = GetSystemLanguage();
  engine::Device::current().SetSleepTimeout(engine::kSleepNever);
}

LanguageCode DataManager::GetSystemLanguage() {
  return LanguageCodeForSystemLanguage(engine::Device::current().SystemLanguage());
}

std::string DataManager::LevelKey(int category, int tematica, int level) {
  return fmt::format("category:{},tematica:{},level:{}", category, tematica, level);
}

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

engine::Vector2 DataManager::GetTematicaProgress(int categoria, int tematica) {
  const int n = LevelCatalog::LevelCount(categoria, tematica);
  int counter = 1;
  for (int i = 0; i < n; ++i)
    if (GetLevelProgress(categoria, tematica, i) == 1) ++counter;
  return {static_cast<float>(std::min(n, counter)), static_cast<float>(n)};
}

std::string DataManager::Text(std::string_view key) const {
  if (!texts) return std::string(key) + std::string(Texts::KEY_NOT_FOUND_SUFFIX);
  return texts->GetText(language_, key);
}
