#include "game/sequences/program_capacity.h"

#include <gtest/gtest.h>

#include "tests/game/sequences/program_test_support.h"

namespace {

using Sequences::Fits;
using Sequences::Loop;
using Sequences::OccupiedSlots;
using Sequences::ProgramItem;
using sequences_test::Items;

const ProgramItem kAction = Sequences::ActionType::goRight;
const ProgramItem kCall = Sequences::FunctionCall{};
const ProgramItem kEmptyLoop = Loop{};

ProgramItem LoopOf(int pieces) {
  Loop loop;
  loop.body.assign(static_cast<std::size_t>(pieces), Sequences::ActionType::goUp);
  return loop;
}

}  // namespace

TEST(ProgramCapacity, OccupiedSlotsCountEveryPieceAndAnEmptyLoopsReservedSlot) {
  const std::vector<std::pair<const char*, int>> cases{
      {"", 0},        {"R L U", 3},      {"R R R 2{U J}", 6},  // three actions and a loop of two
      {"2{}", 2},                                              // the loop and its reserved slot
      {"2{U}", 2},  // the first piece takes the reserved slot
      {"2{} 3{}", 4}, {"F 5{F F F}", 5},
  };
  for (const auto& [text, slots] : cases) EXPECT_EQ(OccupiedSlots(Items(text)), slots) << text;
}

TEST(ProgramCapacity, DraggedPieceFitsWhenTheAreaHoldsAtMostMaxSizeAfterwards) {
  struct Case {
    int occupied;
    ProgramItem piece;
    bool fits;
  };
  const std::vector<Case> cases{
      {6, kAction, true},      // 7 afterwards
      {6, kEmptyLoop, true},   // 8 afterwards, reserved slot included
      {7, kAction, true},      // 7 actions + an action
      {7, kCall, true},        //
      {7, kEmptyLoop, false},  // 7 actions + a new loop is refused
      {8, kAction, false},     // full
      {4, LoopOf(3), true},    // a loop of 3 needs 4 free slots
      {5, LoopOf(3), false},   //
      {0, LoopOf(8), false},   // 9 slots never fit in 8
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fits(c.occupied, Sequences::kDefaultAreaSize, c.piece), c.fits)
        << "occupied " << c.occupied << ", piece needing " << Sequences::ExtraSlotsNeeded(c.piece)
        << " extra";
}

TEST(ProgramCapacity, ExtraSlotsOfALoopAreItsPiecesAtLeastOneAtMostAHundred) {
  EXPECT_EQ(Sequences::ExtraSlotsNeeded(kAction), 0);
  EXPECT_EQ(Sequences::ExtraSlotsNeeded(kCall), 0);
  EXPECT_EQ(Sequences::ExtraSlotsNeeded(kEmptyLoop), 1);
  EXPECT_EQ(Sequences::ExtraSlotsNeeded(LoopOf(3)), 3);
  EXPECT_EQ(Sequences::ExtraSlotsNeeded(LoopOf(250)), 100);
}

TEST(ProgramCapacity, EmptyLoopBodyInAFullAreaStillTakesAPiece) {
  const auto full = Items("R R R R R R 2{}");  // 6 actions, a loop, its reserved slot
  ASSERT_EQ(OccupiedSlots(full), 8);
  EXPECT_TRUE(Sequences::LoopBodyAccepts(OccupiedSlots(full), 8, /*loopBodyEmpty=*/true));
  EXPECT_EQ(OccupiedSlots(Items("R R R R R R 2{U}")), 8);  // still 8 after the drop
  EXPECT_FALSE(Sequences::LoopBodyAccepts(8, 8, /*loopBodyEmpty=*/false));
  EXPECT_TRUE(Sequences::LoopBodyAccepts(7, 8, /*loopBodyEmpty=*/false));
}
