// The hint on the real sequences scene, as a child meets it: two runs that do not win bring
// the light bulb; each tap shows the hand's gesture, and a child who copies the gesture with
// the finger (the pointer driver, from the hand's start to its end) wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
      // Along the hand's own way, a few finger moves per leg.
      const engine::Vector3 start = Sequences::CentreOf(*from);
      std::vector<engine::Vector3> path{to};
      if (hint.kind == Sequences::Hint::Kind::add)
        path = Sequences::HintButton::CarryPath(*from, to);
      pointer->PressWorld(start);
      engine::Vector3 at = start;
      for (const engine::Vector3& point : path) {
        for (int i = 1; i <= 5; ++i) pointer->MoveWorld(at + (point - at) * (i / 5.0f));
        at = point;
      }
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
