// The kinds table is the one definition of a board element: every kind has a row, and what a
// row says (file name, roles, drawing order, box, floor) is what the built board object is.
#include "game/sequences/element_kinds.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/sequences/board_builder.h"
#include "game/sequences/board_roles.h"
#include "game/sequences/board_text.h"
#include "game/sequences/event_manager.h"

namespace {

using namespace Sequences;

// The roles the components of `object` play, as the character would find them.
std::uint32_t RolesOf(const engine::GameObject& object) {
  // Casts across from the component to each role interface, so the roles come from the real
  // classes and not from the table. Several components, or one with several interfaces, add their
  // bits together.
  std::uint32_t roles = kNoRole;
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (dynamic_cast<const ICollectable*>(c)) roles |= kCollectableRole;
    if (dynamic_cast<const IDamagable*>(c)) roles |= kDamagableRole;
    if (dynamic_cast<const IEnemy*>(c)) roles |= kEnemyRole;
    if (dynamic_cast<const IFall*>(c)) roles |= kFallRole;
    if (dynamic_cast<const IGoal*>(c)) roles |= kGoalRole;
    if (dynamic_cast<const IObstacle*>(c)) roles |= kObstacleRole;
    if (dynamic_cast<const IRemovable*>(c)) roles |= kRemovableRole;
  }
  return roles;
}

TEST(ElementKinds, EveryKindHasOneRowWithAUniqueNameAndLetter) {
  // Fatal on purpose: the loop below goes through the kinds by index and needs the table to have
  // the full size.
  ASSERT_EQ(ElementKinds().size(), kElementTypeCount);
  std::set<std::string_view> names;
  // Seeding the set with the two reserved characters makes a kind that uses either of them fail as
  // a duplicate.
  std::set<char> letters{'@', '.'};  // the character and an empty cell
  for (std::size_t i = 0; i < kElementTypeCount; ++i) {
    // Relies on the enum values running from 0 without gaps. The check that the row's type equals
    // this value also catches rows in the wrong order.
    const auto type = static_cast<ElementType>(i);
    const ElementKind& kind = KindOf(type);
    SCOPED_TRACE(std::string(kind.fileName));
    EXPECT_EQ(kind.type, type);
    EXPECT_TRUE(names.insert(kind.fileName).second) << "file name used twice";
    EXPECT_TRUE(letters.insert(kind.letter).second) << "letter used twice: " << kind.letter;
    EXPECT_EQ(ElementTypeFromName(kind.fileName), type);
    EXPECT_FALSE(kind.picture.empty());
    EXPECT_TRUE(kind.addComponent);
  }
  // A name outside the table must yield no type, so a misspelt element cannot turn into some
  // default kind.
  EXPECT_FALSE(ElementTypeFromName("lava"));
}

// Builds one object per row on a shared board and compares it with that row, so a kind added to
// the table is covered without touching this test.
TEST(ElementKinds, TheBuiltObjectIsWhatItsRowSays) {
  engine::World world;
  engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  engine::GameObject* board = engine::GameObject::Create("Board");
  for (const ElementKind& kind : ElementKinds()) {
    SCOPED_TRACE(std::string(kind.fileName));
    engine::GameObject* o = BuildElement({kind.type, {2, 3}, 2}, 0, &board->transform());
    ASSERT_TRUE(o);
    // Compared for equality, so an extra role fails as much as a missing one.
    EXPECT_EQ(RolesOf(*o), kind.roles);
    auto* picture = o->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sortingOrder, kind.sortOrder);
    auto* box = o->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size.x, kind.contactBox);
    // Some rows may start without contact, so the collider must exist in either case and its
    // enabled flag must follow the row.
    EXPECT_EQ(box->enabled(), kind.contactAtStart);
  }
}

TEST(ElementKinds, TheFloorOpensUnderTheKindsThatSaySoAndTheBoardPrintsTheirLetters) {
  engine::World world;
  engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  for (const ElementKind& kind : ElementKinds()) {
    SCOPED_TRACE(std::string(kind.fileName));
    LevelData level;
    // The smallest level that shows the effect: the character in column 0 and the element beside
    // it in column 1.
    level.player.cell = {0, 0};
    level.elements = {{kind.type, {1, 0}, 1}};
    engine::GameObject* root = engine::GameObject::Create("Level");
    BuildFloor(level, 0, &root->transform());
    auto* floor = root->transform().Find("Floor");
    ASSERT_TRUE(floor);
    // Two cells wide, one row (two where the kind reaches below).
    const int cells = kind.reachesBelow ? 4 : 2;
    // A kind that opens the floor removes one tile. With a row below, 4 cells leave 3; without
    // one, 2 leave 1.
    EXPECT_EQ(floor->childCount(), cells - (kind.opensFloor ? 1 : 0));
    const std::vector<std::string> rows = BoardText(level);
    ASSERT_FALSE(rows.empty());
    // The character stands left of the element, so the first printed row is @ followed by the
    // kind's letter.
    EXPECT_EQ(rows.front(), std::string("@") + kind.letter);
  }
}

}  // namespace
