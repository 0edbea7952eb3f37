/*
 * Feeds programs to CheckProgram and expects an empty optional when one is accepted, or one exact
 * message when it is refused. Most programs go from short text through MakeProgram, which itself
 * fails the test on text the parser rejects, so the two models the parser would refuse are built
 * by hand. Whole messages are compared, so rewording one in the checker means changing it here
 * too.
 */
#include "game/sequences/program_check.h"

#include <gtest/gtest.h>

#include "tests/game/sequences/program_test_support.h"

namespace {

using Sequences::ActionType;
using Sequences::CheckProgram;
using Sequences::PaletteData;
using sequences_test::MakeProgram;

// Fills in just the action list; the moves, the loop and the function call are on by default in
// PaletteData.
PaletteData FullPalette() {
  PaletteData palette;
  palette.actions = {ActionType::jump, ActionType::shoot, ActionType::grabColllectionable};
  return palette;
}

}  // namespace

TEST(ProgramCheck, ProgramsTheEditorCouldHoldPass) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"", ""},
      {"R 3{U J} F D", "S L"},
      {"R R R R R R R R", ""},    // exactly 8 slots
      {"R R R R R R 2{}", ""},    // an empty loop's reserved slot fills the 8th
      {"F", "R R R 2{D D} L L"},  // the function body holds 8 too
  };
  for (const auto& [main, function] : cases) {
    const auto problem = CheckProgram(MakeProgram(main, function), FullPalette());
    // The message is built only on failure, which is when the optional holds a value, so
    // dereferencing it here is valid.
    EXPECT_FALSE(problem.has_value()) << main << " / " << function << ": " << *problem;
  }
}

// Pieces are numbered from 1 along the area, and a piece in a loop reports the loop's number: G in
// 'R 2{R G}' belongs to piece 2. Slot refusals name the area alone, as in (1+4) + (1+3) = 9 for
// the two-loop body.
TEST(ProgramCheck, RefusalsNameTheAreaAndThePiece) {
  struct Case {
    const char* main;
    const char* function;
    PaletteData palette;
    const char* message;
  };
  PaletteData noUp = FullPalette();
  noUp.up = false;
  PaletteData noLoop = FullPalette();
  noLoop.loop = false;
  PaletteData noFunction = FullPalette();
  noFunction.function = false;
  // Left at its defaults, this palette has no jump, shoot or grab but still offers moves, loops
  // and calls.
  PaletteData onlyMoves;

  const std::vector<Case> cases{
      {"R J", "", onlyMoves,
       "main program: 'J' (piece 2): this level's palette has no jump button"},
      {"R 2{R G}", "", onlyMoves,
       "main program: 'G' in loop '2{R G}' (piece 2): this level's palette has no grab button"},
      {"F", "S", onlyMoves,
       "function body: 'S' (piece 1): this level's palette has no shoot button"},
      {"R U", "", noUp, "main program: 'U' (piece 2): this level's palette has no up button"},
      {"3{R}", "", noLoop,
       "main program: '3{R}' (piece 1): this level's palette has no loop button"},
      {"R F", "", noFunction,
       "main program: 'F' (piece 2): this level's palette has no function button"},
      {"2{F}", "", noFunction,
       "main program: 'F' in loop '2{F}' (piece 1): this level's palette has no function button"},
      {"R", "D", noFunction, "function body: this level has no function body"},
      {"R R R R R R R R R", "", FullPalette(), "main program: needs 9 slots, the area has 8"},
      {"R R R R R R R 2{}", "", FullPalette(), "main program: needs 9 slots, the area has 8"},
      {"F", "2{D D D D} 2{D D D}", FullPalette(), "function body: needs 9 slots, the area has 8"},
  };
  for (const auto& c : cases) {
    const auto problem = CheckProgram(MakeProgram(c.main, c.function), c.palette);
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(problem.has_value()) << c.main << " / " << c.function;
    EXPECT_EQ(*problem, c.message);
  }
}

TEST(ProgramCheck, ModelsTheTextCannotSpellAreRefusedToo) {
  // The first list is the main program, the second the function body.
  Sequences::Program callInBody{{Sequences::FunctionCall{}}, {Sequences::FunctionCall{}}};
  // An accepted program becomes an empty string here, so the comparison fails instead of reading
  // an empty optional.
  EXPECT_EQ(CheckProgram(callInBody, FullPalette()).value_or(""),
            "function body: 'F' (piece 1): the function body cannot call the function");

  Sequences::Program bigLoop{{Sequences::Loop{7, {ActionType::goUp}}}, {}};
  EXPECT_EQ(CheckProgram(bigLoop, FullPalette()).value_or(""),
            "main program: '7{U}' (piece 1): a loop repeats 1 to 5 times, not 7");
}

// The sizes are given as main, then function. Three and two pieces exactly fill {3, 2} and pass,
// so the limit is inclusive; one slot less for the function refuses that area.
TEST(ProgramCheck, AreaSizesSetByTheSceneAreHonoured) {
  const auto program = MakeProgram("R R R", "D D");
  EXPECT_FALSE(CheckProgram(program, FullPalette(), {3, 2}).has_value());
  EXPECT_EQ(CheckProgram(program, FullPalette(), {3, 1}).value_or(""),
            "function body: needs 2 slots, the area has 1");
}
