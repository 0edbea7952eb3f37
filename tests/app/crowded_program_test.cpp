// The most crowded programs the areas allow, on the real sequences scene at every screen
// shape from 4:3 to 21:9: every piece, loop body and count stays on screen, is the first
// thing under its own centre (nothing runs under GO or past the screen's edge), and keeps
// its size on a 6-inch phone of that shape (pieces and bodies 1.0 cm, counts 1.2 cm).
#include <gtest/gtest.h>

#include <string>

#include "app/src/layout/layout_check.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/data_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/program_placement.h"
#include "game/sequences/program_text.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

struct Crowded {
  const char* name;
  int category;
  const char* main;
  const char* function;
};

struct Screen {
  int width, height;
};

class CrowdedProgram
    : public HeadlessAppTest<::testing::TestWithParam<std::tuple<Crowded, Screen>>> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }
};

TEST_P(CrowdedProgram, EveryPieceCountAndBodyStaysOnScreenUncoveredAndBigEnough) {
  const auto [program, screen] = GetParam();
  display->Resize(screen.width, screen.height);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, program.category);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, 0);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 7);
  ASSERT_TRUE(world.LoadSceneNow(5));
  world.RunFor(0.5);
  auto parsed = Sequences::ParseProgram(program.main, program.function);
  ASSERT_TRUE(parsed.ok()) << *parsed.error;
  ASSERT_NE(Sequences::GameManager::current(), nullptr);
  const auto error = Sequences::PlaceProgram(*Sequences::GameManager::current(), parsed.program);
  ASSERT_FALSE(error) << *error;
  world.RunFor(0.5);

  const auto findings = app::CheckLayout(
      world, {static_cast<float>(screen.width), static_cast<float>(screen.height)});
  int pieces = 0;
  for (const auto& f : findings) {
    if (f.object.find("MainArea") == std::string::npos &&
        f.object.find("FunctionBody") == std::string::npos)
      continue;
    ++pieces;
    ADD_FAILURE() << f.object << ": " << f.problem;
  }
  EXPECT_EQ(pieces, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LongestPrograms, CrowdedProgram,
    ::testing::Combine(::testing::Values(Crowded{"TwoLoops", 2, "R 2{S R R} 3{U R}", ""},
                                         Crowded{"FourEmptyLoops", 2, "2{} 2{} 2{} 2{}", ""},
                                         Crowded{"FullFunctionBody", 3, "F", "R U R U R U R U"},
                                         Crowded{"BothRowsFullOfLoops", 3, "2{R} 2{U} 2{R} 2{F}",
                                                 "2{R} 2{U} 2{R} 2{U}"}),
                       ::testing::Values(Screen{1024, 768}, Screen{1280, 1024}, Screen{1280, 800},
                                         Screen{1280, 720}, Screen{2340, 1080},
                                         Screen{2520, 1080})),
    [](const auto& info) {
      const Screen s = std::get<1>(info.param);
      return std::string(std::get<0>(info.param).name) + "_" + std::to_string(s.width) + "x" +
             std::to_string(s.height);
    });

}  // namespace
