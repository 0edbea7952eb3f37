#pragma once
// A level as its file describes it (content/levels/<category>/<stage>/<NN>.json): the
// palette, the character, the board elements, the end-of-level animations and the reference
// solution. Every field has the default a level file may leave it at: the palette's are those
// of a new Level (everything shown, no extra action buttons), the character's those of a new
// Player. Reading and checking the file is level_file.h.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sequences/action_type.h"
#include "game/sequences/program.h"

namespace Sequences {

// A board cell: one world unit, x to the right, y up.
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct PaletteData {
  bool left = true;
  bool right = true;
  bool up = true;
  bool down = true;
  bool loop = true;
  bool function = true;             // the function button and the function body
  std::vector<ActionType> actions;  // extra action buttons, in palette order

  bool Has(ActionType action) const;
  friend bool operator==(const PaletteData&, const PaletteData&) = default;
};

enum class Projectile { none, bullet, tongue };

struct BulletData {
  int damage = 1;
  bool rotate = false;
  friend bool operator==(const BulletData&, const BulletData&) = default;
};

struct PlayerData {
  Cell cell;
  bool mirrored = false;  // starts facing left
  std::string look;       // the character's picture set; empty: the stage's own character
  Projectile projectile = Projectile::none;
  BulletData bullet;
  bool canJumpObstacles = false;
  bool canJumpEnemies = false;
  bool shootReprise = false;
  int rotationJump = 0;
  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

enum class ElementType {
  goal,
  obstacle,
  collectable,
  enemy,
  enemyArea,
  water,
  fall,
  maskHole,
  bug,
  ore,
  count  // not a kind: the number of kinds; new kinds go above
};
// What each kind is (its name in files, picture, roles...) is its row in element_kinds.h.
inline constexpr std::size_t kElementTypeCount = static_cast<std::size_t>(ElementType::count);

struct ElementData {
  ElementType type = ElementType::goal;
  Cell cell;
  int life = 1;  // enemies only
  friend bool operator==(const ElementData&, const ElementData&) = default;
};

struct SolutionData {
  std::string main;      // program text of the main program area
  std::string function;  // program text of the function body
  Program program;       // both, parsed
};

struct LevelData {
  PaletteData palette;
  PlayerData player;
  std::vector<ElementData> elements;
  std::string victoryAnimation;  // template names; empty for none
  std::string defeatAnimation;
  std::optional<SolutionData> solution;
};

}  // namespace Sequences
