// The stages' own victory and defeat animations on the real sequences scene (build index 5):
// each of "<stage>_victory" and "<stage>_defeat" opens with its panel and plays through
// without a missing picture or template. With PASITO_SHOT_DIR set, frames of each are written
// as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "game/core/data_manager.h"
#include "game/core/stage_theme.h"
#include "game/sequences/board_art.h"
#include "game/sequences/event_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

// The parameter is the stage number. Open stores it in the prefs, and StageTheme turns it into the
// prefix of the two animation names.
class StageEndAnimations : public HeadlessAppTest<::testing::TestWithParam<int>> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }

  // Category 1 and level 0 are the same for each run, so the stage is the only thing that differs.
  void Open(int stage) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 1);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 0);
    ASSERT_TRUE(world.LoadSceneNow(5));
    world.RunFrames(3);
  }
  bool Active(const std::string& path) {
    engine::GameObject* o = world.FindByPath(path, true);
    return o && o->activeInHierarchy();
  }
  // Plays `seconds`, keeping a few frames when PASITO_SHOT_DIR asks for them.
  void Play(const std::string& name, double seconds) {
    const char* dir = std::getenv("PASITO_SHOT_DIR");
    for (double t : {0.3, 1.0, seconds}) {
      // Runs only the gap since the previous mark, so that `seconds` is the total: 2.5 becomes
      // 0.3, 0.7 and 1.5. The exact comparisons work because t is a copy of the same literals.
      // `seconds` has to be above 1.0, or the last gap would not be positive.
      world.RunFor(t - (t == 0.3 ? 0 : (t == 1.0 ? 0.3 : 1.0)));
      // The time has already been played at this point, so leaving out the pictures does not
      // change what the test checks.
      if (!dir || !*dir) continue;
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(world.System<engine::RenderSystem>().SaveScreenshot(
          std::string(dir) + "/" + name + "_" + std::to_string(static_cast<int>(t * 10)) + ".png"));
    }
  }
  Sequences::EventManager& hub() { return *Sequences::EventManager::current(); }
};

TEST_P(StageEndAnimations, VictoryAndDefeatPlayThroughWithNothingMissing) {
  const int stage = GetParam();
  const std::string name(StageTheme(stage));
  Open(stage);
  // Checked before any event is raised, so a missing template stops the test here under its own
  // name.
  ASSERT_TRUE(world.HasTemplate(name + "_victory"));
  ASSERT_TRUE(world.HasTemplate(name + "_defeat"));

  // Capturing starts after the scene has loaded, so only messages logged from here on, during the
  // two endings, are judged.
  engine::log::LogCapture log;
  hub().RaiseSetAnimations(name + "_victory", name + "_defeat");
  hub().RaiseGoalReach();
  Play(name + "_victory", 2.5);
  EXPECT_TRUE(Active("Canvas/EndLevel/VictoryPanel/" + name + "_victory"));

  // Loads the level again so that the defeat starts from a running level, then names the
  // animations anew before raising it.
  hub().RaiseLoadLevel();
  hub().RaiseSetAnimations(name + "_victory", name + "_defeat");
  hub().RaisePlayerDeath();
  Play(name + "_defeat", 2.0);
  EXPECT_TRUE(Active("Canvas/EndLevel/DefeatPanel/" + name + "_defeat"));

  // An active panel object does not show whether one of its pictures was missing; the log does, so
  // each captured line is searched for these fragments.
  for (const std::string& line : log.lines())
    for (const char* fault : {"not found", "No template", "no animation template", "Cannot"})
      EXPECT_EQ(line.find(fault), std::string::npos) << line;
}

// Range leaves out its end, so the stages are 0 to 7. The theme names become test names, which
// googletest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStage, StageEndAnimations, ::testing::Range(0, 8),
                         [](const auto& info) { return std::string(StageTheme(info.param)); });

}  // namespace
