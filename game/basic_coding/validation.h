#pragma once
// Plays one category-0 level in the real game scene, headless, the way a child would:
// through the pointer driver. First one wrong piece: the pieces are dragged into the
// sockets with one pair of different kinds swapped, and the board must reset with nothing
// saved. Then the right pieces, on the same board: the figure must reach the goal and the
// level's progress must be saved.
//
// The World must be current and have the game scene registered at its build index (the app
// and the scene tests register every scene); the scene is left showing the victory.
// The level's progress key is set to 0 first: run this on a store of its own.
#include <string>

namespace engine {
class World;
}

namespace BasicCoding {

struct LevelValidation {
  int stage = 0;
  int level = 0;
  bool ok = false;
  // What was checked, or what went wrong; names the level file.
  std::string message;
};

LevelValidation ValidateLevel(engine::World& world, int stage, int level);

}  // namespace BasicCoding
