#pragma once
// A level written inline in a test, as a level file would hold it.
#include <gtest/gtest.h>

#include <string>

#include "game/sequences/level_data.h"
#include "game/sequences/level_file.h"

namespace SequencesModel {

inline Sequences::LevelData Level(const std::string& json) {
  const auto read = Sequences::ParseLevel(json, "case.json");
  EXPECT_TRUE(read.ok()) << *read.error;
  return read.level;
}

}  // namespace SequencesModel
