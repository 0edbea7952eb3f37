/*
 * Holds the constant table that ties each element type to its level-file name, picture, roles and
 * the function that adds its component. Lookups by type index the table directly, while lookups by
 * name scan it. Compile-time checks on the order and number of rows keep the direct indexing
 * valid.
 */
#include "game/sequences/element_kinds.h"

#include <array>

#include "engine/core/game_object.h"
#include "game/sequences/board_builder.h"
#include "game/sequences/collectionable.h"
#include "game/sequences/enemy.h"
#include "game/sequences/game_element.h"
#include "game/sequences/ore.h"
#include "game/sequences/water_and_fall.h"

namespace Sequences {
namespace {

// For kinds that take nothing from the level element; the unused parameters are there to match
// AddElementComponent.
template <class T>
void Add(engine::GameObject& object, const ElementData&, int) {
  object.AddComponent<T>();
}

// Life points come from the level element. The stage is captured by value because the explosion is
// built only when the enemy dies, after this call has returned.
void AddEnemy(engine::GameObject& object, const ElementData& element, int stage) {
  auto* enemy = object.AddComponent<Enemy>();
  enemy->_lifePoints = element.life;
  enemy->explosion = [stage] { return BuildExplosion(stage); };
}

// Fields a row leaves out take the defaults of ElementKind: kGround order, a contact box 0.8 cells
// across that is on from the start, and a floor tile beneath. The enemy row combines three roles,
// and Has answers true for each of them.
constexpr std::array kKinds{
    ElementKind{.type = ElementType::goal,
                .fileName = "goal",
                .picture = "goal",
                .letter = 'G',
                .roles = kGoalRole,
                .addComponent = Add<Goal>},
    ElementKind{.type = ElementType::obstacle,
                .fileName = "obstacle",
                .picture = "obstacle",
                .letter = '#',
                .roles = kObstacleRole,
                .addComponent = Add<Obstacle>},
    ElementKind{.type = ElementType::collectable,
                .fileName = "collectable",
                .picture = "collectable",
                .letter = '*',
                .roles = kCollectableRole,
                .addComponent = Add<Collectionable>},
    ElementKind{.type = ElementType::enemy,
                .fileName = "enemy",
                .picture = "enemy",
                .letter = 'E',
                .roles = kEnemyRole | kDamagableRole | kObstacleRole,
                .addComponent = AddEnemy},
    ElementKind{.type = ElementType::enemyArea,
                .fileName = "enemyArea",
                .picture = "enemy_area",
                .letter = 'x',
                .roles = kEnemyRole,
                .addComponent = Add<EnemyArea>},
    ElementKind{.type = ElementType::water,
                .fileName = "water",
                .picture = "water",
                .letter = '~',
                .roles = kEnemyRole,
                .addComponent = Add<Water>,
                .opensFloor = true},
    ElementKind{.type = ElementType::fall,
                .fileName = "fall",
                .picture = "fall",
                .letter = 'v',
                .roles = kFallRole,
                .addComponent = Add<Fall>,
                .opensFloor = true,
                .reachesBelow = true},
    ElementKind{.type = ElementType::maskHole,
                .fileName = "maskHole",
                .picture = "mask_hole",
                .letter = 'o',
                .roles = kRemovableRole,
                .addComponent = Add<MaskHole>,
                .sortOrder = BoardOrder::kCover},
    ElementKind{.type = ElementType::bug,
                .fileName = "bug",
                .picture = "bug",
                .letter = 'b',
                .roles = kCollectableRole,
                .addComponent = Add<Bug>},
    ElementKind{.type = ElementType::ore,
                .fileName = "ore",
                .picture = "ore",
                .letter = '$',
                .roles = kCollectableRole,
                .addComponent = Add<Ore>,
                .sortOrder = BoardOrder::kBuried,
                .contactAtStart = false},
};

// Row i must hold the type whose value is i. Two swapped rows would make KindOf return the wrong
// kind, so they stop the build instead.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<std::size_t>(kKinds[i].type) != i) return false;
  return true;
}
static_assert(InEnumOrder(), "one row per ElementType, in its order");
// The order check alone would accept a table whose last rows are missing, since it looks only at
// rows that exist.
static_assert(kKinds.size() == kElementTypeCount, "every ElementType needs a row");

}  // namespace

std::span<const ElementKind> ElementKinds() {
  return kKinds;
}

// The type must be one of the enumerators, because its value is the index and no range check
// follows.
const ElementKind& KindOf(ElementType type) {
  return kKinds[static_cast<std::size_t>(type)];
}

// The match is exact and case-sensitive: "enemyArea" is found, "enemyarea" gives nullopt.
std::optional<ElementType> ElementTypeFromName(std::string_view name) {
  for (const ElementKind& kind : kKinds)
    if (kind.fileName == name) return kind.type;
  return std::nullopt;
}

}  // namespace Sequences
