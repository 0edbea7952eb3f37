/*
 * Checks how a program is flattened into the single steps the character performs. ExpandActions
 * yields the bare actions and is compared against a table of texts, while ExpandProgram also gives
 * each step an origin pointing back at the piece behind it. Programs the text cannot express, or
 * that change after parsing, are set up on the model directly.
 */
#include "game/sequences/program_expansion.h"

#include <gtest/gtest.h>

#include "tests/game/sequences/program_test_support.h"

namespace {

using Sequences::ActionType;
using Sequences::ExpandActions;
using Sequences::ExpandProgram;
using Sequences::ProgramArea;
using Sequences::StepOrigin;
using sequences_test::MakeProgram;

// Named after the letters of the program text, so an expected list reads like the program it came
// from.
constexpr auto L = ActionType::goLeft;
constexpr auto R = ActionType::goRight;
constexpr auto U = ActionType::goUp;
constexpr auto D = ActionType::goDown;
constexpr auto J = ActionType::jump;
constexpr auto S = ActionType::shoot;
constexpr auto G = ActionType::grabColllectionable;

// The name becomes part of the registered test name, so it must be unique and hold only letters,
// digits or underscores.
struct ExpansionCase {
  const char* name;
  const char* main;
  const char* function;
  std::vector<ActionType> steps;
};

// Keeps the registered test names readable.
void PrintTo(const ExpansionCase& c, std::ostream* os) {
  *os << "'" << c.main << "' / '" << c.function << "'";
}

class ProgramExpansion : public ::testing::TestWithParam<ExpansionCase> {};

}  // namespace

TEST_P(ProgramExpansion, GivesTheStepsInExecutionOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(ExpandActions(MakeProgram(c.main, c.function)), c.steps);
}

// TenSteps adds up as R (1), three rounds of U J (6), the called body S L (2) and D (1).
// LongestLoopAndCalls multiplies: five calls of a body that shoots five times give 25 steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramExpansion,
    ::testing::Values(
        ExpansionCase{"TenSteps", "R 3{U J} F D", "S L", {R, U, J, U, J, U, J, S, L, D}},
        ExpansionCase{"LoopOfAFunctionCall", "2{F}", "U", {U, U}},
        ExpansionCase{"FunctionHoldingALoop", "F", "3{D}", {D, D, D}},
        ExpansionCase{"EveryCallRunsTheBodyAgain", "F R F", "2{D} G", {D, D, G, R, D, D, G}},
        ExpansionCase{"LoopBodyMixesActionsAndCalls", "2{F J}", "L", {L, J, L, J}},
        ExpansionCase{"LongestLoopAndCalls", "5{F}", "5{S}", std::vector<ActionType>(25, S)},
        ExpansionCase{"EmptyProgram", "", "U", {}}, ExpansionCase{"EmptyLoopAlone", "3{}", "", {}},
        ExpansionCase{"CallOfAnEmptyFunctionBody", "F 2{F}", "", {}},
        ExpansionCase{"FunctionBodyAloneIsNotRun", "", "R R", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An origin holds the area, the piece's index from 0 and its index inside the loop, or -1 outside
// one. Steps run by a call point at the function body's piece, not at the F, and repetitions share
// one origin.
TEST(ProgramExpansionOrigins, EachStepNamesThePieceThatOrdersIt) {
  const auto steps = ExpandProgram(MakeProgram("R 2{U F} F", "S"));
  const std::vector<StepOrigin> origins{
      {ProgramArea::Main, 0, -1},                                      // R
      {ProgramArea::Main, 1, 0},                                       // U in the loop
      {ProgramArea::Function, 0, -1},                                  // S via the call in the loop
      {ProgramArea::Main, 1, 0},                                       // second repetition
      {ProgramArea::Function, 0, -1}, {ProgramArea::Function, 0, -1},  // S via the last call
  };
  // Stops on a length mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(steps.size(), origins.size());
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].origin, origins[i]) << i;
}

// Expansion must use the count stored in the model at that moment: parsed as 2 and then set to 4,
// the loop gives four steps.
TEST(ProgramExpansionOrigins, LoopCountIsReadWhenExpanding) {
  auto program = MakeProgram("2{R}");
  std::get<Sequences::Loop>(program.main[0]).loops = 4;  // changed after the drop
  EXPECT_EQ(ExpandActions(program), (std::vector<ActionType>{R, R, R, R}));
}

TEST(ProgramExpansionOrigins, FunctionCallInsideTheFunctionBodyExpandsToNothing) {
  // Not reachable from the editor or program text, but a malformed model must not recurse
  // without end.
  Sequences::Program program{{Sequences::FunctionCall{}},
                             {ActionType::goUp, Sequences::FunctionCall{}}};
  // The outer call contributes U and the nested one nothing, so a single step remains.
  EXPECT_EQ(ExpandActions(program), (std::vector<ActionType>{U}));
}
