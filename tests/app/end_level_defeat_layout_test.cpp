// The defeat panel's one button stands under the stage's character, never over it: the
// child must see who fell while reaching for "again".
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/data_manager.h"
#include "game/sequences/event_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Searches depth first, testing the transform itself before its children, so with duplicate names
// the first one met in child order wins; null means no match in the whole subtree.
Transform* FindDeep(Transform* t, const std::string& name) {
  if (t->gameObject().name() == name) return t;
  for (int i = 0; i < t->childCount(); ++i)
    if (Transform* found = FindDeep(t->GetChild(i), name)) return found;
  return nullptr;
}

class EndLevelDefeatLayout : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }
};

TEST_F(EndLevelDefeatLayout, TheAgainButtonLeavesTheCharacterUncovered) {
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    // The choice of level goes through the prefs, so all three are written before the scene loads.
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 1);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 0);
    ASSERT_TRUE(world.LoadSceneNow(5));
    world.RunFrames(3);
    // Raising the event directly brings up the defeat panel without playing a losing program.
    Sequences::EventManager::current()->RaisePlayerDeath();
    world.RunFor(3);  // the panel, its animation and its button are up
    GameObject* panel = world.FindByPath("Canvas/EndLevel/DefeatPanel");
    ASSERT_NE(panel, nullptr);
    Transform* button = panel->transform().Find("Again");
    Transform* character = FindDeep(&panel->transform(), "Character");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(character, nullptr);
    const engine::Rect b = button->gameObject().rectTransform()->WorldRect();
    const engine::Rect c = character->gameObject().rectTransform()->WorldRect();
    // World y grows upward, so y is a rect's bottom edge and y + height its top. A button at y 100
    // with height 80 tops out at 180 and passes if the character starts at 180 or higher; touching
    // edges are fine.
    EXPECT_LE(b.y + b.height, c.y)
        << "button top " << b.y + b.height << ", character bottom " << c.y;
  }
}

}  // namespace
