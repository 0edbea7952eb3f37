// The light bulb of the basic-programming board: two wrong tracks bring it, and following its
// hand piece by piece (the pointer driver carries the button it starts on to the socket it
// ends on) fills the path and wins.
#include "game/basic_coding/hint_button.h"
#include "tests/scenes/basic_programing_fixture.h"

namespace basic_scene_test {
namespace {

class BasicProgramingHint : public BasicProgramingScene {
 protected:
  HintButton& hint() { return *engine::GameObject::Find("Canvas")->GetComponent<HintButton>(); }
  bool BulbShown() {
    engine::GameObject* bulb = world.FindByPath("Canvas/HintButton", true);
    return bulb && bulb->activeInHierarchy();
  }
  // Fills the path with the pieces of sockets a and b exchanged, and waits for the reset.
  void WrongTrack(std::size_t a, std::size_t b) {
    for (std::size_t i = 0; i < game()._sockets.size(); ++i)
      PlaceFromPanel(i == a ? b : i == b ? a : i, i);
    world.RunUntil([&] { return !game().running(); }, 30);
    world.RunFor(1);
  }
};

TEST_F(BasicProgramingHint, TwoWrongTracksBringTheBulbAndItsHandFillsThePathToTheGoal) {
  Open(0, 3);
  std::size_t a = 0, b = 0;
  for (std::size_t i = 0; i < game()._sockets.size() && a == b; ++i)
    for (std::size_t j = i + 1; j < game()._sockets.size(); ++j)
      if (socket(i).CorrectTrackType() != socket(j).CorrectTrackType()) {
        a = i;
        b = j;
        break;
      }
  ASSERT_NE(a, b) << "the level has two kinds of piece";
  EXPECT_FALSE(BulbShown());
  WrongTrack(a, b);
  EXPECT_FALSE(BulbShown()) << "one wrong track is not enough";
  WrongTrack(a, b);
  ASSERT_TRUE(BulbShown());

  for (std::size_t placed = 0; placed < game()._sockets.size(); ++placed) {
    driver.TapAt(*world.FindByPath("Canvas/HintButton"));
    world.RunFor(0.5);
    engine::GameObject* hand = world.FindByPath("Canvas/Hand", true);
    ASSERT_TRUE(hand && hand->activeInHierarchy()) << "the hand shows the move";
    ButtonAction* button = nullptr;
    Socket* target = nullptr;
    ASSERT_TRUE(hint().NextMove(button, target));
    EXPECT_EQ(target, &socket(placed)) << "the first empty socket";
    EXPECT_EQ(button->track()->_TrackType, target->CorrectTrackType());
    driver.DragBetween(button->gameObject(), target->gameObject());
    EXPECT_TRUE(target->Setted);
  }
  EXPECT_TRUE(world.RunUntil([&] { return VictoryTextShown(); }, 30));
  EXPECT_FALSE(BulbShown());
}

}  // namespace
}  // namespace basic_scene_test
