/*
 * Checks the rules of a track board: when it is complete, which piece fits a socket and how far a
 * run gets. The rules work on a list of sockets in path order, each with its expected kind and the
 * piece placed there, if there is one.
 */
#include "game/basic_coding/board_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace BasicCoding {
namespace {

using T = TrackType;

// `placed` needs at least as many entries as `expected`, whose length drives the loop; nullopt
// stands for an empty socket.
std::vector<SocketSlot> Board(std::vector<T> expected, std::vector<std::optional<T>> placed) {
  std::vector<SocketSlot> board;
  for (std::size_t i = 0; i < expected.size(); ++i) board.push_back({expected[i], placed[i]});
  return board;
}

TEST(BasicCodingBoardRules, TheBoardIsCompleteWhenEverySocketHoldsAnyPiece) {
  EXPECT_FALSE(BoardComplete(Board({T::vertical, T::horizontal}, {T::vertical, std::nullopt})));
  // Wrong pieces still complete the board: the run tells right from wrong.
  EXPECT_TRUE(BoardComplete(Board({T::vertical, T::horizontal}, {T::horizontal, T::vertical})));
  // A board without sockets is not complete, although no socket on it is empty.
  EXPECT_FALSE(BoardComplete({}));
}

TEST(BasicCodingBoardRules, OnlyAPieceOfTheExpectedKindFits) {
  EXPECT_TRUE(PieceFits(T::leftToUp, T::leftToUp));
  EXPECT_FALSE(PieceFits(T::leftToUp, T::rightToUp));
  EXPECT_FALSE(PieceFits(T::leftToUp, std::nullopt));
}

TEST(BasicCodingBoardRules, TheRunStopsOnTheFirstWrongPieceAfterMovingOntoIt) {
  struct Case {
    const char* name;
    std::vector<T> expected;
    std::vector<std::optional<T>> placed;
    std::size_t moves;
    std::optional<std::size_t> resetAt;
  };
  // In the second case sockets 0 and 1 match, but socket 2 holds a vertical where leftToUp
  // belongs. The figure still moves onto it, which gives 3 moves and a reset at index 2, and
  // socket 3 is never reached.
  const Case cases[] = {
      {"all right",
       {T::horizontal, T::leftToUp, T::vertical},
       {T::horizontal, T::leftToUp, T::vertical},
       3,
       std::nullopt},
      {"wrong third of four",
       {T::horizontal, T::horizontal, T::leftToUp, T::vertical},
       {T::horizontal, T::horizontal, T::vertical, T::leftToUp},
       3,
       2u},
      {"wrong first", {T::horizontal, T::vertical}, {T::vertical, T::horizontal}, 1, 0u},
      {"same-kind pieces swapped still win",
       {T::horizontal, T::vertical, T::horizontal},
       {T::horizontal, T::vertical, T::horizontal},
       3,
       std::nullopt},
  };
  for (const Case& c : cases) {
    const RunOutcome outcome = PlanRun(Board(c.expected, c.placed));
    EXPECT_EQ(outcome.moves, c.moves) << c.name;
    EXPECT_EQ(outcome.resetAt, c.resetAt) << c.name;
    EXPECT_EQ(outcome.reachesGoal(), !c.resetAt) << c.name;
  }
}

}  // namespace
}  // namespace BasicCoding
