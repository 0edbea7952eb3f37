/*
 * Checks what a press and release turn into: who gets the down and up, when a click follows, and
 * which objects are passed over. Most tests lay out a few rectangles, run one gesture through the
 * driver and compare the whole log, so an extra event fails them as surely as a lacking one. The
 * last test destroys the pressed object from inside its own handler.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/pointer_fixture.h"

namespace engine::testing {
namespace {

using PressAndClick = PointerTest;

TEST_F(PressAndClick, TapSendsDownUpAndOneClick) {
  Make<Pressable>("Button", {0, 0, 100, 100});
  driver.Tap({50, 50});
  EXPECT_EQ(log, (EventLog{"down:Button", "up:Button", "click:Button"}));
}

TEST_F(PressAndClick, RawInputWaitsForTheInputStep) {
  Make<Pressable>("Button", {0, 0, 100, 100});
  input.PointerDown({50, 50});
  input.PointerUp({50, 50});
  // Feeding the input system only queues the events; neither the log nor the pressed state changes
  // until the world steps. One step then handles both the press and the release, in order.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(input.pointerPressed());
  world.Step();
  EXPECT_EQ(log, (EventLog{"down:Button", "up:Button", "click:Button"}));
}

TEST_F(PressAndClick, TapOnEmptySpaceReachesNobody) {
  Make<Pressable>("Button", {0, 0, 100, 100});
  driver.Tap({500, 500});
  EXPECT_TRUE(log.empty());
}

TEST_F(PressAndClick, ReleaseGoesToThePressedObjectWithoutClickWhenOverAnother) {
  Make<Pressable>("A", {0, 0, 100, 100});
  Make<Pressable>("B", {200, 0, 100, 100});
  driver.Press({50, 50});
  // Both objects could take a click, but the release is over B while the press was on A, so
  // neither gets one. A still receives its up event.
  driver.Release({250, 50});
  EXPECT_EQ(log, (EventLog{"down:A", "up:A"}));
}

TEST_F(PressAndClick, NoClickAfterADrag) {
  Make<Draggable>("Piece", {0, 0, 100, 100});
  driver.Drag({10, 10}, {60, 10}, 5);  // ends over the piece itself
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "click:Piece"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "up:Piece"), 1);
}

TEST_F(PressAndClick, MovesBelowTheThresholdStillClick) {
  Make<Draggable>("Piece", {0, 0, 100, 100});
  input.dragThreshold = 10;
  // The pointer travels 9 pixels, one less than the threshold of 10, so no begin, drag or end is
  // sent and the release counts as a click.
  driver.Drag({10, 10}, {19, 10}, 3);
  EXPECT_EQ(log, (EventLog{"down:Piece", "up:Piece", "click:Piece"}));
}

TEST_F(PressAndClick, ParentTakesThePressWhenTheHitChildHasNoHandler) {
  auto* parent = Make<Pressable>("Header", {0, 0, 200, 200});
  MakePlain("Label", {50, 50, 20, 20}, &parent->transform());
  driver.Tap({60, 60});
  EXPECT_EQ(log, (EventLog{"down:Header", "up:Header", "click:Header"}));
}

TEST_F(PressAndClick, EachKindFindsItsOwnHandlerUpward) {
  auto* parent = Make<Pressable>("Row", {0, 0, 200, 200});
  // The icon is the object hit, but it handles clicks alone. The press climbs past it to the row,
  // and the click is still delivered to the icon although another object took the press.
  Make<ClickOnly>("Icon", {50, 50, 20, 20}, &parent->transform());
  driver.Tap({60, 60});
  EXPECT_EQ(log, (EventLog{"down:Row", "up:Row", "click:Icon"}));
}

TEST_F(PressAndClick, ObjectsThatTakeNoHitsAreSeenThrough) {
  Make<Pressable>("Below", {0, 0, 100, 100});
  // Both objects are roots with the same rectangle, so they tie in depth; taking the cover out of
  // the hits is what decides for the one below.
  auto* cover = Make<Pressable>("Cover", {0, 0, 100, 100});
  cover->GetComponent<Hittable>()->raycastTarget = false;
  driver.Tap({50, 50});
  EXPECT_EQ(log, (EventLog{"down:Below", "up:Below", "click:Below"}));
}

TEST_F(PressAndClick, InactiveOrDisabledHandlersAreSkipped) {
  auto* parent = Make<Pressable>("Parent", {0, 0, 200, 200});
  auto* child = Make<Pressable>("Child", {0, 0, 50, 50}, &parent->transform());
  // Only the handler is disabled. The child's rectangle is still hit, so the search starts at the
  // child, skips its Pressable and goes on to the parent.
  child->SetEnabled(false);
  driver.Tap({10, 10});
  EXPECT_EQ(log, (EventLog{"down:Parent", "up:Parent", "click:Parent"}));
  log.clear();
  parent->gameObject().SetActive(false);
  driver.Tap({10, 10});
  EXPECT_TRUE(log.empty());
}

TEST_F(PressAndClick, EventsCarryScreenAndWorldPositions) {
  // Pixel (50, 20) maps to (0.5, -0.2, -10). The z expected below is 0, so the event does not pass
  // on the depth this function returns.
  input.SetScreenToWorld([](Vector2 s) { return Vector3{s.x / 100.f, -s.y / 100.f, -10}; });
  auto* button = Make<Pressable>("Button", {0, 0, 100, 100});
  driver.Press({50, 20});
  EXPECT_EQ(button->last.position, (Vector2{50, 20}));
  EXPECT_EQ(button->last.pressPosition, (Vector2{50, 20}));
  EXPECT_FLOAT_EQ(button->last.worldPosition.x, 0.5f);
  EXPECT_FLOAT_EQ(button->last.worldPosition.y, -0.2f);
  EXPECT_FLOAT_EQ(button->last.worldPosition.z, 0.f);
  // The copy in last was made during the down event, so pointerPress is already filled in when the
  // press handler runs.
  EXPECT_EQ(button->last.pointerPress.get(), &button->gameObject());
}

// A press handler that destroys its own object must not leave the release dangling.
class SelfDestroying : public Recorder, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& e) override {
    Note("down", e);
    GameObject::Destroy(&gameObject());
  }
  PASITO_ON_UP
};

TEST_F(PressAndClick, PressedObjectDestroyedBeforeTheReleaseIsForgotten) {
  Make<SelfDestroying>("Gone", {0, 0, 100, 100});
  driver.Press({50, 50});
  driver.Release({50, 50});
  // Neither an up nor a click may follow, although the release is on the same spot as the press.
  EXPECT_EQ(log, (EventLog{"down:Gone"}));
}

}  // namespace
}  // namespace engine::testing
