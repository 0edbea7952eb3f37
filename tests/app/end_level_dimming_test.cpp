// The end-of-level choices of both games come up over a dimmed board, never over the board
// as it was: on every frame after the goal is reached, a button that shows on screen stands
// on a backdrop already (nearly) at its full dimming.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/ui/image.h"
#include "game/basic_coding/event_manager.h"
#include "game/core/data_manager.h"
#include "game/sequences/event_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

using engine::GameObject;

class EndLevelDimming : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }
  // Whether any part of the element shows on the 1280x720 screen.
  static bool OnScreen(const GameObject& o) {
    const engine::Rect r = o.rectTransform()->WorldRect();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 top = camera->WorldToScreenPoint({r.x, r.y + r.height, 0});
    const engine::Vector3 bottom = camera->WorldToScreenPoint({r.x, r.y, 0});
    return std::min(top.y, bottom.y) < 720 && std::max(top.y, bottom.y) > 0;
  }
};

TEST_F(EndLevelDimming, ButtonsComeUpOnlyOverTheDimmedBoard) {
  struct Case {
    const char* game;
    int scene, category;
    std::string backdrop;
    std::vector<std::string> buttons;
    std::function<void()> win;
  };
  const Case cases[] = {
      {"coding basics",
       4,
       0,
       "VictoryCanvas/EndLevelVictoryPanel",
       {"ButtonAgain", "ButtonNext"},
       [] { BasicCoding::EventManager::current()->RaiseGoalReach(); }},
      {"sequences",
       5,
       1,
       "Canvas/EndLevel/VictoryPanel",
       {"Again", "Next"},
       [] { Sequences::EventManager::current()->RaiseGoalReach(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, c.category);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 0);
    ASSERT_TRUE(world.LoadSceneNow(c.scene));
    world.RunFrames(3);
    c.win();
    GameObject* panel = world.FindByPath(c.backdrop, true);
    ASSERT_NE(panel, nullptr);
    const engine::Image* dim = panel->GetComponent<engine::Image>();
    ASSERT_NE(dim, nullptr);
    bool shown = false;
    for (int frame = 0; frame < 180; ++frame) {
      world.Step();
      for (const std::string& name : c.buttons) {
        GameObject* button = world.FindByPath(c.backdrop + "/" + name);
        ASSERT_NE(button, nullptr) << name;
        if (!OnScreen(*button)) continue;
        shown = true;
        EXPECT_GE(dim->color.a, 0.9f) << name << " on screen at frame " << frame;
      }
    }
    EXPECT_TRUE(shown) << "the buttons come up within 3 s";
  }
}

}  // namespace
