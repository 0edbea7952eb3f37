// The hint on the real sequences scene, as a child meets it: two runs that do not win bring
// the light bulb; each tap shows the hand's gesture, and a child who copies the gesture with
// the finger (the pointer driver, from the hand's start to its end) wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "game/core/data_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/hint_button.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/program_text.h"
#include "game/sequences/tutorial.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

using engine::GameObject;

namespace {

class HintOnTheScene : public HeadlessAppTest<> {
 protected:
  void Open(int category, int stage, int level) {
    scenes::RegisterAllScenes(world);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, category);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    ASSERT_TRUE(world.LoadSceneNow(5));
    world.RunFrames(3);
  }
  Sequences::GameManager& manager() { return *Sequences::GameManager::current(); }
  Sequences::HintButton& hints() {
    return *world.FindByPath("Canvas/Palette")->GetComponent<Sequences::HintButton>();
  }
  bool BulbShown() {
    GameObject* bulb = world.FindByPath("Canvas/HintButton", true);
    return bulb && bulb->activeInHierarchy();
  }
  // GO, and the run to its end and the level back (a reload, or the defeat panel's Again).
  void FailedRun() {
    pointer->TapAt(*world.FindByPath("Canvas/GO"));
    world.RunUntil([this] { return manager()._Defeated; }, 12);
    if (manager()._Defeated) {
      world.RunFor(2.5);
      pointer->TapAt(*world.FindByPath("Canvas/EndLevel/DefeatPanel/Again"));
    }
    world.RunFor(1.5);
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("PASITO_SHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(world.System<engine::RenderSystem>().SaveScreenshot(std::string(dir) + "/" + name));
  }
};

TEST_F(HintOnTheScene, TwoFailedRunsBringTheBulbAndFollowingTheHandWinsTheLevel) {
  Open(2, 3, 5);
  EXPECT_FALSE(BulbShown());
  pointer->TapAt(*world.FindByPath("Canvas/Palette/goLeft"));  // a tap appends the piece
  world.RunFrames(2);
  FailedRun();
  EXPECT_FALSE(BulbShown()) << "one run is not enough";
  FailedRun();
  ASSERT_TRUE(BulbShown());
  Shot("hint_bulb.png");

  for (int step = 0; step < 30 && !manager()._GoalReached; ++step) {
    pointer->TapAt(*world.FindByPath("Canvas/HintButton"));
    world.RunUntil([this] { return hints().lastHint().has_value(); }, 30);
    ASSERT_TRUE(hints().lastHint()) << "the search ends";
    const Sequences::Hint hint = *hints().lastHint();
    const auto placed =
        Sequences::ReadProgram(manager()._sequenceArea.get(), manager()._functionArea.get());
    SCOPED_TRACE("hint " + std::to_string(step) + " on '" +
                 Sequences::PrintProgramText(placed.program.main) + "'");
    ASSERT_NE(hint.kind, Sequences::Hint::Kind::none);
    world.RunFor(step == 0 ? 1.0 : 0.2);  // the hand on its way
    if (step == 0) Shot("hint_hand.png");
    GameObject* from = nullptr;
    engine::Vector3 to{};
    ASSERT_TRUE(hints().GesturePoints(hint, from, to));
    if (hint.kind == Sequences::Hint::Kind::add || hint.kind == Sequences::Hint::Kind::remove) {
      // Over the top of the program areas, then down onto the spot, as a careful finger
      // would: a straight line would brush the pieces on the way and open their slots.
      const engine::Vector3 start = Sequences::CentreOf(*from);
      const float above = std::max(start.y, to.y) + 2.5f;
      pointer->PressWorld(start);
      for (int i = 1; i <= 4; ++i)
        pointer->MoveWorld({start.x, start.y + (above - start.y) * i / 4, 0});
      for (int i = 1; i <= 6; ++i)
        pointer->MoveWorld({start.x + (to.x - start.x) * i / 6, above, 0});
      for (int i = 1; i <= 4; ++i) pointer->MoveWorld({to.x, above + (to.y - above) * i / 4, 0});
      pointer->ReleaseWorld(to);
    } else {
      pointer->TapAt(*from);
    }
    world.RunFrames(3);
    if (hint.kind == Sequences::Hint::Kind::go) {
      world.RunUntil([this] { return manager()._GoalReached || manager()._Defeated; }, 60);
      ASSERT_TRUE(manager()._GoalReached) << "the hinted program wins";
    }
  }
  EXPECT_TRUE(manager()._GoalReached);
}

}  // namespace
