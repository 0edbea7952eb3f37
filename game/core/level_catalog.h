#pragma once
// Where the level templates of a stage live in the resource store, and how many there are.
// The order of the file names is the order of the levels; no other list of levels exists.
#include <string>
#include <vector>

namespace LevelCatalog {

// "levels/{category}/{stage}".
std::string StageFolder(int category, int stage);
// The level files of a stage in level order (paths relative to the content root).
std::vector<std::string> LevelFiles(int category, int stage);
int LevelCount(int category, int stage);

}  // namespace LevelCatalog
