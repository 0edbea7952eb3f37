#pragma once
// The scene objects of a level's board: the character and each element on its cell, with
// its picture and contact area, and the projectiles a shot creates. Cells are one world
// unit in the level root's space (x right, y up).
#include <functional>

#include "engine/core/math.h"
#include "game/sequences/level_data.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Sequences {

// `stage` (0..7) picks the pictures: the stage's own, and its character when the file names
// no look. What an element kind gets (component, picture, box) is its row in element_kinds.h.
engine::GameObject* BuildElement(const ElementData& element, int stage, engine::Transform* parent);
engine::GameObject* BuildPlayer(const PlayerData& player, int stage, engine::Transform* parent);
// Projectiles, built at the top of the scene.
engine::GameObject* BuildBullet(const BulletData& bullet, int stage);
engine::GameObject* BuildTongue(int stage);
// What a killed enemy leaves, at the top of the scene.
engine::GameObject* BuildExplosion(int stage);
// The floor under the board: a tile on every cell of the rectangle that holds the level's
// cells, except holes and water.
void BuildFloor(const LevelData& data, int stage, engine::Transform* parent);
// Centre of that rectangle (holes reach one cell further down, where the drop lands).
engine::Vector3 BoardCentre(const LevelData& data);
// Its width and height in cells.
engine::Vector2 BoardSize(const LevelData& data);

}  // namespace Sequences
