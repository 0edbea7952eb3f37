/*
 * Builds a stage's folder path and lists its json files; the count is the size of that list, so
 * both always follow the same listing.
 */
#include "game/core/level_catalog.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"

namespace LevelCatalog {

std::string StageFolder(int category, int stage) {
  return fmt::format("levels/{}/{}", category, stage);
}

std::vector<std::string> LevelFiles(int category, int stage) {
  return engine::Resources::ListAll(StageFolder(category, stage), "json");
}

int LevelCount(int category, int stage) {
  return static_cast<int>(LevelFiles(category, stage).size());
}

}  // namespace LevelCatalog
