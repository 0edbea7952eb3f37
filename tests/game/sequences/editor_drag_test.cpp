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

}  // namespace
}  // namespace sequences_test
