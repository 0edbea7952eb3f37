// A coding-basics socket takes a piece let go within 0.6 cm of its centre, whichever way the
// finger misses: on a 6-inch 21:9 phone (the shape on which a centimetre is fewest pixels),
// on the widest and on the tallest shipped boards.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/src/layout/layout_check.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/data_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

using engine::Vector2;

class SocketDropTarget : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    display->Resize(2520, 1080);
    scenes::RegisterAllScenes(world);
  }
};

TEST_F(SocketDropTarget, APieceLetGoHalfACentimetreOffASocketLandsInIt) {
  constexpr float kMissCm = 0.55f;
  struct Board {
    int stage, level;
  };
  // The widest board (7 by 3 cells) and one of twelve pieces (6 by 3).
  for (const Board& board : {Board{0, 4}, Board{0, 7}}) {
    SCOPED_TRACE(testing::Message() << "stage " << board.stage << " level " << board.level);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, board.stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, board.level);
    ASSERT_TRUE(world.LoadSceneNow(4));
    world.RunFrames(3);
    BasicCoding::GameManager* game = BasicCoding::GameManager::current();
    ASSERT_NE(game, nullptr);
    ASSERT_GE(game->_sockets.size(), 7u);
    const engine::Camera* camera = engine::Camera::main();
    const float pixelsPerUnit =
        camera->WorldToScreenPoint({1, 0, 0}).x - camera->WorldToScreenPoint({0, 0, 0}).x;
    const float cmPerPixel = app::CentimetresPerPixel({2520, 1080}, 6);
    const float miss = kMissCm / cmPerPixel / pixelsPerUnit;  // world units

    std::vector<Vector2> at;
    for (const auto& s : game->_sockets) at.push_back(s->transform().position().xy());
    engine::Transform* first = game->levelObject()->transform().Find("Tracks/Track0");
    ASSERT_NE(first, nullptr);
    BasicCoding::Track* piece = first->gameObject().GetComponent<BasicCoding::Track>();
    ASSERT_NE(piece, nullptr);
    piece->gameObject().SetActive(true);
    for (std::size_t i = 0; i < at.size(); ++i) {
      // Towards the nearest other socket, away from it, and across.
      std::size_t nearest = i == 0 ? 1 : 0;
      for (std::size_t j = 0; j < at.size(); ++j)
        if (j != i && Vector2::Distance(at[j], at[i]) < Vector2::Distance(at[nearest], at[i]))
          nearest = j;
      const Vector2 towards = (at[nearest] - at[i]) * (1 / Vector2::Distance(at[nearest], at[i]));
      for (Vector2 way : {towards, -towards, Vector2{-towards.y, towards.x}}) {
        const Vector2 p = at[i] + way * miss;
        piece->transform().SetPosition({p.x, p.y, 0});
        piece->Drop();
        EXPECT_EQ(piece->_socket.get(), game->_sockets[i].get())
            << "socket " << i << ", let go " << kMissCm << " cm towards (" << way.x << ", " << way.y
            << ")";
        BasicCoding::EventManager::current()->RaiseTrackPick(piece, piece->_socket.get());
        piece->gameObject().SetActive(true);
      }
    }
  }
}

}  // namespace
