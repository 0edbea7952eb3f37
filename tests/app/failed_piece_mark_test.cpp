// The piece that went wrong, marked on the real sequences scene: a run is played to its end,
// the child taps "Try again" on the defeat panel (or the level comes back by itself after a
// run that ended short of the goal), and the mark must sit on the piece that was running.
// With PASITO_SHOT_DIR set, the marked program is written as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "game/core/data_manager.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/failed_piece_marker.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/level_file.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/program_placement.h"
#include "game/sequences/program_text.h"
#include "game/sequences/slice.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

using engine::GameObject;

namespace {

class FailedPieceMark : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 2);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 3);  // past the tutorial
    ASSERT_TRUE(world.LoadSceneNow(5));
    world.RunFrames(2);
  }
  Sequences::GameManager& manager() { return *Sequences::GameManager::current(); }
  Sequences::FailedPieceMarker& marker() {
    return *manager().gameObject().GetComponent<Sequences::FailedPieceMarker>();
  }
  // Loads `level`, places the program and presses GO; runs until the run has ended.
  void Play(const std::string& level, const std::string& main, const std::string& function = {}) {
    manager().levelSource = [level](std::string& name) {
      name = "test.json";
      return Sequences::ParseLevel(level, name);
    };
    manager().LoadLevel();
    world.RunFrames(2);
    const Sequences::ParsedProgram parsed = Sequences::ParseProgram(main, function);
    ASSERT_TRUE(parsed.ok()) << *parsed.error;
    ASSERT_FALSE(Sequences::PlaceProgram(manager(), parsed.program));
    world.RunFrames(2);
    manager().GO();
    world.RunUntil([this] { return manager()._Defeated || manager()._GoalReached; }, 20);
  }
  void TryAgain() {
    world.RunFor(2.5);  // the panel's buttons rise into place
    GameObject* again = world.FindByPath("Canvas/EndLevel/DefeatPanel/Again");
    ASSERT_NE(again, nullptr);
    pointer->TapAt(*again);
    world.RunFor(0.5);
  }
  Sequences::PiecesProgram Placed() {
    return Sequences::ReadProgram(manager()._sequenceArea.get(), manager()._functionArea.get());
  }
  bool HasChild(GameObject* o, const std::string& name) {
    for (int i = 0; o && i < o->transform().childCount(); ++i)
      if (o->transform().GetChild(i)->gameObject().name() == name) return true;
    return false;
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("PASITO_SHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    world.RunFrames(1);
    EXPECT_TRUE(world.System<engine::RenderSystem>().SaveScreenshot(std::string(dir) + "/" + name));
  }
};

// Water on the fourth cell: the first move of the loop's second repeat walks into it.
constexpr const char* kWaterAhead =
    R"({"elements": [{"type": "water", "cell": [3, 0]}, {"type": "goal", "cell": [5, 0]}]})";

}  // namespace

TEST_F(FailedPieceMark, ADeathInALoopsSecondRepeatMarksThePieceAndShowsTheRepeat) {
  Play(kWaterAhead, "U D 2{R R} R");
  ASSERT_TRUE(manager()._Defeated);
  EXPECT_EQ(marker().markedPiece(), nullptr) << "nothing is marked over the defeat panel";
  TryAgain();

  const Sequences::PiecesProgram placed = Placed();
  ASSERT_EQ(placed.main.size(), 4u);
  GameObject* loop = &placed.main[2].piece->gameObject();
  GameObject* first = &placed.main[2].body[0]->gameObject();
  EXPECT_EQ(marker().markedPiece(), first);
  EXPECT_EQ(marker().markedLoop(), loop);
  EXPECT_EQ(marker().markedRepeat(), 2);
  EXPECT_TRUE(HasChild(first, Sequences::FailedPieceMarker::kMarkName));
  EXPECT_TRUE(HasChild(loop, Sequences::FailedPieceMarker::kRepeatName));
  Shot("failed_loop.png");

  // GO takes the mark away (and a new run may leave one of its own).
  manager().GO();
  world.RunFrames(2);
  EXPECT_EQ(marker().markedPiece(), nullptr);
  world.RunFrames(1);
  EXPECT_FALSE(HasChild(first, Sequences::FailedPieceMarker::kMarkName));
  EXPECT_FALSE(HasChild(loop, Sequences::FailedPieceMarker::kRepeatName));
}

TEST_F(FailedPieceMark, ADeathInTheFunctionBodyMarksTheBodysPieceAndAChangeClearsIt) {
  Play(kWaterAhead, "R F", "R R");
  ASSERT_TRUE(manager()._Defeated);
  TryAgain();
  const Sequences::PiecesProgram placed = Placed();
  ASSERT_EQ(placed.function.size(), 2u);
  EXPECT_EQ(marker().markedPiece(), &placed.function[1].piece->gameObject());
  EXPECT_EQ(marker().markedLoop(), nullptr);
  EXPECT_EQ(marker().markedRepeat(), 0);
  Shot("failed_function.png");

  // Any change of the program takes it away: here the first piece is tapped out.
  pointer->TapAt(placed.main[0].piece->gameObject());
  world.RunFrames(3);
  EXPECT_EQ(marker().markedPiece(), nullptr);
}

TEST_F(FailedPieceMark, ARunThatStopsShortOfTheGoalMarksItsLastPieceAndAWinMarksNothing) {
  Play(R"({"elements": [{"type": "goal", "cell": [4, 0]}]})", "R 2{U D} R");
  ASSERT_FALSE(manager()._Defeated);
  world.RunFor(3);  // the character fades out and the level comes back by itself
  const Sequences::PiecesProgram placed = Placed();
  ASSERT_EQ(placed.main.size(), 3u);
  EXPECT_EQ(marker().markedPiece(), &placed.main[2].piece->gameObject());

  Play(R"({"elements": [{"type": "goal", "cell": [2, 0]}]})", "R R");
  ASSERT_TRUE(manager()._GoalReached);
  world.RunFor(3);
  EXPECT_EQ(marker().markedPiece(), nullptr);
}
