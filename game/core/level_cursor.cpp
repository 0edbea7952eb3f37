/*
 * Finds the file for a level position and steps that position forward. Current copies the three
 * numbers, so a cursor doesn't follow later changes in DataManager; Advance tells the store first,
 * then moves its own copy.
 */
#include "game/core/level_cursor.h"

#include <fmt/format.h>

#include "game/core/data_manager.h"
#include "game/core/level_catalog.h"

LevelCursor LevelCursor::Current() {
  DataManager* data = DataManager::current();
  if (!data) return {0, 0, 0};
  return {data->GetCurrentCategory(), data->GetCurrentTematica(), data->GetCurrentLevel()};
}

LevelChoice LevelCursor::File() const {
  const std::vector<std::string> files = LevelCatalog::LevelFiles(category_, stage_);
  LevelChoice choice;
  // Levels count from 0: with 8 files, level 7 is the last valid one and level 8 gives the error.
  if (level_ < 0 || static_cast<std::size_t>(level_) >= files.size())
    choice.error = fmt::format("{}: no level {} (the stage has {})",
                               LevelCatalog::StageFolder(category_, stage_), level_, files.size());
  else
    choice.file = files[static_cast<std::size_t>(level_)];
  return choice;
}

bool LevelCursor::HasNext() const {
  return level_ + 1 < LevelCatalog::LevelCount(category_, stage_);
}

bool LevelCursor::Advance() {
  DataManager* data = DataManager::current();
  if (!data || !HasNext()) return false;
  data->SetNextLevel();
  ++level_;
  return true;
}
