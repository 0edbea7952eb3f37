/*
 * Builds small levels by hand and pins what CheckPath reports: nothing for a connected path,
 * otherwise the field that breaks it and the reason. The Path helper joins a start cell, the
 * pieces in travel order and a goal cell, and the board layout test reuses it to check how
 * BoardPosition turns cells into world units. Reasons are compared as whole strings, so a new
 * wording in CheckPath has to be matched here.
 */
#include "game/basic_coding/path_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/basic_coding/board_layout.h"

namespace BasicCoding {
namespace {

using T = TrackType;

// The order of the pieces is the order of travel: the first one should touch the start, each later
// one the piece before it, and the last one the goal.
LevelData Path(Cell start, std::vector<TrackPieceData> pieces, Cell goal) {
  LevelData level;
  level.start.cell = start;
  level.goal.cell = goal;
  level.pieces = std::move(pieces);
  return level;
}

TEST(BasicCodingPathCheck, AConnectedPathPassesWhateverWayItRuns) {
  // Right, up, left again: every curve kind once, travelled in both directions.
  const LevelData snake = Path({0, 0},
                               {{T::leftToUp, {1, 0}},
                                {T::rightToDown, {1, 1}},
                                {T::leftToDown, {2, 1}},
                                {T::rightToUp, {2, 0}},
                                {T::horizontal, {3, 0}}},
                               {4, 0});
  EXPECT_FALSE(CheckPath(snake));
  const LevelData down = Path({0, 0}, {{T::vertical, {0, -1}}}, {0, -2});
  EXPECT_FALSE(CheckPath(down));
}

// A cell that is used twice is reported as taken, not as a gap, although a cell is not next to
// itself either.
TEST(BasicCodingPathCheck, ABrokenPathNamesTheFirstFieldThatBreaksIt) {
  struct Case {
    LevelData level;
    std::string field, reason;
  };
  // In the first kind case the path comes from [1, 0] into [2, 0], so it enters at the left, and
  // the goal at [2, 1] lies above, so it leaves upwards: only leftToUp fits.
  const Case cases[] = {
      {Path({0, 0}, {}, {1, 0}), "pieces", "a level needs at least one piece"},
      {Path({0, 0}, {{T::horizontal, {2, 0}}}, {3, 0}), "pieces[0].cell",
       "[2, 0] is not next to start at [0, 0]"},
      {Path({0, 0}, {{T::horizontal, {1, 0}}, {T::horizontal, {2, 1}}}, {3, 1}), "pieces[1].cell",
       "[2, 1] is not next to pieces[0] at [1, 0]"},
      {Path({0, 0}, {{T::horizontal, {1, 0}}}, {3, 0}), "goal.cell",
       "[3, 0] is not next to pieces[0] at [1, 0]"},
      {Path({0, 0}, {{T::horizontal, {1, 0}}, {T::horizontal, {1, 0}}}, {2, 0}), "pieces[1].cell",
       "[1, 0] is already taken by pieces[0]"},
      {Path({0, 0}, {{T::horizontal, {1, 0}}}, {0, 0}), "goal.cell",
       "[0, 0] is already taken by start"},
      {Path({0, 0}, {{T::horizontal, {1, 0}}, {T::horizontal, {2, 0}}}, {2, 1}), "pieces[1].kind",
       "'horizontal' joins left and right, but the path enters at its left side and leaves at its "
       "up side (a 'leftToUp' piece)"},
      {Path({0, 0}, {{T::rightToUp, {1, 0}}}, {1, 1}), "pieces[0].kind",
       "'rightToUp' joins right and up, but the path enters at its left side and leaves at its up "
       "side (a 'leftToUp' piece)"},
  };
  for (const Case& c : cases) {
    const auto issue = CheckPath(c.level);
    // Stops the test here when no issue came back, because the next lines dereference it.
    ASSERT_TRUE(issue) << c.field;
    EXPECT_EQ(issue->field, c.field);
    EXPECT_EQ(issue->reason, c.reason);
  }
}

TEST(BasicCodingBoardLayout, CellsAreScaleApartAndTheBoardIsCentredUnlessAnOriginIsGiven) {
  LevelData level = Path({0, 0}, {{T::horizontal, {1, 0}}, {T::leftToUp, {2, 0}}}, {2, 1});
  level.scale = 2.f;
  // Cells [0..2] x [0..1]: the centre [1, 0.5] lands on the world origin.
  EXPECT_EQ(BoardPosition(level, Cell{1, 0}), engine::Vector2(0, -1));
  // Cell [2, 1] is (1, 0.5) away from the centre, and times the scale of 2 that gives (2, 1).
  EXPECT_EQ(BoardPosition(level, Cell{2, 1}), engine::Vector2(2, 1));
  EXPECT_EQ(BoardPosition(level, engine::Vector2(2, 1.5f)), engine::Vector2(2, 2));
  // With an origin the centring is dropped: cell [1, 0] times 2 is (2, 0), plus (-4, 1) gives (-2,
  // 1).
  level.origin = engine::Vector2(-4, 1);
  EXPECT_EQ(BoardPosition(level, Cell{1, 0}), engine::Vector2(-2, 1));
}

}  // namespace
}  // namespace BasicCoding
