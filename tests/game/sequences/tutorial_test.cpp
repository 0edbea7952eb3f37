#include "game/sequences/tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/sequences/editor_fixture.h"

namespace sequences_test {
namespace {

using Sequences::CentreOf;
using Sequences::Tutorial;

// The editor's screen with the tutorial hand on top; the hand's references are the fixture's
// palette, main program area and function body.
class TutorialTest : public EditorTest {
 protected:
  void AddTutorial() {
    GameObject* holder = GameObject::CreateUI("Tutorial", &canvas->transform());
    holder->rectTransform()->Stretch();
    hand = GameObject::CreateUI("Hand", &holder->transform());
    hand->rectTransform()->sizeDelta = {150, 150};
    hand->AddComponent<engine::Image>()->raycastTarget = false;
    hand->SetActive(false);
    tutorial = holder->AddComponent<Tutorial>();
    tutorial->_hand = hand;
    tutorial->_directionsArea = right;
    tutorial->_sequenceArea = mainArea;
    tutorial->_loopButton = loopButton;
    tutorial->_functionArea = functionArea;
    tutorial->_functionButton = functionButton;
    world.Step();
  }
  // A load of `level` in `category` as the tutorial hears it.
  void LoadAs(int category, int level) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, category);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    Sequences::EventManager::current()->RaiseLoadLevel();
    loadedAt = world.clock().time;
  }

  bool Shown() const { return hand->activeInHierarchy(); }
  Vector3 At() const { return hand->transform().position(); }
  float Scale() const { return hand->transform().localScale().x; }
  // Runs until `seconds` after the last load.
  void RunUntil(double seconds) { world.RunFor(seconds - (world.clock().time - loadedAt)); }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 0.02f);
    EXPECT_NEAR(a.y, b.y, 0.02f);
  }

  GameObject* hand = nullptr;
  Tutorial* tutorial = nullptr;
  double loadedAt = 0;
};

TEST_F(TutorialTest, IntroPressesDragsAndReleasesTwiceFromTheCategorysStartThenHides) {
  struct Case {
    int category;
    std::vector<GameObject*> stops;  // where the hand stands, in order, in one pass
    double pass;
  };
  Build();
  AddTutorial();
  const Case cases[] = {
      {1, {right, mainArea}, 2.7},
      {2, {loopButton, mainArea}, 2.7},
      {3, {right, functionArea, functionButton, mainArea}, 4.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    LoadAs(c.category, 0);
    RunUntil(0.75);
    EXPECT_FALSE(Shown());
    for (int pass = 0; pass < 2; ++pass) {
      const double begin = Tutorial::kStartDelay + pass * c.pass;
      RunUntil(begin + 0.3);  // pressing on the start
      ASSERT_TRUE(Shown());
      ExpectNear(At(), CentreOf(*c.stops[0]));
      EXPECT_LT(Scale(), 1);
      if (c.category == 3) {
        RunUntil(begin + 2.1 - 0.02);  // the end of the drag into the function body
        ExpectNear(At(), CentreOf(*functionArea));
        RunUntil(begin + 2.1 + 0.3);  // then on the function button, pressing
        ExpectNear(At(), CentreOf(*functionButton));
      }
      RunUntil(begin + c.pass - 0.3);  // releasing over the program
      ExpectNear(At(), CentreOf(*mainArea));
      EXPECT_LT(Scale(), 1);
      RunUntil(begin + c.pass - 0.01);
      EXPECT_NEAR(Scale(), 1, 0.01f);
    }
    RunUntil(Tutorial::kStartDelay + 2 * c.pass + 0.05);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 1);
  }
}

TEST_F(TutorialTest, LaterLevelsNeverShowTheHand) {
  Build();
  AddTutorial();
  for (int category : {1, 2, 3}) {
    SCOPED_TRACE(category);
    LoadAs(category, 1);
    for (int i = 0; i < 22; ++i) {
      world.RunFor(0.5);
      ASSERT_FALSE(Shown());
    }
  }
}

TEST_F(TutorialTest, ReloadingLevelZeroRestartsTheIntro) {
  Build();
  AddTutorial();
  LoadAs(1, 0);
  RunUntil(2.0);  // mid-drag
  LoadAs(1, 0);
  RunUntil(0.5);
  EXPECT_FALSE(Shown());
  RunUntil(1.1);
  EXPECT_TRUE(Shown());
  ExpectNear(At(), CentreOf(*right));
}

TEST_F(TutorialTest, DroppingALoopInTheLoopsCategoryCutsTheIntroAndTapsItsCountTwice) {
  Build();  // category 2, level 0
  AddTutorial();
  manager->LoadLevel();
  world.RunFor(1.2);
  ASSERT_TRUE(Shown());
  DragTo(loopButton, EndOf(mainArea));
  Sequences::SliceLoop* loop = LastLoop(mainArea);
  ASSERT_NE(loop, nullptr);
  world.Step();
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(loop->loopCountText);
  // The count, not the loop's body, where a tap does nothing.
  const Vector3 count = CentreOf(*loop->loopCountText->gameObject().parent());
  float left = 0, down = 0, smallest = 1, farthest = 0;
  for (int frame = 0; frame < 235; ++frame) {  // the two taps last 4 s
    ASSERT_TRUE(Shown()) << frame;
    left = std::min(left, At().x - count.x);
    down = std::min(down, At().y - count.y);
    farthest = std::max(farthest, std::hypot(At().x - count.x, At().y - count.y));
    smallest = std::min(smallest, Scale());
    world.Step();
  }
  EXPECT_LT(left, -0.2f);  // 40 interface units down and left, 0.4 world units here
  EXPECT_LT(down, -0.2f);
  EXPECT_LT(farthest, 0.6f);
  EXPECT_LT(smallest, 0.9f);
  world.RunFor(0.1);
  EXPECT_FALSE(Shown());
  world.RunFor(6);  // the intro does not come back
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialTest, NoHintForActionPiecesOrOutsideTheLoopsFirstLevel) {
  Build();  // category 2, level 0
  AddTutorial();
  DragTo(right, EndOf(mainArea));
  world.RunFor(3);
  EXPECT_FALSE(Shown());

  for (auto [category, level] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 0}}) {
    SCOPED_TRACE(category * 10 + level);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, category);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    DragTo(loopButton, EndOf(mainArea));
    ASSERT_NE(LastLoop(mainArea), nullptr);
    world.RunFor(1);
    EXPECT_FALSE(Shown());
  }
}

}  // namespace
}  // namespace sequences_test
