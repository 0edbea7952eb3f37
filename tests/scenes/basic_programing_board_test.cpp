// The board of the game scene: where released pieces land, moving and swapping pieces, the
// loose piece of a tap, and the board freezing once the figure runs.
#include "tests/scenes/basic_programing_fixture.h"

namespace basic_scene_test {
namespace {

using engine::Vector3;

TEST_F(BasicProgramingScene, PieceReleasedJustInsideTheReachLandsAndAtTheReachReturns) {
  Open(0, 0);  // a straight row of three sockets
  const Vector3 s1 = at(socket(1));
  ReleaseAt(0, s1 + Vector3{0, 0.79f, 0});
  EXPECT_TRUE(socket(1).Setted);
  EXPECT_EQ(socket(1).track(), &piece(0));
  EXPECT_FALSE(button(0).shown());
  EXPECT_EQ(piece(0).transform().position().y, s1.y);  // moved onto the socket

  ReleaseAt(1, s1 + Vector3{0, -0.8f, 0});
  EXPECT_FALSE(piece(1).gameObject().activeSelf());  // back into its button
  EXPECT_TRUE(button(1).shown());
  EXPECT_EQ(socket(1).track(), &piece(0));
}

TEST_F(BasicProgramingScene, WithTwoSocketsInReachTheNearestWinsWhicheverComesFirst) {
  Open(0, 0);
  // Bring socket 1 within reach of socket 0's place; socket 1 comes later in the scene.
  socket(1).transform().SetPosition(at(socket(0)) + Vector3{0.5f, 0, 0});
  ReleaseAt(0, at(socket(0)) + Vector3{0.1f, 0, 0});
  EXPECT_TRUE(socket(0).Setted);
  EXPECT_FALSE(socket(1).Setted);
  ReleaseAt(1, at(socket(0)) + Vector3{0.4f, 0, 0});
  EXPECT_TRUE(socket(1).Setted);
  EXPECT_EQ(socket(0).track(), &piece(0));
}

TEST_F(BasicProgramingScene, MovingAPlacedPieceEmptiesTheFirstSocketAndFillsTheSecond) {
  Open(0, 0);
  PlaceFromPanel(0, 0);
  ASSERT_TRUE(socket(0).Setted);
  auto* marker0 = socket(0).GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(piece(0).backGround->activeSelf());  // no backdrop in a socket

  driver.DragBetween(piece(0).gameObject(), socket(2).gameObject());
  EXPECT_FALSE(socket(0).Setted);
  EXPECT_EQ(socket(0).track(), nullptr);
  EXPECT_TRUE(marker0->enabled());
  EXPECT_TRUE(socket(2).Setted);
  EXPECT_EQ(piece(0)._socket.get(), &socket(2));
  EXPECT_FALSE(button(0).shown());
}

TEST_F(BasicProgramingScene, DroppingOnAnOccupiedSocketSendsTheOldPieceBackWithTwoPutDownSounds) {
  Open(0, 0);
  CountSound(&AudioManager::dejarPieza);
  PlaceFromPanel(0, 1);
  const int before = SoundsPlayed();
  PlaceFromPanel(1, 1);
  EXPECT_EQ(SoundsPlayed() - before, 2);
  EXPECT_EQ(socket(1).track(), &piece(1));
  EXPECT_FALSE(piece(0).gameObject().activeSelf());
  EXPECT_TRUE(button(0).shown());
  EXPECT_FALSE(button(1).shown());
  EXPECT_FALSE(game().running());
}

TEST_F(BasicProgramingScene, ATapOnAPanelButtonLeavesALoosePieceThatCanBeDraggedLater) {
  Open(0, 0);
  const Vector3 spot{-3, -3.5f, 0};
  driver.TapWorld(spot);  // nothing there: nothing happens
  driver.TapAt(button(2).gameObject());
  Track& loose = piece(2);
  EXPECT_TRUE(loose.gameObject().activeSelf());
  EXPECT_EQ(loose._socket.get(), nullptr);
  EXPECT_TRUE(loose.backGround->activeSelf());
  EXPECT_EQ(loose.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Interactable");
  EXPECT_FALSE(button(2).shown());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(socket(i).Setted);

  driver.DragBetween(loose.gameObject(), socket(0).gameObject());
  EXPECT_EQ(socket(0).track(), &loose);
  EXPECT_EQ(loose.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

TEST_F(BasicProgramingScene, FillingTheLastSocketStartsTheRunAndFreezesTheBoard) {
  Open(0, 0);
  PlaceFromPanel(0, 0);
  PlaceFromPanel(1, 1);
  EXPECT_FALSE(game().running());
  PlaceFromPanel(2, 2);
  EXPECT_TRUE(game().running());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(piece(i).sequenceRunning);
    EXPECT_FALSE(socket(i).GetComponent<engine::SpriteRenderer>()->enabled());  // markers hidden
  }
  // A drag of a placed piece does nothing now.
  const Vector3 before = piece(1).transform().position();
  driver.DragWorld(before, before + Vector3{0, -3, 0});
  EXPECT_EQ(piece(1).transform().position(), before);
  EXPECT_TRUE(socket(1).Setted);
  EXPECT_EQ(socket(1).track(), &piece(1));
}

}  // namespace
}  // namespace basic_scene_test
