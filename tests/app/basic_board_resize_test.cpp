// A window resized in the middle of a coding-basics level: the panel, the board and the
// background come out as they would on a level opened at the new size, and nothing placed is
// lost.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/data_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

using engine::Vector2;

// The values a refit may change, gathered so that a resized level and a freshly opened one can be
// compared.
struct Fit {
  float orthographicSize;
  Vector2 camera, panelSize, panelAnchor, backgroundScale;
};

class BasicBoardResize : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }
  // The level is chosen through the saved preferences, so they are set before the scene is loaded.
  void Open(int stage, int level) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    // A failed ASSERT leaves only this helper, not the test that called it; the test therefore
    // checks the game manager itself after the first Open.
    ASSERT_TRUE(world.LoadSceneNow(4));
    world.RunFrames(3);
  }
  // Finds the objects anew on each call, because Open loads the scene again between two readings.
  // The panel and the background must exist by these names.
  static Fit Now() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* panel =
        engine::GameObject::Find("SlicesActionPanel")->rectTransform();
    const engine::Transform& background = engine::GameObject::Find("Background")->transform();
    return {camera->orthographicSize, camera->transform().position().xy(), panel->sizeDelta,
            panel->anchorMin, background.localScale().xy()};
  }
};

TEST_F(BasicBoardResize, AResizedWindowShowsTheLevelAsIfItHadOpenedAtThatSize) {
  struct Case {
    Vector2 from, to;
  };
  // Wide to 4:3 (the panel moves from the right edge to the bottom) and back.
  for (const Case& c : {Case{{1280, 720}, {1024, 768}}, Case{{1024, 768}, {2340, 1080}}}) {
    SCOPED_TRACE(testing::Message()
                 << c.from.x << "x" << c.from.y << " to " << c.to.x << "x" << c.to.y);
    // The size is set before Open, so the level is first laid out for the starting shape.
    display->Resize(static_cast<int>(c.from.x), static_cast<int>(c.from.y));
    Open(0, 7);
    BasicCoding::GameManager* game = BasicCoding::GameManager::current();
    ASSERT_NE(game, nullptr);
    BasicCoding::Socket* first = game->_sockets.front().get();
    // One piece is placed before the resize, to see afterwards that the refit kept it.
    pointer->DragBetween(*engine::GameObject::Find("ButtonTrack0"), first->gameObject());
    ASSERT_TRUE(first->Setted);
    const Fit before = Now();

    display->Resize(static_cast<int>(c.to.x), static_cast<int>(c.to.y));
    world.RunFrames(2);
    const Fit resized = Now();
    // Shows that the resize had an effect; without this, a start that already matched the new size
    // would pass unnoticed.
    EXPECT_NE(resized.orthographicSize, before.orthographicSize);
    EXPECT_TRUE(BasicCoding::GameManager::current()->_sockets.front()->Setted);

    // Opened again with the window already at the new size, which gives the expected values.
    Open(0, 7);
    const Fit opened = Now();
    EXPECT_FLOAT_EQ(resized.orthographicSize, opened.orthographicSize);
    EXPECT_FLOAT_EQ(resized.camera.x, opened.camera.x);
    EXPECT_FLOAT_EQ(resized.camera.y, opened.camera.y);
    EXPECT_TRUE(resized.panelAnchor == opened.panelAnchor);
    EXPECT_TRUE(resized.panelSize == opened.panelSize)
        << resized.panelSize.x << "x" << resized.panelSize.y << " against " << opened.panelSize.x
        << "x" << opened.panelSize.y;
    EXPECT_FLOAT_EQ(resized.backgroundScale.x, opened.backgroundScale.x);
  }
}

}  // namespace
