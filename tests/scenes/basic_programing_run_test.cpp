// The figure's run, the victory and what comes after it.
#include "engine/core/log.h"
#include "game/core/level_catalog.h"
#include "tests/scenes/basic_programing_fixture.h"

namespace basic_scene_test {
namespace {

// The first level of stage 0 whose third socket can take a wrong piece from a later one.
std::pair<int, std::size_t> LevelWithWrongThirdPiece() {
  // Takes the lowest level that offers a swap, so the test adapts to the shipped levels rather
  // than naming one.
  for (int level = 0; level < LevelCatalog::LevelCount(0, 0); ++level) {
    const auto read = ReadLevel(0, level);
    const auto& p = read.level.pieces;
    // Index 2 is the third socket's piece, and the search starts after it so that the first two
    // pieces stay right. With kinds A, B, A, A, B the result is j = 4. A level of three or fewer
    // pieces never enters the loop.
    for (std::size_t j = 3; j < p.size(); ++j)
      if (p[j].kind != p[2].kind) return {level, j};
  }
  // Level -1 means no level qualifies; the caller's ASSERT_GE stops the test before opening it.
  return {-1, 0};
}

TEST_F(BasicProgramingScene, AWrongThirdPieceMovesThreeTimesThenResetsAndSavesNothing) {
  const auto [level, other] = LevelWithWrongThirdPiece();
  ASSERT_GE(level, 0);
  Open(0, level);
  // Has to be set up before the pieces go in: the last placement starts the run, and an action
  // sounding earlier with its normal clip could end before it is counted.
  CountSound(&AudioManager::executeAction);
  engine::Transform& figure = *game()._Player.get();
  const engine::Vector3 start = figure.position();
  engine::log::LogCapture log;
  int restarts = 0;
  EventManager::current()->RestartGame.Subscribe([&] { ++restarts; });

  // Exchanges two pieces and leaves the rest in place. With other = 4, socket 2 gets piece 4 and
  // socket 4 gets piece 2. Every socket must still be filled, because the run starts only on a
  // full board.
  for (std::size_t i = 0; i < game()._sockets.size(); ++i)
    PlaceFromPanel(i == 2 ? other : i == other ? 2 : i, i);
  ASSERT_TRUE(game().running());
  // Where the figure was in the last frame before the reset: on its way onto socket 2.
  engine::Vector3 last = figure.position();
  // The position is read before each step, so when the restart arrives `last` still holds where
  // the figure stood one frame earlier, not the start it was sent back to. The limit of 30 is on
  // the world's clock, which includes the time spent placing pieces.
  while (restarts == 0 && world.clock().time < 30) {
    last = figure.position();
    world.Step();
  }
  // Gives the reset time to finish, and would also let a second, unwanted restart show up in the
  // count.
  world.RunFor(2);

  EXPECT_EQ(restarts, 1);
  // Two right moves and the wrong one each play the action sound; the log lines below split the
  // same three into 2 and 1.
  EXPECT_EQ(SoundsPlayed(), 3);
  EXPECT_EQ(log.Count("bieeen"), 2u);
  EXPECT_EQ(log.Count("BUUUUGGGG"), 1u);
  EXPECT_LT((last - at(socket(2))).Length(), 0.2f);  // it moved onto it
  EXPECT_EQ(figure.position(), start);
  EXPECT_FALSE(game().running());
  for (std::size_t i = 0; i < game()._sockets.size(); ++i) {
    EXPECT_FALSE(socket(i).Setted);
    EXPECT_TRUE(socket(i).GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(button(i).shown());
    EXPECT_FALSE(piece(i).gameObject().activeSelf());
    EXPECT_FALSE(piece(i).sequenceRunning);
  }
  EXPECT_EQ(Progress(0, level), 0);
  EXPECT_FALSE(endCanvas()._endLevelVictoryPanel->activeSelf());

  // The board is playable again.
  PlaceAllRight();
  EXPECT_TRUE(world.RunUntil([&] { return VictoryTextShown(); }, 20));
  EXPECT_EQ(Progress(0, level), 1);
}

TEST_F(BasicProgramingScene, ProgressIsSavedWhenTheGoalAnimationStartsBeforeThePanelFadesIn) {
  Open(1, 0);  // laboratory start and goal
  auto& ads = AttachFakeAds();
  // Both start at -1, a value neither a saved progress nor an alpha takes, so the wait below can
  // tell that the goal event has fired.
  int progressAtGoal = -1;
  float panelAlphaAtGoal = -1;
  // Samples the state inside the event itself. Reading it after RunUntil returns would be too late
  // to prove that the save came before the fade.
  EventManager::current()->GoalReach.Subscribe([&] {
    progressAtGoal = Progress(1, 0);
    panelAlphaAtGoal = endCanvas()._endLevelVictoryPanel->GetComponent<engine::Image>()->color.a;
  });
  PlaceAllRight();
  ASSERT_TRUE(world.RunUntil([&] { return progressAtGoal >= 0; }, 20));
  EXPECT_EQ(progressAtGoal, 1);
  EXPECT_FALSE(VictoryTextShown());
  EXPECT_TRUE(endCanvas()._endLevelVictoryPanel->activeSelf());
  EXPECT_EQ(ads.calls.back(), "DestroyBanner");
  // The two waits bracket the fade: the victory text is still hidden 0.75 s after the goal and
  // visible by about 0.85 s.
  world.RunFor(0.75);
  EXPECT_FALSE(VictoryTextShown());
  world.RunFor(0.1);
  EXPECT_TRUE(VictoryTextShown());
  EXPECT_TRUE(endCanvas().currentVictory->activeInHierarchy());
  EXPECT_NEAR(endCanvas()._endLevelVictoryPanel->GetComponent<engine::Image>()->color.a, 0.95f,
              1e-4);
  EXPECT_LE(panelAlphaAtGoal, 0.01f);
  const std::string& key = endCanvas().victoryKey();
  EXPECT_EQ(key.rfind("victoria", 0), 0u);
  // "victoria" has 8 letters, so the rest of the key is its number: "victoria3" gives 3. The
  // prefix check above does not stop the test, and stoi throws if no digits follow.
  const int n = std::stoi(key.substr(8));
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 9);
}

TEST_F(BasicProgramingScene, NextAfterAWinLoadsTheNextLevel) {
  Open(2, 3);
  PlaceAllRight();
  ASSERT_TRUE(world.RunUntil([&] { return VictoryTextShown(); }, 20));
  endCanvas().NextLevel();
  // The press acts after a short delay, so the scene is checked only once 0.3 s have passed.
  world.RunFor(0.3);
  EXPECT_EQ(world.activeScene().buildIndex(), 4);
  EXPECT_EQ(DataManager::current()->GetCurrentLevel(), 4);
  world.Step();
  ASSERT_NE(GameManager::current(), nullptr);
  EXPECT_NE(GameManager::current()->levelObject(), nullptr);
}

TEST_F(BasicProgramingScene, NextAfterTheLastLevelOfAStageOpensTheMap) {
  // Levels count from 0, so a stage of 10 levels ends at index 9.
  const int last = LevelCatalog::LevelCount(0, 3) - 1;
  Open(3, last);
  PlaceAllRight();
  ASSERT_TRUE(world.RunUntil([&] { return VictoryTextShown(); }, 30));
  engine::log::LogCapture log;
  endCanvas().NextLevel();
  world.RunFor(0.3);
  EXPECT_TRUE(log.Contains("Last Level in peana"));
  EXPECT_EQ(world.activeScene().buildIndex(), 2);
}

TEST_F(BasicProgramingScene, DoubleTapOnNextLoadsOnceAndAsksForOneInterstitial) {
  Open(0, 1);
  auto& ads = AttachFakeAds();
  PlaceAllRight();
  ASSERT_TRUE(world.RunUntil([&] { return VictoryTextShown(); }, 20));
  int loads = 0;
  const auto interstitials = [&] {
    return std::count(ads.calls.begin(), ads.calls.end(), "ShowInterstitialAd");
  };
  engine::GameObject* next = engine::GameObject::Find("ButtonNext");
  ASSERT_NE(next, nullptr);
  driver.TapAt(*next);
  driver.TapAt(*next);  // one frame later, well within 0.2 s
  // The request goes out with the first tap, before the delayed load, and the second tap adds
  // none.
  EXPECT_EQ(interstitials(), 1);
  const int levelBefore = DataManager::current()->GetCurrentLevel();
  // Thirty single steps outlast the delay, so a second load queued by the other tap would be
  // counted too.
  for (int frame = 0; frame < 30; ++frame) {
    // A load destroys the manager, and the new one may take the old one's address: the
    // handle tells the old one is gone where comparing pointers could not.
    const engine::Handle<GameManager> before(GameManager::current());
    ASSERT_TRUE(before.alive());
    world.Step();
    if (!before.alive()) ++loads;
  }
  EXPECT_EQ(loads, 1);
  // Two accepted taps could also advance the level twice, which the load count alone might not
  // reveal.
  EXPECT_EQ(DataManager::current()->GetCurrentLevel(), levelBefore + 1);
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(BasicProgramingScene, AgainAfterAWinHidesTheVictoryAndKeepsTheLevelSolved) {
  Open(4, 0);
  PlaceAllRight();
  ASSERT_TRUE(world.RunUntil([&] { return VictoryTextShown(); }, 20));
  endCanvas().TryAgain();
  endCanvas().TryAgain();  // ignored: the first press is still pending
  world.RunFor(0.3);
  EXPECT_FALSE(endCanvas()._endLevelVictoryPanel->activeSelf());
  EXPECT_FALSE(VictoryTextShown());
  // Playing again clears the board but not the saved result.
  EXPECT_EQ(Progress(4, 0), 1);
  for (std::size_t i = 0; i < game()._sockets.size(); ++i) {
    EXPECT_FALSE(socket(i).Setted);
    EXPECT_TRUE(button(i).shown());
  }
  EXPECT_EQ(game()._Player->position(), world.FindObjectOfType<Player>()->StartPosition);
}

}  // namespace
}  // namespace basic_scene_test
