// The hint's next step on shipped levels, from the programs a child leaves: nothing yet, a
// right beginning, a wrong piece, a full area. Whatever the start, following the hints one by
// one must end in a program that wins on the board model, and a right beginning is kept.
#include "game/sequences/hint.h"

#include <gtest/gtest.h>

#include <variant>

#include "game/sequences/level_file.h"
#include "game/sequences/program_text.h"
#include "game/sequences/solver/model_run.h"

namespace {

using Sequences::Hint;
using Sequences::Program;
using Sequences::ProgramArea;

std::vector<Sequences::ProgramItem>& Items(Program& p, ProgramArea area) {
  return area == ProgramArea::Main ? p.main : p.function;
}

// What the child does when following `hint`.
void Follow(Program& program, const Hint& hint) {
  auto& items = Items(program, hint.area);
  switch (hint.kind) {
    case Hint::Kind::add:
      if (hint.bodyIndex < 0) {
        ASSERT_EQ(hint.index, static_cast<int>(items.size())) << "a piece goes at the end";
        items.push_back(hint.piece);
      } else {
        auto& body = std::get<Sequences::Loop>(items.at(hint.index)).body;
        ASSERT_EQ(hint.bodyIndex, static_cast<int>(body.size()));
        if (const auto* action = std::get_if<Sequences::ActionType>(&hint.piece))
          body.emplace_back(*action);
        else
          body.emplace_back(Sequences::FunctionCall{});
      }
      break;
    case Hint::Kind::remove:
      if (hint.bodyIndex < 0) {
        items.erase(items.begin() + hint.index);
      } else {
        auto& body = std::get<Sequences::Loop>(items.at(hint.index)).body;
        body.erase(body.begin() + hint.bodyIndex);
      }
      break;
    case Hint::Kind::count:
      std::get<Sequences::Loop>(items.at(hint.index)).loops = hint.loops;
      break;
    case Hint::Kind::go:
    case Hint::Kind::none:
      break;
  }
}

struct Case {
  const char* file;
  const char* main;
  const char* function;
  Hint::Kind first;  // the first hint's kind
  int firstIndex;    // and the item it is about (-1: any)
};

class HintOnShippedLevels : public ::testing::TestWithParam<Case> {};

TEST_P(HintOnShippedLevels, FollowingTheHintsWins) {
  const Case& c = GetParam();
  const auto read = Sequences::ReadLevelFile(c.file);
  ASSERT_TRUE(read.ok()) << *read.error;
  const std::vector<Program> solutions = Sequences::HintSolutions(read.level);
  ASSERT_FALSE(solutions.empty());

  // The child's program: given as text, or the solution's beginning ("@N": its first N items,
  // "@N+X": then the piece X that no solution has there).
  Program program;
  std::string main = c.main;
  if (main.rfind('@', 0) == 0) {
    const Program& best = solutions.front();
    const std::size_t n = static_cast<std::size_t>(main[1] - '0');
    program.function = best.function;
    program.main.assign(best.main.begin(), best.main.begin() + std::min(n, best.main.size()));
    if (main.size() > 3) {
      const auto extra = Sequences::ParseProgramText(main.substr(3));
      ASSERT_TRUE(extra.ok());
      program.main.push_back(extra.items.front());
    }
  } else {
    const auto parsed = Sequences::ParseProgram(main, c.function);
    ASSERT_TRUE(parsed.ok()) << *parsed.error;
    program = parsed.program;
  }

  const Hint first = Sequences::NextHint(program, solutions);
  EXPECT_EQ(first.kind, c.first);
  if (c.firstIndex >= 0) EXPECT_EQ(first.index, c.firstIndex);

  Hint hint = first;
  int hints = 0;
  while (hint.kind != Hint::Kind::go && hint.kind != Hint::Kind::none && hints < 40) {
    Follow(program, hint);
    if (HasFatalFailure()) return;
    hint = Sequences::NextHint(program, solutions);
    ++hints;
  }
  ASSERT_EQ(hint.kind, Hint::Kind::go)
      << "after " << hints << " hints: " << Sequences::PrintProgramText(program.main);
  EXPECT_EQ(SequencesModel::RunProgram(read.level, program).result,
            SequencesModel::RunResult::victory)
      << Sequences::PrintProgramText(program.main) << " | "
      << Sequences::PrintProgramText(program.function);
}

// Each level's solutions are read from the solver, so the cases hold when the content is
// made again: "@2" is the best solution's first two items (kept: the hint adds item 2), "@1+X"
// its first item then a piece chosen to be wrong there on that level.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintOnShippedLevels,
    ::testing::Values(Case{"levels/1/0/03.json", "", "", Hint::Kind::add, 0},
                      Case{"levels/1/0/03.json", "@2", "", Hint::Kind::add, 2},
                      Case{"levels/1/0/03.json", "L L L L L L L L", "", Hint::Kind::remove, 0},
                      Case{"levels/2/3/05.json", "", "", Hint::Kind::add, 0},
                      Case{"levels/2/3/05.json", "2{U J}", "", Hint::Kind::add, 1},
                      Case{"levels/2/3/05.json", "5{L L} 5{L} L L L", "", Hint::Kind::remove, 0},
                      Case{"levels/3/1/02.json", "", "", Hint::Kind::add, 0},
                      Case{"levels/3/1/02.json", "F F F F", "L", Hint::Kind::remove, 0},
                      Case{"levels/3/1/02.json", "@2", "", Hint::Kind::add, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(Hint, AWrongPieceAfterARightBeginningIsTakenAwayAndALoopCountIsChanged) {
  const auto read = Sequences::ParseLevel(
      R"({"palette": {"function": false}, "elements": [{"type": "goal", "cell": [3, 1]}]})",
      "case.json");
  ASSERT_TRUE(read.ok());
  // The only solutions of 2 pieces: 3{R} U and U 3{R}; R R R U and friends are longer.
  const std::vector<Program> solutions = Sequences::HintSolutions(read.level);
  auto hintFor = [&](const char* text) {
    return Sequences::NextHint(Sequences::ParseProgram(text).program, solutions);
  };
  Hint h = hintFor("U D");
  EXPECT_EQ(h.kind, Hint::Kind::remove);
  EXPECT_EQ(h.index, 1) << "U is a right beginning: D goes";
  h = hintFor("2{R}");
  EXPECT_EQ(h.kind, Hint::Kind::count);
  EXPECT_EQ(h.loops, 3);
  h = hintFor("3{R L}");
  EXPECT_EQ(h.kind, Hint::Kind::remove);
  EXPECT_EQ(h.bodyIndex, 1) << "the body's extra piece goes, the loop stays";
  h = hintFor("3{R} U");
  EXPECT_EQ(h.kind, Hint::Kind::go);
}

}  // namespace
