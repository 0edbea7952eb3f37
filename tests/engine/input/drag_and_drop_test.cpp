/*
 * Follows drags from press to release and checks who hears of them, in which order, and what
 * happens when the dragged object is replaced, destroyed or deactivated on the way. Pieces and
 * zones from the shared fixture write to one log, which the tests compare whole, without the
 * repeated drag entries, or by counting. The palette button covers the case where the pressed
 * object and the dragged object differ: it creates a piece at drag start and passes the gesture
 * on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/input/pointer_fixture.h"

namespace engine::testing {
namespace {

using DragAndDrop = PointerTest;

TEST_F(DragAndDrop, PieceDroppedOnATargetInTheReleaseOrder) {
  auto* piece = Make<Draggable>("Piece", {0, 0, 50, 50});
  auto* zone = Make<DropZone>("Zone", {200, 0, 100, 100});
  driver.Drag({25, 25}, {250, 50}, 5);
  // Drag events come on every move once past the threshold; the release order is
  // pointer-up, (click), drop, end-drag.
  EXPECT_EQ(Without(log, "drag:Piece"), (EventLog{"down:Piece", "begin:Piece", "enter:Zone",
                                                  "up:Piece", "drop:Zone", "end:Piece"}));
  // Five moves give five drag entries, so the move that crosses the threshold delivers a drag
  // right after the begin.
  EXPECT_EQ(std::count(log.begin(), log.end(), "drag:Piece"), 5);
  EXPECT_EQ(zone->last.pointerDrag.get(), &piece->gameObject());
  EXPECT_TRUE(zone->last.dragging);
  EXPECT_FALSE(input.dragging());
}

TEST_F(DragAndDrop, DropGoesToTheFirstDropHandlerAboveTheObjectUnderThePointer) {
  Make<Draggable>("Piece", {0, 0, 50, 50});
  auto* area = Make<DropZone>("Area", {200, 0, 200, 200});
  // The slot has a rectangle but no handlers. At (230, 30) both rectangles are hit and the slot,
  // one level deeper, is on top, so the drop has to climb from it to the area.
  MakePlain("Slot", {220, 20, 40, 40}, &area->transform());
  driver.Drag({25, 25}, {230, 30}, 4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "drop:Area"), 1);
}

TEST_F(DragAndDrop, ReleaseOverNothingEndsTheDragWithoutDrop) {
  Make<Draggable>("Piece", {0, 0, 50, 50});
  Make<DropZone>("Zone", {200, 0, 100, 100});
  driver.Drag({25, 25}, {600, 600}, 4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "drop:Zone"), 0);
  EXPECT_EQ(log.back(), "end:Piece");
}

TEST_F(DragAndDrop, PressOnAHeaderDragsThePieceThatHoldsIt) {
  auto* loop = Make<Draggable>("Loop", {0, 0, 100, 100});
  // The header handles the press but has no drag handlers. The two searches therefore end on
  // different objects: down and up stay with the header, begin and end climb to the loop.
  Make<Pressable>("Header", {0, 0, 100, 20}, &loop->transform());
  driver.Drag({10, 10}, {80, 80}, 4);
  EXPECT_EQ(log.front(), "down:Header");
  EXPECT_EQ(std::count(log.begin(), log.end(), "begin:Loop"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "end:Loop"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "up:Header"), 1);
}

// A palette button: at drag start it creates a piece and hands the rest of the gesture to it.
class PaletteButton : public Recorder,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
 public:
  bool byField = false;  // hand over by writing the event's dragged object
  Draggable* created = nullptr;
  PASITO_ON_DOWN PASITO_ON_DRAG PASITO_ON_END_DRAG void OnBeginDrag(PointerEventData& e) override {
    Note("begin", e);
    GetComponent<Hittable>()->raycastTarget = false;
    GameObject* piece = GameObject::Create("NewPiece");
    // The new piece gets no begin event, which is where a Draggable stops taking hits, so that is
    // done by hand here.
    piece->AddComponent<Hittable>()->raycastTarget = false;
    created = piece->AddComponent<Draggable>();
    // Note writes through this pointer, so it has to be set before the piece receives its first
    // event.
    created->log = log;
    if (byField)
      e.pointerDrag = piece;
    else
      World::Current().System<InputSystem>().HandOverDrag(piece);
  }
  // Hits are restored here and not at the end of the drag, because after the hand-over the end
  // event goes to the new piece; the release is what still reaches the button.
  void OnPointerUp(PointerEventData& e) override {
    Note("up", e);
    GetComponent<Hittable>()->raycastTarget = true;
  }
};

// The parameter selects the way of handing over: false calls HandOverDrag, true writes pointerDrag
// in the event. Both must give the same log.
class HandOver : public PointerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HandOver, NewObjectReceivesTheRestOfTheGestureAndThePressedOneTheRelease) {
  auto* button = Make<PaletteButton>("Button", {0, 0, 50, 50});
  button->byField = GetParam();
  auto* zone = Make<DropZone>("Zone", {200, 0, 100, 100});
  driver.Drag({25, 25}, {250, 50}, 5);
  ASSERT_NE(button->created, nullptr);
  EXPECT_EQ(Without(log, "drag:NewPiece"), (EventLog{"down:Button", "begin:Button", "enter:Zone",
                                                     "up:Button", "drop:Zone", "end:NewPiece"}));
  // The move that started the drag is already the new piece's.
  EXPECT_EQ(std::count(log.begin(), log.end(), "drag:NewPiece"), 5);
  EXPECT_EQ(zone->last.pointerDrag.get(), &button->created->gameObject());
  EXPECT_EQ(zone->last.pointerPress.get(), &button->gameObject());
}

INSTANTIATE_TEST_SUITE_P(ByCallOrByEventField, HandOver, ::testing::Bool());

TEST_F(DragAndDrop, HandOverBeforeTheThresholdMakesTheGestureADrag) {
  Make<Pressable>("Button", {0, 0, 50, 50});
  GameObject* piece = GameObject::Create("NewPiece");
  auto* carried = piece->AddComponent<Draggable>();
  // This piece has no Hittable and is not built by Make, so its log is connected by hand.
  carried->log = &log;
  driver.Press({25, 25});
  input.HandOverDrag(piece);
  // Moving 2 pixels is enough here: the hand-over alone has made the gesture a drag. The piece
  // gets a drag and an end but no begin, and the button gets its release without a click.
  driver.Move({27, 25});
  driver.Release({27, 25});
  EXPECT_EQ(log, (EventLog{"down:Button", "drag:NewPiece", "up:Button", "end:NewPiece"}));
}

TEST_F(DragAndDrop, HandOverWithoutAGestureIsIgnored) {
  GameObject* piece = GameObject::Create("NewPiece");
  input.HandOverDrag(piece);
  EXPECT_EQ(input.eventData().pointerDrag.get(), nullptr);
}

TEST_F(DragAndDrop, DraggedObjectDestroyedMidGestureGetsNothingMore) {
  auto* piece = Make<Draggable>("Piece", {0, 0, 50, 50});
  Make<DropZone>("Zone", {200, 0, 100, 100});
  driver.Press({25, 25});
  driver.Move({60, 25});
  GameObject::Destroy(&piece->gameObject());
  // This point is still left of the zone, which starts at x = 200. The enter:Zone entry expected
  // below therefore comes from the release at (250, 50), which updates what is hovered as well.
  driver.Move({150, 25});
  driver.Release({250, 50});
  // The drop target under the release is not told of a drop whose piece is gone.
  EXPECT_EQ(Without(log, "drag:Piece"), (EventLog{"down:Piece", "begin:Piece", "enter:Zone"}));
  Make<Pressable>("Next", {0, 0, 50, 50});
  // Moving off the zone first lets its exit entry fall before the clear, so the log below holds
  // the tap alone.
  driver.Move({25, 25});
  log.clear();
  driver.Tap({25, 25});  // the next gesture starts clean
  EXPECT_EQ(log, (EventLog{"down:Next", "up:Next", "click:Next"}));
}

TEST_F(DragAndDrop, DeactivatedDraggedObjectGetsNoEventsUntilActiveAgain) {
  auto* piece = Make<Draggable>("Piece", {0, 0, 50, 50});
  driver.Press({25, 25});
  driver.Move({60, 25});
  // Unlike a destroyed piece, this one still exists, yet neither the move nor the release, with
  // its up and end events, may reach it while it is inactive.
  piece->gameObject().SetActive(false);
  log.clear();
  driver.Move({90, 25});
  driver.Release({90, 25});
  EXPECT_TRUE(log.empty());
}

TEST_F(DragAndDrop, DropTargetDestroyedWhileHoveredIsNotCalled) {
  Make<Draggable>("Piece", {0, 0, 50, 50});
  auto* zone = Make<DropZone>("Zone", {200, 0, 100, 100});
  driver.Press({25, 25});
  driver.Move({250, 25});
  GameObject::Destroy(&zone->gameObject());
  // The pointer stays where the zone was, so a remembered hover or drop target would show up as a
  // drop entry. The piece itself is alive and still gets its end event.
  driver.Move({260, 25});
  driver.Release({260, 25});
  EXPECT_EQ(log.back(), "end:Piece");
  EXPECT_EQ(std::count(log.begin(), log.end(), "drop:Zone"), 0);
}

}  // namespace
}  // namespace engine::testing
