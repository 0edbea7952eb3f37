/*
 * Checks the simulated pointer itself: how it converts world points and objects to screen
 * positions, and how many frames its gestures take. The fixture gives the input system a simple
 * camera in both directions, so expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/pointer_fixture.h"

namespace engine::testing {
namespace {

// A camera of 100 pixels per world unit, origin at the screen's top-left, y up in the world.
class PointerDriverTest : public PointerTest {
 protected:
  // The two functions must stay inverses of each other. World (1.5, -1.5) becomes pixel (150,
  // 150), and that pixel maps back to the same point.
  PointerDriverTest() {
    input.SetScreenToWorld([](Vector2 s) { return Vector3{s.x / 100.f, -s.y / 100.f, 0}; });
    input.SetWorldToScreen([](Vector3 w) { return Vector2{w.x * 100.f, -w.y * 100.f}; });
  }
};

TEST_F(PointerDriverTest, WorldPointsGoThroughTheCamera) {
  auto* button = Make<Pressable>("Button", {100, 100, 100, 100});
  driver.TapWorld({1.5f, -1.5f, 0});
  EXPECT_EQ(log, (EventLog{"down:Button", "up:Button", "click:Button"}));
  EXPECT_EQ(button->last.position, (Vector2{150, 150}));
  EXPECT_FLOAT_EQ(button->last.worldPosition.x, 1.5f);
}

TEST_F(PointerDriverTest, ObjectPositionsAreRectCentresOrTransformPositions) {
  GameObject* plain = GameObject::Create("Plain");
  plain->transform().SetPosition({2, -3, 0});
  EXPECT_EQ(driver.ScreenOf(*plain), (Vector2{200, 300}));

  GameObject* element = GameObject::CreateUI("Element", nullptr);
  auto* rt = element->rectTransform();
  rt->sizeDelta = {2, 1};
  // With the pivot in the lower left corner at (1, -2) and a size of 2 by 1, the centre is (2,
  // -1.5), which is pixel (200, 150).
  rt->pivot = {0, 0};  // the centre is not the pivot
  rt->anchoredPosition = {1, -2};
  EXPECT_EQ(driver.ScreenOf(*element), (Vector2{200, 150}));
}

TEST_F(PointerDriverTest, DragStepsRunOneFrameEach) {
  Make<Draggable>("Piece", {0, 0, 100, 100});
  const auto before = world.clock().frameCount;
  driver.Drag({10, 10}, {90, 10}, 8);
  EXPECT_EQ(world.clock().frameCount - before, 10);  // press, 8 moves, release
  EXPECT_EQ(std::count(log.begin(), log.end(), "drag:Piece"), 8);
  EXPECT_EQ(driver.position(), (Vector2{90, 10}));
}

TEST_F(PointerDriverTest, DragBetweenObjects) {
  auto* piece = Make<Draggable>("Piece", {0, 0, 100, 100});
  // Hit rectangles do not follow transforms, while DragBetween aims by the objects' positions.
  // Each transform is therefore put at the centre of its rectangle: pixel (50, 50) is world (0.5,
  // -0.5), and (350, 50) is (3.5, -0.5).
  piece->transform().SetPosition({0.5f, -0.5f, 0});
  auto* zone = Make<DropZone>("Zone", {300, 0, 100, 100});
  zone->transform().SetPosition({3.5f, -0.5f, 0});
  driver.DragBetween(piece->gameObject(), zone->gameObject(), 4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "drop:Zone"), 1);
}

}  // namespace
}  // namespace engine::testing
