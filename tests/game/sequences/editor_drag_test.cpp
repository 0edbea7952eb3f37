// The program editor driven like a child's finger: palette taps and drags, drops, removal,
// capacity and the GO buttons.
#include "tests/game/sequences/editor_fixture.h"

namespace sequences_test {
namespace {

using Sequences::SliceLoop;

TEST_F(EditorTest, TappingPaletteButtonsAppendsPiecesInOrder) {
  Build();
  Tap(right);
  Tap(up);
  Tap(Button("jump"));
  EXPECT_EQ(MainText(), "R U J");
}

TEST_F(EditorTest, DraggingFromThePaletteHandsTheDragToANewPieceThatLandsWhereReleased) {
  Build();
  Tap(right);
  DragTo(left, EndOf(mainArea));
  EXPECT_EQ(MainText(), "R L");
  // Released over a piece: it goes before that piece.
  DragOnto(down, &mainArea->transform().GetChild(0)->gameObject());
  EXPECT_EQ(MainText(), "D R L");
  EXPECT_TRUE(right->GetComponent<Sequences::ButtonAction>()->takesPointerHits());
}

// The slot follows the finger: over a piece's left half the new piece goes before it, over
// its right half after it, in the main area and in a loop body alike, however the finger
// came there (a straight drag from the palette brushes the left halves on its way).
TEST_F(EditorTest, APieceGoesBeforeOrAfterThePieceUnderTheFingerByTheHalfItIsOn) {
  Build();
  Place("1{R U} D");
  auto at = [this](GameObject* piece, float fraction) {
    const engine::Rect r = piece->rectTransform()->WorldRect();
    return driver.ToScreen({r.x + r.width * fraction, r.y + r.height / 2, 0});
  };
  auto bodyPiece = [this](int index) {
    return &LastLoop(mainArea)->_loopArea->transform().GetChild(index)->gameObject();
  };
  GameObject* jump = Button("jump");
  DragTo(jump, at(bodyPiece(1), 0.8f));
  EXPECT_EQ(MainText(), "1{R U J} D");
  DragTo(jump, at(bodyPiece(0), 0.2f));
  EXPECT_EQ(MainText(), "1{J R U J} D");
  DragTo(jump, at(bodyPiece(1), 0.6f));
  EXPECT_EQ(MainText(), "1{J R J U J} D");
  GameObject* last = &mainArea->transform().GetChild(1)->gameObject();
  DragTo(left, at(last, 0.8f));
  EXPECT_EQ(MainText(), "1{J R J U J} D L");
}

TEST_F(EditorTest, APieceReleasedOutsideEveryAreaIsDiscardedAndTheGapCloses) {
  Build();
  Tap(right);
  Tap(up);
  Tap(down);
  DragTo(&mainArea->transform().GetChild(1)->gameObject(), OutsideEverything());
  EXPECT_EQ(MainText(), "R D");
  EXPECT_FALSE(SlotShown(mainArea));
  DragTo(up, OutsideEverything());
  EXPECT_EQ(MainText(), "R D");
  EXPECT_EQ(canvas->GetComponentsInChildren<Sequences::Slice>().size(), 2u);
}

// A flick leaves the area in the very move that starts the drag, so the area never hears the
// pointer leave while the piece is carried.
TEST_F(EditorTest, APieceFlickedOutInOneMoveIsDiscardedAndGoFollowsTheArea) {
  Build();
  Place("R");
  DragTo(&mainArea->transform().GetChild(0)->gameObject(), OutsideEverything(), 1);
  EXPECT_EQ(MainText(), "");
  EXPECT_TRUE(canvas->GetComponentsInChildren<Sequences::Slice>().empty()) << "nothing floats";
  EXPECT_FALSE(GoEnabled());
  EXPECT_TRUE(SlotShown(mainArea));

  Place("R U 1{D L}");
  SliceLoop* loop = LastLoop(mainArea);
  DragTo(&loop->_loopArea->transform().GetChild(0)->gameObject(), OutsideEverything(), 1);
  EXPECT_EQ(MainText(), "R U 1{L}");
  // Out of the loop body but still over the main area: it lands where it is released.
  DragTo(&loop->_loopArea->transform().GetChild(0)->gameObject(), EndOf(mainArea), 1);
  EXPECT_EQ(MainText(), "R U 1{} L");
  EXPECT_EQ(canvas->GetComponentsInChildren<Sequences::Slice>().size(), 4u);
  EXPECT_TRUE(GoEnabled());
}

}  // namespace
}  // namespace sequences_test

namespace sequences_test {
namespace {

#define Occupied(t) (t).Main()->CheckCurrentSize()

TEST_F(EditorTest, SevenActionsLeaveRoomForAnActionButNotForANewLoop) {
  Build();
  Place("R R R R R R R");
  ASSERT_EQ(Occupied(*this), 7);
  // Carried over the area, a new loop shows no slot; dropped, it is discarded.
  driver.Press(driver.ScreenOf(*loopButton));
  driver.Move(driver.ScreenOf(*loopButton) + Vector2{0, -60});
  driver.Move(EndOf(mainArea));
  EXPECT_FALSE(SlotShown(mainArea));
  driver.Release(EndOf(mainArea));
  world.RunFrames(2);
  EXPECT_EQ(MainText(), "R R R R R R R");
  Tap(loopButton);
  EXPECT_EQ(MainText(), "R R R R R R R");
  DragTo(up, EndOf(mainArea));
  EXPECT_EQ(MainText(), "R R R R R R R U");
  EXPECT_EQ(Occupied(*this), 8);
  Tap(down);
  DragTo(down, EndOf(mainArea));
  EXPECT_EQ(MainText(), "R R R R R R R U");
}

TEST_F(EditorTest, AnEmptyLoopReservesTheSlotItsFirstPieceTakesEvenInAFullArea) {
  Build();
  Place("R R R R R R 1{}");
  ASSERT_EQ(Occupied(*this), 8);
  SliceLoop* loop = LastLoop(mainArea);
  DragOnto(up, BodyTarget(loop));
  EXPECT_EQ(MainText(), "R R R R R R 1{U}");
  EXPECT_EQ(Occupied(*this), 8);
  // Now the body is not empty and the area is full: nothing more goes in.
  DragOnto(down, BodyTarget(loop));
  EXPECT_EQ(MainText(), "R R R R R R 1{U}");
}

TEST_F(EditorTest, MovingALoopOfThreeIntoTheMainAreaNeedsFourFreeSlots) {
  Build();
  Place("R R R R R", "1{L U D}");
  GameObject* header = &LastLoop(functionArea)->transform().Find("Header")->gameObject();
  DragTo(header, EndOf(mainArea));
  EXPECT_EQ(MainText(), "R R R R R");
  EXPECT_EQ(FunctionText(), "") << "a loop dropped where it does not fit is discarded";

  Place("", "1{L U D}");
  Tap(&mainArea->transform().GetChild(0)->gameObject());
  ASSERT_EQ(Occupied(*this), 4);
  header = &LastLoop(functionArea)->transform().Find("Header")->gameObject();
  DragTo(header, EndOf(mainArea));
  EXPECT_EQ(MainText(), "R R R R 1{L U D}");
  EXPECT_EQ(FunctionText(), "");
  EXPECT_EQ(Occupied(*this), 8);
}

TEST_F(EditorTest, GoIsEnabledExactlyWhileTheMainAreaHoldsAPiece) {
  Build();
  EXPECT_FALSE(GoEnabled());
  Place("", "R");
  EXPECT_FALSE(GoEnabled()) << "the function body does not run by itself";
  Tap(up);
  EXPECT_TRUE(GoEnabled());
  Tap(&mainArea->transform().GetChild(0)->gameObject());
  EXPECT_EQ(MainText(), "");
  EXPECT_FALSE(GoEnabled());
  DragTo(left, EndOf(mainArea));
  EXPECT_TRUE(GoEnabled());
  DragTo(&mainArea->transform().GetChild(0)->gameObject(), OutsideEverything());
  EXPECT_FALSE(GoEnabled());
  EXPECT_TRUE(SlotShown(mainArea)) << "an empty area shows where the first piece goes";
}

TEST_F(EditorTest, TappingALoopDoesNothingAndTappingAnActionRemovesIt) {
  Build();
  Place("R 2{U D} F");
  Tap(&LastLoop(mainArea)->transform().Find("Header")->gameObject());
  EXPECT_EQ(MainText(), "R 2{U D} F");
  Tap(&LastLoop(mainArea)->_loopArea->transform().GetChild(1)->gameObject());
  EXPECT_EQ(MainText(), "R 2{U} F");
  Tap(&mainArea->transform().GetChild(2)->gameObject());
  EXPECT_EQ(MainText(), "R 2{U}");
  Tap(&mainArea->transform().GetChild(0)->gameObject());
  EXPECT_EQ(MainText(), "2{U}");
}

TEST_F(EditorTest, TheCountButtonCyclesTheLoopCountThroughOneToFive) {
  Build();
  Tap(loopButton);
  SliceLoop* loop = LastLoop(mainArea);
  std::vector<int> seen;
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    Tap(CountButton(loop));
    seen.push_back(loop->loops);
    shown.push_back(loop->loopCountText->text);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1, 2}));
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5", "1", "2"}));
  EXPECT_EQ(MainText(), "2{}") << "the count button neither drags nor removes the loop";
}

TEST_F(EditorTest, AFunctionCallIsRefusedInTheFunctionBodyAndInItsLoops) {
  Build();
  Place("", "1{}");
  DragTo(functionButton, EndOf(functionArea));
  EXPECT_EQ(FunctionText(), "1{}");
  DragOnto(functionButton, BodyTarget(LastLoop(functionArea)));
  EXPECT_EQ(FunctionText(), "1{}");
  Place("1{F}");
  EXPECT_EQ(MainText(), "1{F}") << "a loop of the main program may call the function";
  EXPECT_EQ(canvas->GetComponentsInChildren<Sequences::SliceFunction>().size(), 1u);
  // Moved into the function body, that loop would be a call that does nothing: refused.
  DragTo(&LastLoop(mainArea)->transform().Find("Header")->gameObject(), EndOf(functionArea));
  EXPECT_EQ(FunctionText(), "1{}");
  EXPECT_EQ(MainText(), "");
  EXPECT_TRUE(canvas->GetComponentsInChildren<Sequences::SliceFunction>(true).empty());
  EXPECT_FALSE(GoEnabled());
}

TEST_F(EditorTest, ALoopNeverGoesIntoALoopBody) {
  Build();
  Place("1{} R");
  SliceLoop* loop = LastLoop(mainArea);
  DragOnto(loopButton, BodyTarget(loop));
  // Reading the program skips what a body must not hold, so count the body's own pieces.
  EXPECT_EQ(loop->BodyPieceCount(), 0);
  DragOnto(&mainArea->transform().GetChild(1)->gameObject(), BodyTarget(loop));
  ASSERT_EQ(loop->BodyPieceCount(), 1);
  DragOnto(loopButton, BodyTarget(loop));
  EXPECT_EQ(loop->BodyPieceCount(), 1);
  EXPECT_EQ(canvas->GetComponentsInChildren<SliceLoop>().size(), 1u);
  EXPECT_EQ(MainText(), "1{R}");
}

TEST_F(EditorTest, PiecesStayLockedDuringARunAndTheLevelReloadUnlocksThem) {
  Build();
  Place("R");
  Tap(&go->gameObject());
  EXPECT_FALSE(go->interactable);
  Tap(up);
  Tap(&mainArea->transform().GetChild(0)->gameObject());
  EXPECT_EQ(MainText(), "R") << "neither the palette nor the pieces take touches during a run";
  // One step, then the exhausted run fades out and the level reloads.
  world.RunFor(3);
  EXPECT_TRUE(GoEnabled());
  Tap(up);
  EXPECT_EQ(MainText(), "R U");
}

}  // namespace
}  // namespace sequences_test
