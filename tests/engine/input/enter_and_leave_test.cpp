#include <gtest/gtest.h>

#include "tests/engine/input/pointer_fixture.h"

namespace engine::testing {
namespace {

// Root
//  +- Panel
//  |   +- Child
//  +- Other
// All four take hits and handle enter/leave; a carried piece outside them takes none.
class EnterAndLeave : public PointerTest {
 protected:
  EnterAndLeave() {
    root = Make<Hoverable>("Root", {100, 0, 400, 400});
    panel = Make<Hoverable>("Panel", {100, 0, 200, 200}, &root->transform());
    Make<Hoverable>("Child", {120, 20, 50, 50}, &panel->transform());
    Make<Hoverable>("Other", {350, 0, 100, 100}, &root->transform());
    Make<Draggable>("Piece", {0, 0, 50, 50});
  }
  Hoverable* root = nullptr;
  Hoverable* panel = nullptr;
};

TEST_F(EnterAndLeave, FollowTheHierarchyWhileDragging) {
  driver.Press({25, 25});
  driver.Move({60, 300});  // the drag starts over nothing
  log.clear();
  const struct {
    Vector2 to;
    EventLog expected;
  } steps[] = {
      {{200, 150}, {"enter:Panel", "enter:Root"}},  // from nothing: every level is entered
      {{130, 30}, {"enter:Child"}},                 // onto a child: the parent is not left
      {{200, 150}, {"exit:Child"}},                 // back to the parent
      {{130, 30}, {"enter:Child"}},
      {{400, 50}, {"exit:Child", "exit:Panel", "enter:Other"}},  // up to the common ancestor
      {{400, 300}, {"exit:Other"}},                              // still inside Root
      {{600, 300}, {"exit:Root"}},
  };
  for (const auto& s : steps) {
    log.clear();
    driver.Move(s.to);
    EXPECT_EQ(Without(log, "drag:Piece"), s.expected) << "moving to " << s.to.x << "," << s.to.y;
  }
  EXPECT_TRUE(input.dragging());
}

TEST_F(EnterAndLeave, CarriedPieceThatTakesNoHitsIsInvisible) {
  // The piece sits where the pointer is, yet the areas beneath it see the pointer.
  auto* piece = Make<Draggable>("Carried", {120, 20, 50, 50}, &panel->transform());
  driver.Press({400, 350});
  piece->GetComponent<Hittable>()->raycastTarget = false;
  log.clear();
  driver.Move({130, 30});
  EXPECT_EQ(log, (EventLog{"enter:Child", "enter:Panel"}));
}

TEST_F(EnterAndLeave, HoveredObjectDestroyedIsForgotten) {
  driver.Move({130, 30});
  GameObject* child = GameObject::Find("Root/Panel/Child");
  ASSERT_NE(child, nullptr);
  GameObject::Destroy(child);
  world.Step();
  log.clear();
  driver.Move({400, 50});
  EXPECT_EQ(log, (EventLog{"exit:Panel", "enter:Other"}));
}

}  // namespace
}  // namespace engine::testing
