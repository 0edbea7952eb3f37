/*
 * Checks the panels that close a level by raising hub events and moving time forward to chosen
 * moments. Load prepares a level, a goal or a player death opens the matching panel, and the tests
 * then look at fades, texts, camera and buttons just before and just after each change is due.
 * Loading again must reset whatever was open, so several tests load more than once in the same
 * world. The button tests tap through the pointer driver and count the events that come back
 * through the hub.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "tests/game/sequences/end_level_fixture.h"

namespace sequences_test {
namespace {

using Sequences::EndLevelButton;
using Sequences::EndLevelCanvas;

// Collects the texts of numbered keys: prefix victoria with count 9 reads victoria1 to victoria9.
// The tests check membership in this set, so they do not depend on which text was picked.
std::set<std::string> EnglishTexts(const char* prefix, int count) {
  std::set<std::string> out;
  for (int i = 1; i <= count; ++i)
    out.insert(DataManager::current()->Text(prefix + std::to_string(i)));
  return out;
}

TEST_F(EndLevelTest, VictoryPlaysTheCelebrationFadesInThenShowsAnimationAndCheeringText) {
  Load();
  GameObject* animation = end->currentVictory.get();
  ASSERT_NE(animation, nullptr);
  GameObject* text = &end->victoryText->gameObject();

  hub->RaiseGoalReach();
  EXPECT_EQ(audio->soundsAudioSource->playingOneShots(), 1);
  EXPECT_TRUE(end->GoalReach);
  EXPECT_TRUE(victoryPanel->activeSelf());
  EXPECT_FALSE(defeatPanel->activeSelf());
  EXPECT_FALSE(animation->activeSelf());
  EXPECT_FALSE(text->activeSelf());
  EXPECT_TRUE(EnglishTexts("victoria", 9).count(end->victoryText->text)) << end->victoryText->text;
  EXPECT_EQ(end->victoryText->text.find("victoria"), std::string::npos);  // a text, not its key

  // Still inside the fade: the panel is partly opaque and its text is held back.
  RunFor(0.3);
  EXPECT_GT(Alpha(victoryPanel), 0.5f);
  EXPECT_LT(Alpha(victoryPanel), 0.95f);
  EXPECT_FLOAT_EQ(Alpha(Tint(victoryPanel)), 0);  // the tint waits 0.4 s
  EXPECT_FALSE(text->activeSelf());

  // At 0.42 s the fade is over, and the animation and text appear with it.
  RunFor(0.12);
  EXPECT_FLOAT_EQ(Alpha(victoryPanel), EndLevelCanvas::kBackdropAlpha);
  EXPECT_TRUE(animation->activeSelf());
  EXPECT_TRUE(text->activeSelf());

  // At 0.82 s the tint, which started later, has reached its final alpha as well.
  RunFor(0.4);
  EXPECT_FLOAT_EQ(Alpha(Tint(victoryPanel)), EndLevelCanvas::kTintAlpha);
}

TEST_F(EndLevelTest, ButtonsRiseIntoViewFromOneAndAHalfSecondsAndStandInPlaceAt2_3) {
  // The resting heights are read before loading and opening, which move the buttons down out of
  // place.
  const float placedNext = WorldY(next);
  const float placedAgain = WorldY(againVictory);
  Load();
  hub->RaiseGoalReach();
  world.Step();
  EXPECT_NEAR(WorldY(next), placedNext - EndLevelButton::kDrop, 1e-4);
  // About 1.47 s after the goal, just short of the 1.5 s at which the rise begins, so the buttons
  // must not have moved yet.
  RunFor(1.45);
  EXPECT_NEAR(WorldY(next), placedNext - EndLevelButton::kDrop, 1e-4);
  // Near 1.87 s the button is on its way: more than one unit above its start and still below its
  // place.
  RunFor(0.4);
  EXPECT_GT(WorldY(next), placedNext - EndLevelButton::kDrop + 1);
  EXPECT_LT(WorldY(next), placedNext);
  RunFor(0.5);
  EXPECT_NEAR(WorldY(next), placedNext, 1e-4);
  EXPECT_NEAR(WorldY(againVictory), placedAgain, 1e-4);

  // The next opening starts them afresh from below.
  Load();
  hub->RaiseGoalReach();
  world.Step();
  EXPECT_NEAR(WorldY(againVictory), placedAgain - EndLevelButton::kDrop, 1e-4);
}

TEST_F(EndLevelTest, DefeatShakesTheCameraVerticallyWithoutSoundAndConsoles) {
  Load();
  const Vector3 rest = camera->transform().position();
  hub->RaisePlayerDeath();
  EXPECT_EQ(audio->soundsAudioSource->playingOneShots(), 0);
  EXPECT_TRUE(defeatPanel->activeSelf());
  EXPECT_TRUE(EnglishTexts("derrota", 4).count(end->defeatText->text)) << end->defeatText->text;

  float furthest = 0;
  // The height is sampled on each frame and the largest distance kept, since a shake passes
  // through the rest position and a single reading could miss it. 22 frames at 60 per second make
  // 0.37 s.
  for (int frame = 0; frame < 22; ++frame) {  // 0.37 s
    world.Step();
    const Vector3 p = camera->transform().position();
    EXPECT_FLOAT_EQ(p.x, rest.x);
    furthest = std::max(furthest, std::abs(p.y - rest.y));
  }
  EXPECT_GT(furthest, 0.1f);
  // The small margin allows for float rounding at the 0.3 limit.
  EXPECT_LE(furthest, 0.3f + 1e-4f);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(camera->transform().position().y, rest.y);
  EXPECT_TRUE(end->currentDefeat->activeSelf());
  EXPECT_TRUE(end->defeatText->gameObject().activeSelf());
  EXPECT_EQ(audio->soundsAudioSource->playingOneShots(), 0);
}

// The first result wins: a death raised after the goal opens no panel and does not shake the
// camera.
TEST_F(EndLevelTest, ADefeatAfterAVictoryInTheSameRunShowsNothing) {
  Load();
  const Vector3 rest = camera->transform().position();
  hub->RaiseGoalReach();
  hub->RaisePlayerDeath();
  RunFor(0.2);
  EXPECT_FALSE(defeatPanel->activeSelf());
  EXPECT_TRUE(victoryPanel->activeSelf());
  EXPECT_FLOAT_EQ(camera->transform().position().y, rest.y);

  // The next load clears the victory: a defeat shows again.
  Load();
  hub->RaisePlayerDeath();
  EXPECT_TRUE(defeatPanel->activeSelf());
}

TEST_F(EndLevelTest, AReloadHidesPanelsAndTextsWhateverWasShown) {
  struct Case {
    const char* name;
    // A pointer to a fixture method lets one loop run both outcomes through the same checks.
    void (EndLevelTest::*show)();
    double after;  // seconds: mid-fade, or fully shown
  };
  const Case cases[] = {
      {"victory shown", &EndLevelTest::Victory, 1.0},
      {"victory mid-fade", &EndLevelTest::Victory, 0.2},
      {"defeat shown", &EndLevelTest::Defeat, 1.0},
      {"defeat mid-fade", &EndLevelTest::Defeat, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    (this->*c.show)();
    // At 0.2 s the panel is still fading and its text not yet shown; at 1.0 s both are in place.
    // The reload has to cope with either state.
    RunFor(c.after);
    Load();
    RunFor(0.5);  // a fade cut short must not bring its text back
    EXPECT_FALSE(victoryPanel->activeSelf());
    EXPECT_FALSE(defeatPanel->activeSelf());
    EXPECT_FALSE(end->victoryText->gameObject().activeSelf());
    EXPECT_FALSE(end->defeatText->gameObject().activeSelf());
    EXPECT_FALSE(end->GoalReach);
  }
}

TEST_F(EndLevelTest, ThreeLoadsLeaveOneAnimationOfEachKindJustAboveTheTint) {
  Load();
  Load();
  Load();
  world.Step();  // destruction happens at the end of the frame
  ASSERT_EQ(Instances(victoryPanel, "test_victory").size(), 1u);
  ASSERT_EQ(Instances(defeatPanel, "test_defeat").size(), 1u);
  // Child 0 is the tint, so index 1 places the animation directly over it and beneath the children
  // that follow.
  EXPECT_EQ(victoryPanel->transform().GetChild(1)->gameObject().name(), "test_victory");
  EXPECT_EQ(defeatPanel->transform().GetChild(1)->gameObject().name(), "test_defeat");
  EXPECT_EQ(end->currentVictory.get(), Instances(victoryPanel, "test_victory")[0]);
  EXPECT_FALSE(end->currentVictory->activeSelf());
}

TEST_F(EndLevelTest, ALevelWithoutOrWithAnUnknownAnimationStillOpensWithItsText) {
  engine::log::LogCapture log;
  Load();
  // An empty name for victory and an unknown one for defeat. The load before it created both
  // animations, so this also proves that the old ones are removed when nothing replaces them.
  Load("", "lava_storm");
  world.Step();
  EXPECT_TRUE(Instances(victoryPanel, "test_victory").empty());
  EXPECT_TRUE(Instances(defeatPanel, "test_defeat").empty());
  EXPECT_TRUE(log.Contains("'lava_storm'")) << ::testing::PrintToString(log.lines());
  hub->RaisePlayerDeath();
  RunFor(0.5);
  EXPECT_TRUE(end->defeatText->gameObject().activeSelf());
  EXPECT_FALSE(end->currentDefeat);
}

TEST_F(EndLevelTest, QuickSecondPressesAreIgnoredUntilTheEventIsRaised) {
  struct Case {
    const char* name;
    // Pointers to data members name the buttons without reading them, so they are resolved on the
    // running fixture at the tap.
    GameObject* EndLevelTest::*first;
    GameObject* EndLevelTest::*second;
    int nextLevels, restarts;
  };
  const Case cases[] = {
      {"next twice", &EndLevelTest::next, &EndLevelTest::next, 1, 0},
      {"next then try again", &EndLevelTest::next, &EndLevelTest::againVictory, 1, 0},
      {"try again then next", &EndLevelTest::againVictory, &EndLevelTest::next, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int nextLevels = 0, restarts = 0;
    // The connections end with each pass of the loop, so later events do not reach counters that
    // no longer exist.
    engine::ScopedConnection a(hub->GoToNextLevel,
                               hub->GoToNextLevel.Subscribe([&] { ++nextLevels; }));
    engine::ScopedConnection b(hub->RestartLevel, hub->RestartLevel.Subscribe([&] { ++restarts; }));
    // Drops the requests recorded by the previous case, so the count of one below belongs to this
    // case.
    fakeAds->calls.clear();
    Load();
    hub->RaiseGoalReach();
    RunFor(2.4);  // the buttons are in place
    driver.TapAt(*(this->*c.first));
    driver.TapAt(*(this->*c.second));
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_EQ(nextLevels + restarts, 0);  // the event waits 0.2 s
    RunFor(0.2);
    EXPECT_EQ(nextLevels, c.nextLevels);
    EXPECT_EQ(restarts, c.restarts);
    // The guard against second presses is lifted once the event has been raised.
    EXPECT_FALSE(end->clicked);
    // Waiting longer shows that the second press was dropped and not merely delayed.
    RunFor(0.5);
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_EQ(nextLevels + restarts, 1);
  }
}

TEST_F(EndLevelTest, TryAgainOnTheDefeatPanelRestartsTheLevelEvenWithoutAnAdNetwork) {
  // Without a backend the restart must still arrive, so the event cannot depend on an ad being
  // shown.
  ads->AttachBackend(nullptr);
  int restarts = 0;
  engine::ScopedConnection c(hub->RestartLevel, hub->RestartLevel.Subscribe([&] { ++restarts; }));
  Load();
  hub->RaisePlayerDeath();
  RunFor(2.4);
  driver.TapAt(*againDefeat);
  // Slightly longer than the 0.2 s between a press and its event.
  RunFor(0.25);
  EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace sequences_test
