// The solver on small boards whose shortest programs are known.
#include "game/sequences/solver/solver.h"

#include <gtest/gtest.h>

#include <string>

#include "game/sequences/level_file.h"
#include "game/sequences/program_text.h"
#include "tests/game/sequences/solver/level_from_json.h"

namespace SequencesModel {
namespace {

TEST(Solver, FindsTheShortestPlainProgram) {
  const auto result = FindShortest(Level(
      R"({"palette":{"loop":false,"function":false},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"goal","cell":[2,0]}]})"));
  ASSERT_TRUE(result.found());
  EXPECT_EQ(result.pieces, 4);  // round the obstacle: U R R D or D R R U
  for (const auto& program : result.programs)
    EXPECT_EQ(
        RunProgram(
            Level(
                R"({"elements":[{"type":"obstacle","cell":[1,0]},{"type":"goal","cell":[2,0]}]})"),
            program)
            .result,
        RunResult::victory);
}

TEST(Solver, UsesOnlyThePalettesPieces) {
  const auto result = FindShortest(Level(
      R"({"palette":{"loop":false,"function":false,"right":false,"actions":["jump"]},"elements":[{"type":"goal","cell":[4,0]}]})"));
  ASSERT_TRUE(result.found());
  EXPECT_EQ(Sequences::PrintProgramText(result.programs.front().main), "J J");
}

TEST(Solver, ALoopShortensALongWalk) {
  const auto level = Level(
      R"({"palette":{"function":false,"up":false,"down":false,"left":false},"elements":[{"type":"goal","cell":[12,0]}]})");
  const auto verdict = SolveLevel(level);
  ASSERT_TRUE(verdict.shortest.found());
  EXPECT_EQ(verdict.shortest.pieces,
            4);  // 5{R} 5{R} R R, or any split of 12 into two loops and two
  EXPECT_FALSE(verdict.solvableWithoutLoop);  // 12 steps never fit 8 slots
}

TEST(Solver, FlagsALoopsLevelSolvableWithoutALoop) {
  const auto level = Level(
      R"({"palette":{"function":false},"elements":[{"type":"goal","cell":[5,0]}],"solution":{"main":"5{R}"}})");
  const auto verdict = SolveLevel(level);
  EXPECT_TRUE(verdict.solvableWithoutLoop);
  EXPECT_EQ(verdict.shortest.pieces, 2);
  EXPECT_EQ(verdict.referencePieces, 2);
  EXPECT_TRUE(verdict.referenceWins());
}

TEST(Solver, NeedsTheFunctionBodyWhenTheMainAreaIsTooSmall) {
  // A corridor with three bumps of U R R D and irregular walks between: F R F R R F with
  // body U R R D wins; no loop program of 8 slots does.
  std::string board = R"({"palette":{"left":false},"elements":[{"type":"goal","cell":[9,0]})";
  auto wall = [&board](int x, int y) {
    board +=
        R"(,{"type":"enemyArea","cell":[)" + std::to_string(x) + "," + std::to_string(y) + "]}";
  };
  for (int x = -1; x <= 10; ++x) {
    wall(x, -1);
    wall(x, 2);
  }
  for (int y = 0; y <= 1; ++y) {
    wall(-1, y);
    wall(10, y);
  }
  wall(1, 0);
  wall(4, 0);
  wall(8, 0);
  wall(6, 1);
  board += R"(],"solution":{"main":"F R F R R F","function":"U R R D"}})";
  const auto level = Level(board);
  SolverOptions noFunction;
  noFunction.function = false;
  const auto plain = FindShortest(level, noFunction);
  EXPECT_FALSE(plain.found()) << (plain.found()
                                      ? Sequences::PrintProgramText(plain.programs.front().main)
                                      : "");
  const auto verdict = SolveLevel(level);
  EXPECT_TRUE(verdict.referenceWins());
  ASSERT_TRUE(verdict.shortest.found());
  EXPECT_LE(verdict.shortest.pieces, verdict.referencePieces);
  EXPECT_FALSE(verdict.shortest.programs.front().function.empty());
}

TEST(Solver, ReportsNothingForAnUnwinnableBoard) {
  const auto result = FindShortest(Level(
      R"({"palette":{"loop":false,"function":false},"elements":[{"type":"goal","cell":[20,0]}]})"));
  EXPECT_FALSE(result.found());
}

}  // namespace
}  // namespace SequencesModel
