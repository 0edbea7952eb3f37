#pragma once
// The progress store of the game: where the child is (category, stage, level) and which
// levels are solved, all in the preference store, plus the loaded text table and the
// interface language. One instance on the persistent root serves every scene through
// DataManager::current().
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/core/texts/language_code.h"
#include "game/core/texts/texts.h"

class DataManager : public engine::Component {
 public:
  static constexpr std::string_view CURRENT_CATEGORY = "CurrentCategory";
  static constexpr std::string_view CURRENT_TEMATICA = "CurrentTematica";
  static constexpr std::string_view CURRENT_LEVEL = "CurrentLevel";
  // The interface language a grown-up chose in the parents' area ("EN", "ES", ...); while it
  // is absent the device's language decides.
  static constexpr std::string_view INTERFACE_LANGUAGE = "InterfaceLanguage";

  static DataManager* current() { return current_.get(); }

  // The CSV text asset, assigned by the scene: its text and the name problems are reported
  // under.
  std::string csvTexts;
  std::string csvTextsName = "texts.csv";

  std::shared_ptr<const Texts> texts;
  LanguageCode language_ = LanguageCode::EN;

  int GetCurrentCategory();
  void SetCurrentCategory(int category);
  int GetCurrentTematica();
  void SetCurrentTematica(int tmatica);
  int GetCurrentLevel();
  void SetCurrentLevel(int level);
  void SetNextLevel();

  void SaveLevelProgress(int done);
  void SaveLevelRewarded(int level, int done);
  void SaveLevelProgress(int category, int peana, int level, int done);
  int GetLevelProgress(int level);
  int GetLevelProgress(int category, int tematica, int level);
  engine::Vector2 GetTematicaProgress(int categoria, int tematica);

  // How many levels of the stage are solved (stored exactly 1). Only reads: no key is created,
  // so a look from the parents' area leaves the store as it was.
  int SolvedLevels(int category, int tematica) const;
  // Forgets every level of the category, as on a fresh install: the progress keys of all its
  // stages are deleted (not set to 0) and the store is saved. Other categories are untouched.
  void ResetCategoryProgress(int category);

  // Stores a grown-up's language choice and uses it for every text looked up from now on
  // (the scenes built after it).
  void SetLanguage(LanguageCode language);

  // The language picked from the device's language name.
  static LanguageCode GetSystemLanguage();
  // The stored choice when there is a valid one, else GetSystemLanguage().
  static LanguageCode ChosenLanguage();
  static std::string LevelKey(int category, int tematica, int level);

  // DataManager::current()->texts->GetText(language_, key), or the missing-key text while
  // no table is loaded.
  std::string Text(std::string_view key) const;

 protected:
  void Awake() override;

 private:
  // Reads an integer key; a missing key is logged, stored as 0 and flushed first.
  static int ReadOrCreate(std::string_view key);
  static void Store(std::string_view key, int value);

  static engine::Handle<DataManager> current_;
};
