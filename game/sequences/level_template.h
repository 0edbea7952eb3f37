#pragma once
// A level file turned into the level's scene part: a root carrying Level (the palette and
// the end-of-level animations of the file), the floor, the board elements and the character
// on its start cell (board_builder.h).
#include <string>

#include "game/sequences/level_data.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Sequences {

class Level;

// Level's settings from a file's palette and animations.
void ApplyLevelSettings(Level& level, const LevelData& data);

// Root named `name` under `parent` with Level, the board and the character; every component is
// active before this returns, so they all hear the LoadLevel that follows.
engine::GameObject* InstantiateLevel(const LevelData& data, const std::string& name,
                                     engine::Transform* parent);

}  // namespace Sequences
