#pragma once
// The level a child is on: category, stage and level as the progress store holds them, the
// level's file in its stage folder (level_catalog.h), and the step to the next level. Both
// game managers and both level readers go through it, so "which file" and "next level or
// leave the stage" are decided in one place.
#include <optional>
#include <string>

class DataManager;

struct LevelChoice {
  std::string file;                  // "levels/2/3/04.json"
  std::optional<std::string> error;  // "levels/2/3: no level 9 (the stage has 8)"
  bool ok() const { return !error.has_value(); }
};

class LevelCursor {
 public:
  LevelCursor(int category, int stage, int level)
      : category_(category), stage_(stage), level_(level) {}
  // The current category, stage and level of the progress store (all 0 without one).
  static LevelCursor Current();

  int category() const { return category_; }
  int stage() const { return stage_; }
  int level() const { return level_; }

  // The level's file, in file-name order within its stage, or an error naming the stage.
  LevelChoice File() const;
  // Whether the stage has a level after this one.
  bool HasNext() const;
  // At a level with a successor: stores the next level in the progress store and moves on.
  // At the stage's last level (or without a store): stores nothing and returns false.
  bool Advance();

 private:
  int category_;
  int stage_;
  int level_;
};
