// The end-of-level screens and the tutorial hand on the real sequences scene (build index 5):
// a victory and a defeat raised on the hub open the panels built by the scene, and their
// buttons, tapped by path, move on. With PASITO_SHOT_DIR set, a series of frames of the
// victory, the defeat and the hand is written as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/text.h"
#include "game/core/data_manager.h"
#include "game/sequences/event_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

using engine::GameObject;

namespace {

// Tests call Open before anything else, because hub() dereferences the current event manager
// without a check. After that they raise events on the hub and look at the resulting objects by
// path.
class SequencesEndLevelScene : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }

  // The level is chosen through the prefs, so all three are written before the scene loads. The
  // three frames let the new scene settle before a test touches it.
  void Open(int category, int stage, int level) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, category);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    ASSERT_TRUE(world.LoadSceneNow(5));
    world.RunFrames(3);
  }
  Sequences::EventManager& hub() { return *Sequences::EventManager::current(); }
  GameObject* At(const std::string& path) { return world.FindByPath(path); }
  // False both for a path that leads nowhere and for an object that is switched off itself or
  // through a parent. An expected false therefore does not prove that the object exists.
  bool Active(const std::string& path) {
    GameObject* o = world.FindByPath(path, true);
    return o && o->activeInHierarchy();
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("PASITO_SHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(world.System<engine::RenderSystem>().SaveScreenshot(std::string(dir) + "/" + name));
  }
  // Runs to `seconds` after `from`, taking a shot named after the time.
  void ShotAt(const std::string& prefix, double from, double seconds) {
    // The time already spent since `from` is taken off, so 0.2 followed by 0.5 runs 0.2 s and then
    // about 0.3 s. Times for one `from` must therefore rise.
    world.RunFor(seconds - (world.clock().time - from));
    // The name holds tenths of a second, which keeps a dot out of it: 1.9 gives victory_19.png.
    Shot(prefix + "_" + std::to_string(static_cast<int>(seconds * 10)) + ".png");
  }
};

TEST_F(SequencesEndLevelScene, VictoryOpensThePanelAndNextLoadsTheFollowingLevel) {
  Open(1, 0, 0);
  hub().RaiseSetAnimations("confetti", "rain");  // the shipped levels name none yet
  ASSERT_FALSE(Active("Canvas/EndLevel/VictoryPanel"));
  hub().RaiseGoalReach();
  // No frame runs between raising the goal and the next two checks, so the panel has to open
  // within the call itself. Its banner text comes later: still off here, on by 2.5 s.
  const double opened = world.clock().time;
  EXPECT_TRUE(Active("Canvas/EndLevel/VictoryPanel"));
  EXPECT_FALSE(Active("Canvas/EndLevel/VictoryPanel/Banner/Text"));
  for (double t : {0.2, 0.5, 1.0, 1.9, 2.5}) ShotAt("victory", opened, t);
  EXPECT_TRUE(Active("Canvas/EndLevel/VictoryPanel/Banner/Text"));
  EXPECT_TRUE(Active("Canvas/EndLevel/VictoryPanel/confetti"));
  EXPECT_FALSE(
      At("Canvas/EndLevel/VictoryPanel/Banner/Text")->GetComponent<engine::Text>()->text.empty());
  // Reaching the goal has also stored 1 under the key of the level just played.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::LevelKey(1, 0, 0)), 1);

  pointer->TapAt(*At("Canvas/EndLevel/VictoryPanel/Next"));
  // A second tap at once must not skip a level: the stored level goes from 0 to 1, not to 2.
  pointer->TapAt(*At("Canvas/EndLevel/VictoryPanel/Next"));
  world.RunFor(0.3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::CURRENT_LEVEL), 1);
  EXPECT_FALSE(Active("Canvas/EndLevel/VictoryPanel"));
}

TEST_F(SequencesEndLevelScene, DefeatOpensThePanelAndTryAgainReloadsTheLevel) {
  Open(2, 6, 1);
  // The first name is for the victory and the second for the defeat, so "rain" is the one looked
  // for under DefeatPanel below.
  hub().RaiseSetAnimations("stars", "rain");
  hub().RaisePlayerDeath();
  const double opened = world.clock().time;
  EXPECT_TRUE(Active("Canvas/EndLevel/DefeatPanel"));
  for (double t : {0.2, 0.5, 1.0, 2.5}) ShotAt("defeat", opened, t);
  EXPECT_TRUE(Active("Canvas/EndLevel/DefeatPanel/rain"));
  pointer->TapAt(*At("Canvas/EndLevel/DefeatPanel/Again"));
  world.RunFor(0.3);
  EXPECT_FALSE(Active("Canvas/EndLevel/DefeatPanel"));
  // Trying again keeps the level that Open stored, 1, where Next would have moved on.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::CURRENT_LEVEL), 1);
}

TEST_F(SequencesEndLevelScene, TheHandShowsTheGestureOnTheFirstLevel) {
  Open(3, 3, 0);
  const double loaded = world.clock().time;
  ASSERT_FALSE(Active("Canvas/Tutorial/Hand"));
  // The hand is off right after loading, shows at each of these moments, and is gone 6 s after the
  // last one, about 11 s after the load.
  for (double t : {1.0, 2.5, 3.2, 5.0}) {
    ShotAt("tutorial", loaded, t);
    EXPECT_TRUE(Active("Canvas/Tutorial/Hand")) << t;
  }
  world.RunFor(6);
  EXPECT_FALSE(Active("Canvas/Tutorial/Hand"));
}

TEST_F(SequencesEndLevelScene, OtherVictoryAndDefeatAnimationsForTheRecord) {
  Open(2, 3, 2);
  hub().RaiseSetAnimations("stars", "puff");
  hub().RaisePlayerDeath();
  // `from` is the clock at the moment of the call, so the full second is played.
  ShotAt("puff", world.clock().time, 1.0);
  // The level is loaded again between the two endings. Animation names are raised after a load and
  // before the ending that uses them, the same order as in the other tests.
  hub().RaiseLoadLevel();
  hub().RaiseSetAnimations("jumping", "puff");
  hub().RaiseGoalReach();
  ShotAt("jumping", world.clock().time, 2.5);
  EXPECT_TRUE(Active("Canvas/EndLevel/VictoryPanel/jumping"));
}

}  // namespace
