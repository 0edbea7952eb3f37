/*
 * Checks how level text becomes level data, or an error that names the file and the field.
 * ParseLevel gets the text together with the name to use in messages, so only the last test goes
 * to the file reader. One good level serves as the base, and most bad cases change a single spot
 * in it, so that the expected error has one cause. A result holds a usable level only when ok() is
 * true, which is why the tests check that first.
 */
#include "game/basic_coding/level_file.h"

#include <gtest/gtest.h>

#include <string>

namespace BasicCoding {
namespace {

// Start [0, 0] → horizontal [1, 0] → leftToUp [2, 0] → vertical [2, 1] → goal [2, 2].
const char* const kGood = R"({
  // authors may annotate levels
  "background": "sprites/basic/backgrounds/laboratorio.svg",
  "victoryAnimation": "victory_laboratorio",
  "scale": 1.25,
  "origin": [-3, -1.5],
  "figure": {"look": "scientist", "cell": [0, 1]},
  "start": {"kind": "laboratory", "cell": [0, 0], "startPoint": [0, 0.5]},
  "goal": {"kind": "laboratory", "cell": [2, 2],
           "entryPosition": [2, 2], "calderoPosition": [2.5, 2.25]},
  "pieces": [
    {"kind": "horizontal", "cell": [1, 0]},
    {"kind": "leftToUp", "cell": [2, 0]},
    {"kind": "vertical", "cell": [2, 1]}
  ]
})";

TEST(BasicCodingLevelFile, AGoodFileReadsEveryField) {
  const auto result = ParseLevel(kGood, "levels/0/1/00.json");
  // The message after << is evaluated only when the check fails, which is exactly when there is an
  // error to dereference.
  ASSERT_TRUE(result.ok()) << *result.error;
  const LevelData& level = result.level;
  EXPECT_EQ(level.background, "sprites/basic/backgrounds/laboratorio.svg");
  EXPECT_EQ(level.victoryAnimation, "victory_laboratorio");
  EXPECT_FLOAT_EQ(level.scale, 1.25f);
  EXPECT_EQ(level.origin, engine::Vector2(-3, -1.5f));
  EXPECT_EQ(level.figure.look, "scientist");
  // The figure's cell differs from the start cell [0, 0], which is its default, so this shows that
  // the value was read. The start point and the caldero position differ from their cells for the
  // same reason.
  EXPECT_EQ(level.figure.cell, (Cell{0, 1}));
  EXPECT_EQ(level.start.kind, EndpointKind::laboratory);
  EXPECT_EQ(level.start.startPoint, engine::Vector2(0, 0.5f));
  EXPECT_EQ(level.goal.cell, (Cell{2, 2}));
  EXPECT_EQ(level.goal.calderoPosition, engine::Vector2(2.5f, 2.25f));
  ASSERT_EQ(level.pieces.size(), 3u);
  EXPECT_EQ(level.pieces[1].kind, TrackType::leftToUp);
  EXPECT_EQ(level.pieces[1].cell, (Cell{2, 0}));
}

TEST(BasicCodingLevelFile, LeftOutOptionalFieldsTakeTheirDefaults) {
  // Holds just the required fields. The cells still have to form a path, here [4, 4] to [5, 4] to
  // [6, 4] through one horizontal piece, because the path is checked as well.
  const auto result = ParseLevel(R"({
    "background": "b.svg", "victoryAnimation": "v",
    "figure": {"look": "swimmer"},
    "start": {"kind": "laboratory", "cell": [4, 4]},
    "goal": {"kind": "laboratory", "cell": [6, 4]},
    "pieces": [{"kind": "horizontal", "cell": [5, 4]}]
  })",
                                 "x.json");
  ASSERT_TRUE(result.ok()) << *result.error;
  EXPECT_FLOAT_EQ(result.level.scale, 1.f);
  // Scale falls back to 1, but a left-out origin stays unset, so the code that uses the level can
  // tell that none was given.
  EXPECT_FALSE(result.level.origin);
  EXPECT_EQ(result.level.figure.cell, (Cell{4, 4})) << "the figure stands on the start";
  // Points that are left out take the cell of their own endpoint: (4, 4) for the start and (6, 4)
  // for the goal.
  EXPECT_EQ(result.level.start.startPoint, engine::Vector2(4, 4));
  EXPECT_EQ(result.level.goal.entryPosition, engine::Vector2(6, 4));
  EXPECT_EQ(result.level.goal.calderoPosition, engine::Vector2(6, 4));
}

// kGood with `from` replaced by `to` (the first occurrence).
std::string Broken(const std::string& from, const std::string& to) {
  std::string text = kGood;
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // A text that is not found has already failed the test above. Replacing at npos would throw, so
  // the level is returned unchanged instead.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Errors name list entries by index from 0, so the second piece is pieces[1] and the first number
// of its cell is pieces[1].cell[0]. An unknown field such as "scael" is refused and not ignored,
// so a misspelt optional field cannot silently turn into its default.
TEST(BasicCodingLevelFile, ABadFileIsRefusedWithTheFileAndTheFieldNamed) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Some cases need a closer look. -9223372036854775808 is the smallest 64-bit integer, so it
  // reads as a whole number and must still be refused for a cell. Turning "pieces" into an object
  // opens one more brace, hence the added "}" that keeps the JSON valid. The cut-off background
  // text is 23 characters long, so its error stands at column 24. In the last case the piece at
  // [2, 1] is entered from [2, 0] below and left towards [2, 2] above, so only a vertical piece
  // fits.
  const Case cases[] = {
      {Broken(R"("leftToUp")", R"("zigzag")"),
       "levels/0/2/03.json: pieces[1].kind: unknown track kind 'zigzag'"},
      {Broken(R"("kind": "horizontal")", R"("kind": 1)"),
       "levels/0/2/03.json: pieces[0].kind: expected a track kind, found 1"},
      {Broken(R"("cell": [1, 0])", R"("cell": [1])"),
       "levels/0/2/03.json: pieces[0].cell: expected [x, y] with two whole numbers, found [1]"},
      {Broken(R"("cell": [1, 0])", R"("cell": [1.5, 0])"),
       "levels/0/2/03.json: pieces[0].cell[0]: expected a whole number, found 1.5"},
      {Broken(R"("cell": [1, 0])", R"("cell": [1, 99999999999])"),
       "levels/0/2/03.json: pieces[0].cell[1]: number out of range: 99999999999"},
      {Broken(R"("cell": [1, 0])", R"("cell": [-9223372036854775808, 0])"),
       "levels/0/2/03.json: pieces[0].cell[0]: number out of range: -9223372036854775808"},
      {Broken(R"("scale": 1.25)", R"("scale": 0)"),
       "levels/0/2/03.json: scale: expected a number above 0"},
      {Broken(R"("scale": 1.25)", R"("scael": 1.25)"), "levels/0/2/03.json: scael: unknown field"},
      {Broken(R"("look": "scientist", )", ""), "levels/0/2/03.json: figure.look: missing"},
      {Broken(R"("victoryAnimation": "victory_laboratorio")", R"("victoryAnimation": "")"),
       "levels/0/2/03.json: victoryAnimation: expected a non-empty text, found \"\""},
      {Broken(R"("kind": "laboratory", "cell": [0, 0])", R"("kind": "pool", "cell": [0, 0])"),
       "levels/0/2/03.json: start.kind: unknown kind \"pool\" (expected \"aquapark\" or "
       "\"laboratory\")"},
      {Broken(R"("kind": "laboratory", "cell": [2, 2])", R"("kind": "aquapark", "cell": [2, 2])"),
       "levels/0/2/03.json: goal.entryPosition: only a laboratory start or goal has this point"},
      {Broken(R"("startPoint": [0, 0.5])", R"("startPoint": [0, "up"])"),
       "levels/0/2/03.json: start.startPoint[1]: expected a number, found \"up\""},
      {Broken(R"("pieces": [)", R"("pieces": {"a": [)") + "}",
       "levels/0/2/03.json: pieces: expected a list, found {\"a\":"},
      {Broken(R"({"kind": "vertical", "cell": [2, 1]})", R"(7)"),
       "levels/0/2/03.json: pieces[2]: expected an object, found 7"},
      {"[1, 2]", "levels/0/2/03.json: expected an object, found [1,2]"},
      {R"({"background": "b.svg",)", "levels/0/2/03.json: parse error at line 1, column 24"},
      {"", "levels/0/2/03.json: parse error at line 1, column 1"},
      // Reads, but the path is broken: the path check names the field.
      {Broken(R"("kind": "vertical")", R"("kind": "horizontal")"),
       "levels/0/2/03.json: pieces[2].kind: 'horizontal' joins left and right, but the path "
       "enters at its down side and leaves at its up side (a 'vertical' piece)"},
  };
  for (const Case& c : cases) {
    const auto result = ParseLevel(c.text, "levels/0/2/03.json");
    // Has to be an ASSERT, because the next check dereferences the error; a bad text that was
    // accepted ends the whole test here.
    ASSERT_FALSE(result.ok()) << c.error;
    // Only the start is compared, so an expected text may stop early, as the one ending in {"a":
    // does.
    EXPECT_TRUE(result.error->starts_with(c.error))
        << "got:      " << *result.error << "\nexpected: " << c.error;
  }
}

TEST(BasicCodingLevelFile, AMissingFileOrLevelIsAnErrorNamingIt) {
  const auto missing = ReadLevelFile("levels/0/0/99.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(*missing.error, "levels/0/0/99.json: cannot be read");
  // A level number that does not exist is reported against the folder, since there is no file to
  // name.
  const auto beyond = ReadLevel(0, 500);
  ASSERT_FALSE(beyond.ok());
  EXPECT_TRUE(beyond.error->starts_with("levels/0/0: no level 500")) << *beyond.error;
}

}  // namespace
}  // namespace BasicCoding
