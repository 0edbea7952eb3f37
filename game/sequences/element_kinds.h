#pragma once
// The one definition of every kind of board element: how a level file names it, its picture,
// where it is drawn, its contact box, whether it opens the floor, which roles it plays to the
// character (board_roles.h) and how its component is added. The level reader, the board
// builder, the solver's board model and the board printout all read this table, so a new kind
// is one row here plus its component (tests/game/sequences/element_kinds_test.cpp fails
// while a kind has no row, or a row disagrees with its component).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/sequences/level_data.h"

namespace engine {
class GameObject;
}

namespace Sequences {

// Drawing order on the board (sorting order in the "Default" layer).
namespace BoardOrder {
inline constexpr int kFloor = -10;
inline constexpr int kBuried = -5;  // under the floor's surface (ore)
inline constexpr int kGround = 0;
inline constexpr int kCover = 1;  // over what it hides (a mask hole over a hole)
inline constexpr int kPlayer = 10;
}  // namespace BoardOrder

// Contact areas across: a move onto a cell touches what stands there, the next cell nothing.
inline constexpr float kElementArea = 0.8f;
inline constexpr float kPlayerArea = 0.7f;
inline constexpr float kProjectileArea = 0.3f;

// The roles of board_roles.h, as flags.
enum ElementRole : std::uint32_t {
  kNoRole = 0,
  kCollectableRole = 1u << 0,  // ICollectable
  kDamagableRole = 1u << 1,    // IDamagable (and so has life points)
  kEnemyRole = 1u << 2,        // IEnemy
  kFallRole = 1u << 3,         // IFall
  kGoalRole = 1u << 4,         // IGoal
  kObstacleRole = 1u << 5,     // IObstacle
  kRemovableRole = 1u << 6,    // IRemovable
};

// Adds the kind's own component (with the element's fields) to a new board object.
using AddElementComponent = void (*)(engine::GameObject& object, const ElementData& element,
                                     int stage);

struct ElementKind {
  ElementType type = ElementType::goal;
  std::string_view fileName;  // "type" in level files
  std::string_view picture;   // board picture (board_art.h)
  char letter = '?';          // in the board printout
  std::uint32_t roles = kNoRole;
  AddElementComponent addComponent = nullptr;
  int sortOrder = BoardOrder::kGround;
  float contactBox = kElementArea;  // across, in cells
  bool contactAtStart = true;       // false: the component turns its box on when it needs it
  bool opensFloor = false;          // no floor tile under it
  // The character drops through it into the cell below, so the board reaches one cell lower.
  bool reachesBelow = false;

  bool Has(ElementRole role) const { return (roles & role) != 0; }
};

// Every kind, in the order of ElementType.
std::span<const ElementKind> ElementKinds();
const ElementKind& KindOf(ElementType type);
std::optional<ElementType> ElementTypeFromName(std::string_view name);
inline std::string_view ElementTypeName(ElementType type) {
  return KindOf(type).fileName;
}

}  // namespace Sequences
