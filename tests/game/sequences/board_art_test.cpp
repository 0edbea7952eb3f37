// Which picture the board of a stage shows: the stage's own folder first, the shared board
// folder second; and every shipped stage folder is complete and readable.
#include "game/sequences/board_art.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "game/core/stage_theme.h"
#include "game/sequences/element_kinds.h"

namespace {

namespace fs = std::filesystem;

// A valid drawing of 100 by 100, because the tests load it as a sprite as well as look up its
// path. It comes out one unit wide.
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
    R"(<circle cx="50" cy="50" r="40" fill="#A6DC8E"/></svg>)";

// Points the content root at a temporary tree where only the mono stage has a folder. Floor is in
// both folders, goal only in the shared one, and the pirate look only in the shared one, so the
// path alone tells which folder answered.
class BoardArtRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = engine::Resources::Root();
    root = fs::temp_directory_path() /
           // ctest runs each test in a process of its own, side by side: one folder each.
           ("pasito_board_art_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* file :
         {"sprites/sequences/stages/mono/floor.svg", "sprites/sequences/stages/mono/character.svg",
          "sprites/sequences/board/floor.svg", "sprites/sequences/board/goal.svg",
          "sprites/sequences/board/character_pirate.svg"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << kPicture;
    }
    engine::Resources::SetRoot(root);
    // Sprites are named by their path below the root, so one loaded from the former root could
    // otherwise answer for a file of the new one. TearDown clears the library again for the same
    // reason.
    engine::Sprite::ClearLibrary();
  }
  void TearDown() override {
    engine::Resources::SetRoot(previous);
    engine::Sprite::ClearLibrary();
    fs::remove_all(root);
  }
  fs::path previous;
  fs::path root;
};

TEST_F(BoardArtRoot, TheStageFolderWinsAndTheSharedFolderFillsTheGaps) {
  using Sequences::BoardSpritePath;
  EXPECT_EQ(BoardSpritePath(3, "floor"), "sprites/sequences/stages/mono/floor.svg");
  EXPECT_EQ(BoardSpritePath(3, "goal"), "sprites/sequences/board/goal.svg");
  // Another stage has no folder here: everything is shared.
  EXPECT_EQ(BoardSpritePath(6, "floor"), "sprites/sequences/board/floor.svg");
  // Out of range is the first stage, as for the character.
  EXPECT_EQ(BoardSpritePath(42, "floor"), BoardSpritePath(0, "floor"));

  engine::log::LogCapture log;
  auto own = Sequences::BoardSprite(3, "floor");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->name(), "sprites/sequences/stages/mono/floor.svg");
  EXPECT_EQ(own->sizeInUnits().x, 1);
  EXPECT_EQ(Sequences::BoardSprite(3, "floor"), own) << "loaded once";
  ASSERT_TRUE(Sequences::BoardSprite(3, "goal"));
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(BoardArtRoot, NoLookIsTheStageCharacterANamedLookTheSharedOne) {
  auto stageOwn = Sequences::CharacterSprite(3, "");
  auto pirate = Sequences::CharacterSprite(3, "pirate");
  ASSERT_TRUE(stageOwn);
  ASSERT_TRUE(pirate);
  EXPECT_EQ(stageOwn->name(), "sprites/sequences/stages/mono/character.svg");
  EXPECT_EQ(pirate->name(), "sprites/sequences/board/character_pirate.svg");
}

TEST_F(BoardArtRoot, MovingTheContentRootAsksAgain) {
  EXPECT_EQ(Sequences::BoardSpritePath(3, "goal"), "sprites/sequences/board/goal.svg");
  const fs::path other = root / "other";
  fs::create_directories(other / "sprites/sequences/stages/mono");
  std::ofstream(other / "sprites/sequences/stages/mono/goal.svg") << kPicture;
  // The shared path for goal has already been given once, so an answer remembered from the former
  // root would fail the next check. The new root lies inside the old one and is removed with it.
  engine::Resources::SetRoot(other);
  EXPECT_EQ(Sequences::BoardSpritePath(3, "goal"), "sprites/sequences/stages/mono/goal.svg");
}

// Runs without the fixture and so reads the real content. The names are five fixed pictures plus
// one for each element kind, which means that a new kind needs its picture in all eight stage
// folders before this passes.
TEST(BoardArt, EveryStageFolderHoldsEveryPictureAndEachLoads) {
  engine::log::LogCapture log;
  for (int stage = 0; stage < 8; ++stage) {
    const std::string folder = "sprites/sequences/stages/" + std::string(StageTheme(stage)) + "/";
    std::vector<std::string> names{"character", "floor", "bullet", "tongue_tip", "explosion"};
    for (const auto& kind : Sequences::ElementKinds()) names.emplace_back(kind.picture);
    for (const std::string& name : names) {
      SCOPED_TRACE(folder + name);
      // The path has to be compared as well as the picture loaded: a file missing from the stage
      // folder would be replaced by the shared one, and loading alone would not notice.
      EXPECT_EQ(Sequences::BoardSpritePath(stage, name), folder + name + ".svg");
      auto sprite = Sequences::BoardSprite(stage, name);
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->pixelSize().x, 100);
      EXPECT_EQ(sprite->pixelSize().y, 100);
    }
  }
  // The looks a level file may name are still there.
  for (const char* look :
       {"swimmer", "scientist", "pirate", "monkey", "mole", "ninja", "frog", "submarine"})
    EXPECT_TRUE(Sequences::CharacterSprite(5, look)) << look;
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
