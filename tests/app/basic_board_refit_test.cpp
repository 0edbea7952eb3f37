// The coding-basics board fitted again in the middle of a level: a window resized shows what
// a level opened at the new size shows, with nothing placed lost, and a banner's strip of the
// screen is left free while the banner is up.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/data_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"
#include "tests/support/fake_ads_system.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Pixels, y downwards.
Rect OnScreen(Vector2 min, Vector2 max, float z) {
  const engine::Camera& camera = *engine::Camera::main();
  const Vector3 a = camera.WorldToScreenPoint({min.x, min.y, z});
  const Vector3 b = camera.WorldToScreenPoint({max.x, max.y, z});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}
Rect OnScreen(const engine::GameObject& o) {
  if (const engine::RectTransform* rt = o.rectTransform()) {
    const Rect w = rt->WorldRect();
    return OnScreen({w.x, w.y}, {w.x + w.width, w.y + w.height}, rt->position().z);
  }
  const Rect w = o.GetComponent<engine::SpriteRenderer>()->bounds();
  return OnScreen(w.min(), w.max(), o.transform().position().z);
}

struct Fit {
  float orthographicSize;
  Vector2 camera, panelSize, panelAnchor, backgroundScale;
};

class BasicBoardRefit : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }
  void Open(int stage, int level) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    ASSERT_TRUE(world.LoadSceneNow(4));
    world.RunFrames(3);
  }
  static Fit Now() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* panel =
        engine::GameObject::Find("SlicesActionPanel")->rectTransform();
    const engine::Transform& background = engine::GameObject::Find("Background")->transform();
    return {camera->orthographicSize, camera->transform().position().xy(), panel->sizeDelta,
            panel->anchorMin, background.localScale().xy()};
  }
  // The ad back-end becomes a fake that fills a banner `height` (of the screen's height) tall
  // at the top or the bottom, and the game wants a banner now.
  Vantora::FakeAdsSystem& WantBanner(float height, bool atTop = false) {
    Vantora::AdsManager* ads = Vantora::AdsManager::Instance();
    auto* fake = ads->gameObject().AddComponent<Vantora::FakeAdsSystem>();
    ads->AttachBackend(fake);
    fake->bannerHeight = height;
    fake->bannerAtTop = atTop;
    ads->ShowBanner(false);
    return *fake;
  }
  void TearDown() override {
    if (Vantora::AdsManager* ads = Vantora::AdsManager::Instance()) ads->AttachBackend(nullptr);
    HeadlessAppTest::TearDown();
  }
};

TEST_F(BasicBoardRefit, AResizedWindowShowsTheLevelAsIfItHadOpenedAtThatSize) {
  struct Case {
    Vector2 from, to;
  };
  // Wide to 4:3 (the panel moves from the right edge to the bottom) and back.
  for (const Case& c : {Case{{1280, 720}, {1024, 768}}, Case{{1024, 768}, {2340, 1080}}}) {
    SCOPED_TRACE(testing::Message()
                 << c.from.x << "x" << c.from.y << " to " << c.to.x << "x" << c.to.y);
    display->Resize(static_cast<int>(c.from.x), static_cast<int>(c.from.y));
    Open(0, 7);
    BasicCoding::GameManager* game = BasicCoding::GameManager::current();
    ASSERT_NE(game, nullptr);
    BasicCoding::Socket* first = game->_sockets.front().get();
    pointer->DragBetween(*engine::GameObject::Find("ButtonTrack0"), first->gameObject());
    ASSERT_TRUE(first->Setted);
    const Fit before = Now();

    display->Resize(static_cast<int>(c.to.x), static_cast<int>(c.to.y));
    world.RunFrames(2);
    const Fit resized = Now();
    EXPECT_NE(resized.orthographicSize, before.orthographicSize);
    EXPECT_TRUE(BasicCoding::GameManager::current()->_sockets.front()->Setted);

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

// What a child uses: the panel's buttons, the sockets, home and the hint bulb.
std::vector<const engine::GameObject*> Targets() {
  std::vector<const engine::GameObject*> out;
  for (const char* name : {"HomeButton", "HintButton", "LevelCategory", "LevelTitleBackground"})
    if (const engine::GameObject* o = engine::GameObject::Find(name)) out.push_back(o);
  for (const auto& socket : BasicCoding::GameManager::current()->_sockets)
    out.push_back(&socket->gameObject());
  for (int i = 0;; ++i) {
    const engine::GameObject* o = engine::GameObject::Find("ButtonTrack" + std::to_string(i));
    if (!o) break;
    out.push_back(o);
  }
  return out;
}

TEST_F(BasicBoardRefit, NothingStandsOnTheBannersStripWhileItIsUpAndTheRoomComesBackAfter) {
  struct Case {
    Vector2 screen;
    bool atTop;
  };
  // 4:3 puts the panel along the bottom, 16:9 at the right; the tallest and a widest board.
  for (const Case& c : {Case{{1024, 768}, false}, Case{{1280, 720}, false}, Case{{1024, 768}, true},
                        Case{{2340, 1080}, true}})
    for (const int level : {4, 7}) {
      SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y
                                      << (c.atTop ? " top" : " bottom") << ", level " << level);
      display->Resize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
      Open(0, level);
      const Fit without = Now();
      ASSERT_NE(Vantora::AdsManager::Instance(), nullptr);
      WantBanner(0.12f, c.atTop);
      world.RunFrames(2);
      const float free0 = c.atTop ? 0.12f * c.screen.y : 0;
      const float free1 = c.atTop ? c.screen.y : 0.88f * c.screen.y;
      const std::vector<const engine::GameObject*> targets = Targets();
      ASSERT_GE(targets.size(), 10u);
      for (const engine::GameObject* o : targets) {
        const Rect r = OnScreen(*o);
        EXPECT_GE(r.y, free0 - 0.5f) << o->name();
        EXPECT_LE(r.y + r.height, free1 + 0.5f) << o->name();
      }

      Vantora::AdsManager::Instance()->DestroyBanner();
      world.RunFrames(2);
      const Fit after = Now();
      EXPECT_FLOAT_EQ(after.orthographicSize, without.orthographicSize);
      EXPECT_TRUE(after.panelSize == without.panelSize);
      Vantora::AdsManager::Instance()->AttachBackend(nullptr);  // the next level opens bannerless
    }
}

TEST_F(BasicBoardRefit, APieceBeingCarriedLandsOnTheBoardItWasPickedUpOver) {
  display->Resize(1024, 768);
  Open(0, 7);
  const Fit before = Now();
  BasicCoding::GameManager* game = BasicCoding::GameManager::current();
  const engine::GameObject& socket = game->_sockets.front()->gameObject();
  const Vector2 target = pointer->ScreenOf(socket);
  pointer->Press(pointer->ScreenOf(*engine::GameObject::Find("ButtonTrack0")));
  pointer->Move(target + Vector2{-40, 0});
  // The banner is wanted while the finger is down: nothing moves until it lifts.
  WantBanner(0.12f);
  world.RunFrames(3);
  EXPECT_FLOAT_EQ(Now().orthographicSize, before.orthographicSize);
  pointer->Move(target);
  pointer->Release(target);
  EXPECT_TRUE(game->_sockets.front()->Setted);
  world.RunFrames(2);
  EXPECT_NE(Now().orthographicSize, before.orthographicSize);
}

TEST_F(BasicBoardRefit, TheVictoryChoicesRiseOnScreenThoughTheBannerGoesAtTheGoal) {
  display->Resize(1024, 768);
  Open(0, 0);
  Vantora::FakeAdsSystem& fake = WantBanner(0.12f);
  world.RunFrames(2);
  BasicCoding::GameManager* game = BasicCoding::GameManager::current();
  for (std::size_t i = 0; i < game->_sockets.size(); ++i)
    pointer->DragBetween(*engine::GameObject::Find("ButtonTrack" + std::to_string(i)),
                         game->_sockets[i]->gameObject());
  world.RunFrames(60 * 12);
  ASSERT_FALSE(fake.ShouldShowBanner());  // the goal took the banner away
  for (const char* name : {"ButtonAgain", "ButtonNext"}) {
    const engine::GameObject* button = engine::GameObject::Find(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->activeInHierarchy()) << name;
    const Rect r = OnScreen(*button);
    EXPECT_GE(r.y, 0) << name;
    EXPECT_LE(r.y + r.height, 768.5f) << name;
  }
}

TEST_F(BasicBoardRefit, TheBoardStaysPutWhileTheNetworkReloadsTheBanner) {
  display->Resize(1024, 768);
  Open(0, 7);
  Vantora::FakeAdsSystem& fake = WantBanner(0.12f);
  world.RunFrames(2);
  const Fit with = Now();
  // Between ad phases the network drops the banner for a few seconds and loads it again; the
  // game still wants it, so its strip stays free and nothing moves.
  fake.DestroyBanner();
  world.RunFrames(3);
  EXPECT_FLOAT_EQ(Now().orthographicSize, with.orthographicSize);
  EXPECT_TRUE(Now().panelSize == with.panelSize);
}

}  // namespace
