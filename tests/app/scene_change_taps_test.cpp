// Double and triple taps on every button that leaves a screen, on the real scenes: the button
// acts once, and the taps that follow never reach whatever the next screen puts under the
// finger (the map's centred stage under a menu card, the level selector's home under the
// sequences home...).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/data_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

struct LeavingButton {
  const char* name;
  int scene;
  const char* path;  // empty: the first level button
};

class SceneChangeTaps : public HeadlessAppTest<::testing::TestWithParam<LeavingButton>> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
    // The rating popup would cover the menu on its second visit.
    engine::PlayerPrefs::SetInt("PP_NoShow", 1);
  }
  void Open(int scene) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, scene == 4 ? 0 : 2);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 0);
    ASSERT_TRUE(world.LoadSceneNow(scene));
    world.RunFor(1);
  }
  engine::GameObject* Button(const LeavingButton& b) {
    if (*b.path) return world.FindByPath(b.path);
    engine::GameObject* grid = world.FindByPath("Canvas/Grid");
    return grid && !grid->children().empty() ? grid->children().front().get() : nullptr;
  }
  // Where `taps` taps on the button lead, after the screens have settled.
  int After(int taps) {
    const LeavingButton& b = GetParam();
    Open(b.scene);
    engine::GameObject* button = Button(b);
    EXPECT_NE(button, nullptr) << b.path;
    if (!button) return -1;
    const engine::Vector2 at = pointer->ScreenOf(*button);
    for (int i = 0; i < taps; ++i) {
      pointer->Tap(at);
      world.RunFor(0.1);  // a child's double tap
    }
    world.RunFor(1);
    return world.activeScene().buildIndex();
  }
};

TEST_P(SceneChangeTaps, DoubleAndTripleTapsGoExactlyOneScreenOn) {
  const int once = After(1);
  ASSERT_NE(once, GetParam().scene) << "one tap leaves the screen";
  EXPECT_EQ(After(2), once);
  EXPECT_EQ(After(3), once);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLeavingButton, SceneChangeTaps,
    ::testing::Values(LeavingButton{"MenuCard", 1, "Canvas/Categories/Bucles"},
                      LeavingButton{"MapHome", 2, "MainCanvas/HomeButton"},
                      LeavingButton{"MapStage", 2,
                                    "MainCanvas/Category2/ScrollSnap/Content/Peana0"},
                      LeavingButton{"LevelSelectorHome", 3, "Canvas/HomeButton"},
                      LeavingButton{"LevelButton", 3, ""},
                      LeavingButton{"SequencesHome", 5, "Canvas/Home"},
                      LeavingButton{"BasicHome", 4, "Canvas/HomeButton"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
