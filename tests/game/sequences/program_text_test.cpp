/*
 * Exercises the text form of programs in both directions: parsing into items, printing them back
 * in canonical spelling, and reporting what is wrong with bad text. ParseProgramText handles one
 * area and takes the area as an argument because a call is legal in the main program but not in
 * the function body. ParseProgram handles both texts and prefixes an error with the area it came
 * from.
 */
#include "game/sequences/program_text.h"

#include <gtest/gtest.h>

namespace {

using Sequences::ActionType;
using Sequences::FunctionCall;
using Sequences::Loop;
using Sequences::ParseProgramText;
using Sequences::PrintProgramText;
using Sequences::ProgramArea;
using Sequences::ProgramItem;

}  // namespace

// ProgramArea is left out here, and the F is accepted, so the default area is the main one.
TEST(ProgramText, ParsesTheExampleIntoItems) {
  const auto parsed = ParseProgramText("R 3{U J} F D");
  ASSERT_TRUE(parsed.ok()) << parsed.error->message();
  const std::vector<ProgramItem> expected{ActionType::goRight,
                                          Loop{3, {ActionType::goUp, ActionType::jump}},
                                          FunctionCall{}, ActionType::goDown};
  EXPECT_EQ(parsed.items, expected);
}

// Whitespace may be missing around braces or come as tabs and newlines, as in '}F', yet printing
// puts one space between pieces and none inside the braces' edges.
TEST(ProgramText, EverySpellingOfTheSameProgramPrintsCanonically) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"", ""},
      {"   ", ""},
      {"L R U D J S G F", "L R U D J S G F"},
      {"R 3{U J} F D", "R 3{U J} F D"},
      {"  R  3{ U   J }F\tD\n", "R 3{U J} F D"},
      {"2{}", "2{}"},
      {"1{F} 5{S G}", "1{F} 5{S G}"},
  };
  for (const auto& [text, canonical] : cases) {
    const auto parsed = ParseProgramText(text);
    ASSERT_TRUE(parsed.ok()) << text << ": " << parsed.error->message();
    EXPECT_EQ(PrintProgramText(parsed.items), canonical) << text;
    // Parsing the canonical text again must give equal items, so printing loses nothing.
    const auto again = ParseProgramText(canonical);
    EXPECT_EQ(again.items, parsed.items) << canonical;
  }
}

TEST(ProgramText, FunctionBodyMayHoldLoopsButNoCall) {
  EXPECT_TRUE(ParseProgramText("3{D} S", ProgramArea::Function).ok());
  EXPECT_FALSE(ParseProgramText("F", ProgramArea::Function).ok());
  EXPECT_FALSE(ParseProgramText("2{U F}", ProgramArea::Function).ok());
}

// Columns count from 1 and point at the token's first character: in '2{U 3{D}}' the inner '3{'
// starts at column 5. An unclosed loop is reported where it opens, not where the text ends. The
// twenty-digit count is too large for a 64-bit integer, yet the message must repeat its digits
// unchanged.
TEST(ProgramText, ErrorsNameTheOffendingTokenAndItsColumn) {
  struct Case {
    const char* text;
    ProgramArea area;
    const char* message;
  };
  const std::vector<Case> cases{
      {"R X D", ProgramArea::Main, "token 'X' at column 3: unknown token"},
      {"R r", ProgramArea::Main, "token 'r' at column 3: unknown token"},
      {"RU", ProgramArea::Main, "token 'RU' at column 1: unknown token"},
      {"R 3a{U}", ProgramArea::Main, "token '3a' at column 3: unknown token"},
      {"6{U}", ProgramArea::Main, "token '6{' at column 1: loop count 6 is outside 1..5"},
      {"R 0{U}", ProgramArea::Main, "token '0{' at column 3: loop count 0 is outside 1..5"},
      {"12{U}", ProgramArea::Main, "token '12{' at column 1: loop count 12 is outside 1..5"},
      {"99999999999999999999{U}", ProgramArea::Main,
       "token '99999999999999999999{' at column 1: loop count 99999999999999999999 is outside "
       "1..5"},
      {"3 {U}", ProgramArea::Main,
       "token '3' at column 1: a loop count must be followed by '{', as in 3{U J}"},
      {"R {U}", ProgramArea::Main,
       "token '{' at column 3: a loop needs its count before '{', as in 3{U J}"},
      {"2{U 3{D}}", ProgramArea::Main, "token '3{' at column 5: a loop cannot hold another loop"},
      {"R 2{U J", ProgramArea::Main,
       "token '2{' at column 3: this loop is not closed: a '}' is missing"},
      {"R U}", ProgramArea::Main, "token '}' at column 4: '}' closes no loop"},
      {"2{U}}", ProgramArea::Main, "token '}' at column 5: '}' closes no loop"},
      {"S F", ProgramArea::Function,
       "token 'F' at column 3: the function body cannot call the function"},
      {"2{F}", ProgramArea::Function,
       "token 'F' at column 3: the function body cannot call the function"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseProgramText(c.text, c.area);
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.error->message(), c.message) << c.text;
    // A failed parse hands back no items at all, even when valid tokens such as the R in 'R X D'
    // came before the error.
    EXPECT_TRUE(parsed.items.empty()) << c.text;
  }
}

// The main text 'R F' is legal, so the first error can come only from the function text; the
// second pair swaps the roles.
TEST(ProgramText, WholeProgramErrorsSayWhichTextIsWrong) {
  auto bad = Sequences::ParseProgram("R F", "S F");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(*bad.error,
            "function body: token 'F' at column 3: the function body cannot call the function");
  bad = Sequences::ParseProgram("R Q", "S");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(*bad.error, "main program: token 'Q' at column 3: unknown token");

  const auto good = Sequences::ParseProgram("F F", "2{D}");
  ASSERT_TRUE(good.ok());
  // Counts pieces as written, not the steps the two calls expand to.
  EXPECT_EQ(good.program.main.size(), 2u);
  EXPECT_EQ(PrintProgramText(good.program.function), "2{D}");
}
