/*
 * Checks the reading of levels from JSON, both the values produced and the exact wording of the
 * errors. The ParseLevel tests work on text in memory and pass a file name for the messages. The
 * store tests write real files under a temporary content root and go through ReadLevel and
 * ReadLevelFile. A result is either ok with a level or carries an error, so each test settles ok()
 * before it reads the other part.
 */
#include "game/sequences/level_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/resources.h"
#include "game/sequences/program_text.h"

namespace {

namespace fs = std::filesystem;
using Sequences::ActionType;
using Sequences::ElementType;
using Sequences::ParseLevel;

// The expected messages begin with this name, while the JSON itself comes from the test's own
// text.
constexpr const char* kName = "levels/2/3/04.json";

// Several values differ from the defaults, so that a field left unread shows up: `up` and
// `function` are false, and the first enemy has 2 lives while the second leaves `life` out. The
// solution uses U and F although the palette hides both, and the level must still be accepted.
constexpr const char* kFullLevel = R"({
  "palette":  {"left": true, "right": true, "up": false, "down": true,
               "loop": true, "function": false, "actions": ["jump", "shoot", "grab"]},
  "player":   {"cell": [0, -1], "mirrored": true, "look": "frog",
               "projectile": "tongue",
               "bullet": {"damage": 2, "rotate": true},
               "canJumpObstacles": true, "canJumpEnemies": true,
               "shootReprise": true, "rotationJump": 1},
  "elements": [{"type": "goal", "cell": [5, 0]},
               {"type": "enemy", "cell": [3, 0], "life": 2},
               {"type": "enemy", "cell": [4, 0]},
               {"type": "enemyArea"}, {"type": "water"}, {"type": "fall"},
               {"type": "maskHole"}, {"type": "bug"}, {"type": "ore"},
               {"type": "obstacle"}, {"type": "collectable"}],
  "victoryAnimation": "confetti", "defeatAnimation": "rain",
  "solution": {"main": "R 3{U J} F D", "function": "S L"}
})";

}  // namespace

TEST(LevelFile, ReadsEveryFieldOfTheSchema) {
  const auto read = ParseLevel(kFullLevel, kName);
  // The streamed error is evaluated only when the assertion fails, so it is not dereferenced on a
  // good result.
  ASSERT_TRUE(read.ok()) << *read.error;
  const auto& level = read.level;

  EXPECT_FALSE(level.palette.up);
  EXPECT_FALSE(level.palette.function);
  EXPECT_EQ(level.palette.actions, (std::vector<ActionType>{ActionType::jump, ActionType::shoot,
                                                            ActionType::grabColllectionable}));

  // Filled by position, so the values must follow the declaration order of PlayerData; {2, true}
  // is the bullet's damage and rotation.
  const Sequences::PlayerData player{
      {0, -1}, true, "frog", Sequences::Projectile::tongue, {2, true}, true, true, true, 1};
  EXPECT_EQ(level.player, player);

  const std::vector<ElementType> types{
      ElementType::goal,  ElementType::enemy,    ElementType::enemy,      ElementType::enemyArea,
      ElementType::water, ElementType::fall,     ElementType::maskHole,   ElementType::bug,
      ElementType::ore,   ElementType::obstacle, ElementType::collectable};
  // Must stop the test on a mismatch, because the loop below indexes the elements by the size of
  // `types`.
  ASSERT_EQ(level.elements.size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(level.elements[i].type, types[i]) << i;
  EXPECT_EQ(level.elements[0].cell, (Sequences::Cell{5, 0}));
  EXPECT_EQ(level.elements[1].life, 2);
  // This enemy gives no `life` and gets 1.
  EXPECT_EQ(level.elements[2].life, 1);

  EXPECT_EQ(level.victoryAnimation, "confetti");
  EXPECT_EQ(level.defeatAnimation, "rain");
  ASSERT_TRUE(level.solution.has_value());
  // The solution keeps its source text beside the parsed program. Printing the program must give
  // the same text back, which checks the parser and the printer together.
  EXPECT_EQ(level.solution->main, "R 3{U J} F D");
  EXPECT_EQ(Sequences::PrintProgramText(level.solution->program.main), "R 3{U J} F D");
  EXPECT_EQ(Sequences::PrintProgramText(level.solution->program.function), "S L");
}

TEST(LevelFile, MissingFieldsTakeTheDefaultsOfANewLevelAndPlayer) {
  // Three ways to leave a value out: no sections at all, empty sections, and an explicit null,
  // which must count as absent for the projectile and the animation.
  for (const char* text : {"{}", R"({"palette": {}, "player": {}, "elements": []})",
                           R"({"player": {"projectile": null}, "victoryAnimation": null})"}) {
    const auto read = ParseLevel(text, kName);
    ASSERT_TRUE(read.ok()) << text << ": " << *read.error;
    EXPECT_EQ(read.level.palette, Sequences::PaletteData{}) << text;
    // Comparing with PaletteData{} would pass whatever the defaults were; these checks pin the
    // values themselves, as do those on damage and projectile below.
    EXPECT_TRUE(read.level.palette.left && read.level.palette.right && read.level.palette.up &&
                read.level.palette.down && read.level.palette.loop && read.level.palette.function);
    EXPECT_TRUE(read.level.palette.actions.empty());
    EXPECT_EQ(read.level.player, Sequences::PlayerData{}) << text;
    EXPECT_EQ(read.level.player.bullet.damage, 1);
    EXPECT_EQ(read.level.player.projectile, Sequences::Projectile::none);
    EXPECT_TRUE(read.level.elements.empty());
    EXPECT_TRUE(read.level.victoryAnimation.empty());
    EXPECT_FALSE(read.level.solution.has_value());
  }
}

// Standard JSON has no comments, so the reader has to allow them explicitly; both the line and the
// block form are tried.
TEST(LevelFile, CommentsAreAllowed) {
  const auto read = ParseLevel(R"({
    // the first gentle level
    "palette": {"loop": false} /* no loops yet */
  })",
                               kName);
  ASSERT_TRUE(read.ok()) << *read.error;
  EXPECT_FALSE(read.level.palette.loop);
}

TEST(LevelFile, BadFilesNameTheFileAndTheField) {
  // Each text has one mistake, paired with the full message. List positions count from 0, so the
  // third element is elements[2]; columns in a program count from 1, so in "R 6{U}" the token 6{
  // is at column 3. 3000000000 is a whole number but exceeds a 32-bit int, hence its own message.
  // Values are quoted as compact JSON: [1.5, 0] comes back as [1.5,0]. Changing any wording in the
  // reader means changing it here too.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"elements": [{"type": "goal"}, {"type": "fall"}, {"type": "lava"}]})",
       "levels/2/3/04.json: elements[2].type: unknown element type 'lava'"},
      {R"({"elements": [{"cell": [1, 1]}]})", "levels/2/3/04.json: elements[0].type: missing"},
      {R"({"elements": [{"type": 3}]})",
       "levels/2/3/04.json: elements[0].type: expected the element type as a text, found 3"},
      {R"({"elements": [{"type": "goal", "life": 2}]})",
       "levels/2/3/04.json: elements[0].life: only an enemy has life points"},
      {R"({"elements": [{"type": "enemy", "life": 0}]})",
       "levels/2/3/04.json: elements[0].life: expected a whole number of at least 1, found 0"},
      {R"({"elements": [{"type": "goal", "cell": [1.5, 0]}]})",
       "levels/2/3/04.json: elements[0].cell: expected [x, y] with two whole numbers, found "
       "[1.5,0]"},
      {R"({"elements": [{"type": "goal", "cell": [1]}]})",
       "levels/2/3/04.json: elements[0].cell: expected [x, y] with two whole numbers, found [1]"},
      {R"({"elements": [{"type": "goal", "cell": [3000000000, 0]}]})",
       "levels/2/3/04.json: elements[0].cell[0]: number out of range: 3000000000"},
      {R"({"elements": {"type": "goal"}})",
       "levels/2/3/04.json: elements: expected a list, found {\"type\":\"goal\"}"},
      {R"({"palette": {"loop": "yes"}})",
       "levels/2/3/04.json: palette.loop: expected true or false, found \"yes\""},
      {R"({"palette": {"actions": ["jump", "fly"]}})",
       "levels/2/3/04.json: palette.actions[1]: unknown action \"fly\" (the extra buttons are "
       "\"jump\", \"shoot\" and \"grab\")"},
      {R"({"palette": {"actions": ["left"]}})",
       "levels/2/3/04.json: palette.actions[0]: unknown action \"left\" (the extra buttons are "
       "\"jump\", \"shoot\" and \"grab\")"},
      {R"({"palete": {}})", "levels/2/3/04.json: palete: unknown field"},
      {R"({"player": {"cel": [0, 0]}})", "levels/2/3/04.json: player.cel: unknown field"},
      {R"({"player": {"projectile": "laser"}})",
       "levels/2/3/04.json: player.projectile: expected null, \"bullet\" or \"tongue\", found "
       "\"laser\""},
      {R"({"player": {"bullet": {"damage": 0}}})",
       "levels/2/3/04.json: player.bullet.damage: expected a whole number of at least 1, found 0"},
      {R"({"player": {"rotationJump": -1}})",
       "levels/2/3/04.json: player.rotationJump: expected a whole number of at least 0, found -1"},
      {R"({"player": []})", "levels/2/3/04.json: player: expected an object, found []"},
      {R"({"victoryAnimation": 5})",
       "levels/2/3/04.json: victoryAnimation: expected a text, found 5"},
      {R"({"solution": {"main": "R 6{U}"}})",
       "levels/2/3/04.json: solution.main: token '6{' at column 3: loop count 6 is outside 1..5"},
      {R"({"solution": {"main": "F", "function": "U F"}})",
       "levels/2/3/04.json: solution.function: token 'F' at column 3: the function body cannot "
       "call the function"},
      {R"([1, 2])", "levels/2/3/04.json: expected a JSON object at the top level"},
  };
  for (const auto& [text, message] : cases) {
    const auto read = ParseLevel(text, kName);
    // A text that is wrongly accepted ends the test, since there would be no error to read. A
    // wrong message is only recorded, and the remaining cases still run.
    ASSERT_FALSE(read.ok()) << text;
    EXPECT_EQ(*read.error, message) << text;
  }
}

TEST(LevelFile, InvalidJsonNamesTheFileLineAndColumn) {
  // The broken word `tru` is on the second line of the text.
  const auto read = ParseLevel("{\n  \"palette\": {\"loop\": tru}\n}", kName);
  ASSERT_FALSE(read.ok());
  // rfind with position 0 tests for a prefix. The text stops at "column", so the number after it
  // is left open.
  EXPECT_EQ(read.error->rfind("levels/2/3/04.json: parse error at line 2, column", 0), 0u)
      << *read.error;
  // The JSON library starts its own messages with an identifier of this form, which must not reach
  // the reader of the error.
  EXPECT_EQ(read.error->find("json.exception"), std::string::npos) << *read.error;
}

namespace {

// A content root holding two levels of stage (2, 3).
class LevelFileStore : public ::testing::Test {
 protected:
  LevelFileStore() {
    // Process id and test name make the directory unique, so tests running in parallel do not
    // remove each other's files.
    root_ = fs::temp_directory_path() /
            ("pasito-levels-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "levels/2/3");
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // test reads it.
    std::ofstream(root_ / "levels/2/3/00.json") << R"({"palette": {"loop": false}})";
    // This level is bad on purpose: its error names the file, which proves which one was opened.
    std::ofstream(root_ / "levels/2/3/01.json") << R"({"elements": [{"type": "lava"}]})";
    engine::Resources::SetRoot(root_);
  }
  ~LevelFileStore() override {
    // The root is shared by the whole process. It is reset before the directory is removed, so it
    // does not point at deleted files.
    engine::Resources::SetRoot({});
    fs::remove_all(root_);
  }
  fs::path root_;
};

}  // namespace

TEST_F(LevelFileStore, ReadsTheLevelOfAStageByItsPositionInFileNameOrder) {
  // Positions count from 0: 0 opens 00.json and 1 opens 01.json.
  const auto first = Sequences::ReadLevel(2, 3, 0);
  ASSERT_TRUE(first.ok()) << *first.error;
  EXPECT_FALSE(first.level.palette.loop);

  const auto second = Sequences::ReadLevel(2, 3, 1);
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(*second.error, "levels/2/3/01.json: elements[0].type: unknown element type 'lava'");

  // Position 2 is one past the end of a stage with two levels. No file belongs to it, so the
  // message names the stage's directory and its count.
  const auto missing = Sequences::ReadLevel(2, 3, 2);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(*missing.error, "levels/2/3: no level 2 (the stage has 2)");
}

TEST_F(LevelFileStore, UnreadableFileIsNamed) {
  // The fixture does not write this file. The message repeats the path as it was passed, without
  // the temporary root.
  const auto read = Sequences::ReadLevelFile("levels/2/3/07.json");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(*read.error, "levels/2/3/07.json: cannot be read");
}
