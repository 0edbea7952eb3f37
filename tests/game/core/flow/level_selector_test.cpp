// The level selector: one button per level file, the lock rule, opening a level, and the
// locked-level popup with its rewarded unlock.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "tests/game/core/flow/flow_fixture.h"

namespace flow_test {
namespace {

using LevelSelectorTest = FlowFixture;
using HomeButtonTest = FlowFixture;

// Returns positions counted from 0, in rising order, so a test can compare the whole lock pattern
// at once.
std::vector<int> OpenLevels(const std::vector<LevelButton*>& buttons) {
  std::vector<int> open;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (!buttons[i]->lockedLevel) open.push_back(static_cast<int>(i));
  return open;
}

TEST_F(LevelSelectorTest, FreshStoreShowsOneButtonPerLevelFileWithOnlyTheFirstOpen) {
  StoreWhere(2, 0);
  Open(3);
  const auto all = buttons();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kLoopsLevels[0]));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->_Text->text, std::to_string(i + 1));
    ASSERT_NE(all[i]->_image->sprite, nullptr);
    // The name is the picture path of category 2 with the file ending added, so this also shows
    // that the colour follows the category.
    EXPECT_EQ(all[i]->_image->sprite->name(), "Images/cuadrado_azul.svg");
  }
  EXPECT_EQ(OpenLevels(all), std::vector<int>{0});
  EXPECT_FALSE(all[0]->_bloqueo->activeSelf()) << "an open button is left as designed";
  EXPECT_EQ(all[0]->_image->color, engine::Color::white());
  EXPECT_TRUE(all[1]->_bloqueo->activeSelf());
  // 0.39215687 is 100 / 255: a locked button keeps its white tint and only its opacity drops.
  EXPECT_EQ(all[1]->_image->color, (engine::Color{1, 1, 1, 0.39215687f}));
}

TEST_F(LevelSelectorTest, SolvedLevelsAndOnlyThoseShowTheirStar) {
  StoreWhere(2, 2);
  // Level 2 follows the solved level 1, so it is open without being solved and tells the two marks
  // apart.
  Solve({0, 1, 4});
  Open(3);
  std::vector<int> starred;
  const auto all = buttons();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->solvedMark->activeSelf()) starred.push_back(static_cast<int>(i));
  EXPECT_EQ(starred, (std::vector<int>{0, 1, 4}));
  EXPECT_FALSE(all[2]->lockedLevel) << "the level after a solved one is open, not starred";
}

TEST_F(LevelSelectorTest, ShowsTheStageBackgroundTheCategoryTitleAndDropsTheBanner) {
  // A banner has to be showing first, or the checks below could not tell that the selector removed
  // it.
  Vantora::AdsManager::Instance()->ShowBanner(false);
  StoreWhere(2, 6);
  Open(3);
  auto* selector = Find<LevelSelectorManager>();
  EXPECT_EQ(selector->Background->sprite, selector->rana_Background);
  EXPECT_EQ(selector->title->text, "Loops");
  EXPECT_EQ(Vantora::AdsManager::Instance()->m_currentBanner, Vantora::BannerType::NONE);
  EXPECT_EQ(ads->calls.back(), "DestroyBanner");
}

TEST_F(LevelSelectorTest, AStageWithoutLevelFilesShowsAnEmptySelector) {
  // No folder was written for category 3. The title must still appear, as it depends on the
  // category and not on the levels.
  StoreWhere(3, 0);
  Open(3);
  EXPECT_TRUE(buttons().empty());
  EXPECT_EQ(Find<LevelSelectorManager>()->title->text, "Functions");
}

// Level 0 is open in every case; any other level n needs n - 1 solved. With only level 3 solved
// the open ones are 0 and 4, so level 3 itself stays locked because level 2 is unsolved.
TEST_F(LevelSelectorTest, ALevelOpensExactlyWhenTheOneBeforeItIsSolved) {
  struct Case {
    std::vector<int> solved;
    std::vector<int> open;
  } cases[] = {
      {{0}, {0, 1}},  // solving level 1 opens level 2 only
      {{3}, {0, 4}},  // a solved level further on opens nothing before it
      {{0, 1, 2}, {0, 1, 2, 3}},
      {{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    // Wipes the stored category and stage along with the progress, so StoreWhere must come after
    // it.
    engine::PlayerPrefs::DeleteAll();
    StoreWhere(2, 3);
    for (int level : c.solved) Solve({level});
    Open(3);
    EXPECT_EQ(OpenLevels(buttons()), c.open);
    world.LoadSceneNow(1);
  }
}

TEST_F(LevelSelectorTest, TappingAnOpenLevelStoresItAndOpensTheGameSceneOfTheCategory) {
  struct Case {
    int category, scene;
  } cases[] = {{0, 4}, {2, 5}};
  for (const auto& c : cases) {
    StoreWhere(c.category, 0);
    // Opens level 1, so the tap below lands on an unlocked button other than the first.
    Solve({0});
    Open(3);
    // The click of the first case is still sounding in the second, so only the difference counts.
    const int before = clicks();
    Tap(buttons()[1]->_image->gameObject());
    EXPECT_EQ(scene(), c.scene) << "category " << c.category;
    // The stored level counts from 0: the button showing 2 stores 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(clicks(), before + 1);
    world.RunFor(0.5);  // past the double-tap interval before the next case taps
  }
}

TEST_F(LevelSelectorTest, TappingALockedLevelOffersTheUnlockSilently) {
  StoreWhere(2, 0);
  Open(3);
  Tap(buttons()[3]->_image->gameObject());
  EXPECT_EQ(scene(), 3);
  EXPECT_EQ(clicks(), 0);
  EXPECT_TRUE(popup().gameObject().activeSelf());
  // The chosen level is held by the popup alone. CurrentLevel stays untouched until the unlock
  // succeeds.
  EXPECT_EQ(popup().cachedLevelNumber, 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 0);
}

// The locked-level popup, by default on the button showing 5 (index 4) while index 3 is
// unsolved.
class LockedGamePopupTest : public FlowFixture {
 protected:
  // The level must exist and be locked, since a tap on an open one would leave the selector and
  // show no popup.
  void OpenPopupOn(int category, int stage, int level) {
    StoreWhere(category, stage);
    Open(3);
    Tap(buttons()[static_cast<std::size_t>(level)]->_image->gameObject());
    ASSERT_TRUE(popup().gameObject().activeSelf());
  }
  void OpenPopupOnFifthButton() { OpenPopupOn(2, 3, 4); }
  LoadingButtonBehavior& play() { return *popup().m_PlayButton; }
  // True only when all three signs of the loading state hold together: no input accepted, spinner
  // shown, button dimmed.
  bool loading() {
    return !play().m_buttonCG->interactable && play().m_loadingGO->activeSelf() &&
           play().m_buttonCG->alpha == LoadingButtonBehavior::kLoadingAlpha;
  }
};

TEST_F(LockedGamePopupTest, RewardStoresTheLevelBeforeTheChosenOneAndOpensTheChosenLevel) {
  OpenPopupOnFifthButton();
  EXPECT_FALSE(loading()) << "an ad is ready, so the play button is enabled";
  // Has to exist before the tap, because the reward is paid and logged while the tap is handled.
  engine::log::LogCapture log;
  Tap(playButton());
  EXPECT_TRUE(log.Contains("Rewarded earned!"));
  EXPECT_EQ(scene(), 5);
  // The reward marks index 3 as solved, which is exactly what the lock rule needs to open index 4.
  EXPECT_EQ(dm().GetLevelProgress(2, 3, 3), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 4);
  EXPECT_EQ(clicks(), 1);

  // Back in the selector the chosen level stays open; the one before it does not open
  // anything behind it.
  Open(3);
  const auto open = OpenLevels(buttons());
  // Index 3 counts as solved but stays locked, since index 2 is not. Index 5 stays locked because
  // index 4 was opened, not solved.
  EXPECT_EQ(open, (std::vector<int>{0, 4}));
}

TEST_F(LockedGamePopupTest, RewardInTheBasicProgrammingCategoryOpensItsOwnScene) {
  OpenPopupOn(0, 0, 1);
  ASSERT_EQ(popup().cachedLevelNumber, 1);
  Tap(playButton());
  EXPECT_EQ(scene(), 4);
  EXPECT_EQ(dm().GetLevelProgress(0, 0, 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 1);
}

TEST_F(LockedGamePopupTest, WithoutALoadedAdThePlayButtonWaitsUntilOneIsLoaded) {
  // Set before the popup opens, because that is when the popup decides whether the play button
  // starts in its loading state.
  ads->rewardedReady = false;
  OpenPopupOnFifthButton();
  EXPECT_TRUE(loading());
  Tap(playButton());
  EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "ShowRewarded"), 0)
      << "a button in its loading state does nothing";
  EXPECT_EQ(scene(), 3);

  // The popup reacts to the loaded event itself, so the button is ready without another frame.
  ads->MakeRewardedAvailable();
  EXPECT_FALSE(loading());
  Tap(playButton());
  EXPECT_EQ(scene(), 5);
}

TEST_F(LockedGamePopupTest, AnAdClosedBeforeItsEndStoresNothingAndWaitsForTheNextAd) {
  // The ad is shown and closed but pays nothing. It is used up all the same, so the button must go
  // back to waiting.
  ads->payRewards = false;
  OpenPopupOnFifthButton();
  Tap(playButton());
  EXPECT_EQ(scene(), 3);
  EXPECT_TRUE(loading());
  EXPECT_EQ(dm().GetLevelProgress(2, 3, 3), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 0);

  ads->payRewards = true;
  ads->MakeRewardedAvailable();
  EXPECT_FALSE(loading());
  Tap(playButton());
  EXPECT_EQ(scene(), 5);
}

TEST_F(LockedGamePopupTest, AClosedPopupIgnoresTheAdEvents) {
  OpenPopupOnFifthButton();
  Tap(*Named("Canvas/LockedGamePopup/Close"));
  ASSERT_FALSE(popup().gameObject().activeSelf());
  // The events are static and outlive the scene. A closed popup has to leave both lists, or it
  // would still answer a reward earned later.
  EXPECT_TRUE(Vantora::AdsManager::OnRewardEarned.empty());
  EXPECT_TRUE(Vantora::AdsManager::OnRewardedLoaded.empty());
  Vantora::AdsManager::OnRewardEarned.Raise();
  world.Step();
  EXPECT_EQ(scene(), 3);
  EXPECT_EQ(dm().GetLevelProgress(2, 3, 3), 0);

  // Opened again on another level, it answers for that one.
  Tap(buttons()[6]->_image->gameObject());
  EXPECT_EQ(popup().cachedLevelNumber, 6);
  // Exactly one listener shows that opening the popup again subscribed it once; a second entry
  // would handle one reward twice.
  EXPECT_EQ(Vantora::AdsManager::OnRewardEarned.size(), 1u);
}

TEST_F(HomeButtonTest, StopsEveryTweenAndOpensItsScene) {
  StoreWhere(2, 0);
  Open(3);
  // A tween tied to no object of the scene would outlive the switch if nothing stopped it.
  int steps = 0;
  // Ten seconds is far longer than the frames run here, so the tween can only end by being
  // stopped.
  auto tween = engine::tween::VirtualFloat(0, 1, 10, [&](float) { ++steps; });
  world.Step();
  ASSERT_TRUE(tween.IsActive());
  Tap(*Named("Canvas/Home"));
  EXPECT_FALSE(tween.IsActive());
  // Taken after the tap, so steps made while the tap was handled do not count against the five
  // frames that follow.
  const int stepsAtSwitch = steps;
  world.RunFrames(5);
  EXPECT_EQ(steps, stepsAtSwitch);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(scene(), 2);
}

}  // namespace
}  // namespace flow_test
