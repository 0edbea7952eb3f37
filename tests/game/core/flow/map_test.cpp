// The menu and the map: choosing a category, the stage panels and their counters, tapping the
// centred and the side panels.
#include "engine/core/log.h"
#include "tests/game/core/flow/flow_fixture.h"

namespace flow_test {
namespace {

using MenuManagerTest = FlowFixture;
using MapTest = FlowFixture;

std::string TextOf(const engine::Handle<engine::Text>& label) {
  return label->text;
}

TEST_F(MenuManagerTest, LabelsShowTheCategoryNamesAndTheNumberedLevelWord) {
  Open(1);
  auto* menu = Find<MenuManager>();
  EXPECT_EQ(TextOf(menu->Level1), "Level 1");
  EXPECT_EQ(TextOf(menu->Level4), "Level 4");
  EXPECT_EQ(TextOf(menu->ProgramacionBasica), "Basic coding");
  EXPECT_EQ(TextOf(menu->Secuencias), "Sequences");
  EXPECT_EQ(TextOf(menu->Bucles), "Loops");
  EXPECT_EQ(TextOf(menu->Funciones), "Functions");
}

TEST_F(MenuManagerTest, ChoosingACategoryStoresItResetsTheStageAndOpensTheMap) {
  // Starts from another category and a later stage, so the 2 and the 0 checked below must have
  // been written by the tap.
  StoreWhere(1, 5);
  Open(1);
  Tap(*Named("Canvas/BuclesButton"));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(scene(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentCategory"), 2);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentTematica", -1), 0);
  EXPECT_EQ(view()->currentPage(), 0) << "the map opens on the first stage";
}

TEST_F(MapTest, PlacesTheCategoryMapBehindEverythingAndTitlesIt) {
  StoreWhere(2, 0);
  Open(2);
  auto* map = Find<MapManager>();
  ASSERT_NE(map->map(), nullptr);
  EXPECT_EQ(map->map()->name(), "Category2");
  // The first sibling is drawn first, so the title stays visible in front of the map although the
  // map is added later.
  EXPECT_EQ(map->map()->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(map->map()->parent(), &map->MainCanvas->gameObject());
  EXPECT_EQ(TextOf(map->title), "Loops");
}

TEST_F(MapTest, FreshStoreOpensOnTheFirstStageAndEveryPanelShowsOneOfItsLevels) {
  Open(2);  // category 0 by the fresh store; its map shows the stage counters of category 0
  EXPECT_EQ(Find<MapManager>()->map()->name(), "Category0");
  EXPECT_EQ(view()->currentPage(), 0);
  // No level is solved, so the counter shows 0 + 1 of the three files. Stage 1 has no files, and
  // the cap turns its 1 into 0.
  EXPECT_EQ(panel(0)->GetComponent<Peana>()->progress->text, "1/3");
  EXPECT_EQ(panel(1)->GetComponent<Peana>()->progress->text, "0/0")
      << "a stage without levels counts nothing";

  world.LoadSceneNow(1);
  StoreWhere(2, 0);
  Open(2);
  for (int stage = 0; stage < 8; ++stage) {
    auto* peana = panel(stage)->GetComponent<Peana>();
    EXPECT_TRUE(peana->progress->gameObject().activeSelf());
    EXPECT_EQ(peana->progress->text, "1/" + std::to_string(kLoopsLevels[stage])) << stage;
  }
}

// The counter shows the smaller of solved + 1 and the stage size. With eight levels, three solved
// give 4/8 and seven give 8/8; all eight would give 9 and are capped at 8.
TEST_F(MapTest, PanelCounterIsSolvedLevelsPlusOneCappedAtTheStageSize) {
  struct Case {
    std::vector<int> solved;
    const char* shown;
  } cases[] = {
      {{}, "1/8"},
      {{0, 1, 5}, "4/8"},  // solved levels need not follow each other
      {{0, 1, 2, 3, 4, 5, 6}, "8/8"},
      {{0, 1, 2, 3, 4, 5, 6, 7}, "8/8"},
  };
  for (const auto& c : cases) {
    // Progress left by the previous case would add to this one, and the wipe also removes the
    // stored place, which is why StoreWhere follows.
    engine::PlayerPrefs::DeleteAll();
    StoreWhere(2, 3);
    for (int level : c.solved) Solve({level});
    Open(2);
    EXPECT_EQ(panel(3)->GetComponent<Peana>()->progress->text, c.shown);
    world.LoadSceneNow(1);
  }
}

TEST_F(MapTest, OpensCentredOnTheStoredStage) {
  StoreWhere(2, 5);
  Open(2);
  EXPECT_EQ(view()->currentPage(), 5);
}

// The first tap makes the panel current without storing anything; only a tap on the current panel
// stores the stage and opens the selector. Both taps click.
TEST_F(MapTest, SidePanelTapOnlyScrollsAndASecondTapOpensTheLevelSelector) {
  StoreWhere(2, 0);
  Open(2);
  Tap(*panel(1));
  EXPECT_EQ(view()->currentPage(), 1) << "the side panel is current at once";
  // Gives a wrongly started scene switch time to show before the checks below.
  world.RunFor(0.5);
  EXPECT_EQ(scene(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentTematica"), 0) << "nothing stored yet";
  EXPECT_EQ(clicks(), 1);

  Tap(*panel(1));
  EXPECT_EQ(scene(), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentTematica"), 1);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(MapTest, SecondTapRightAfterTheFirstOpensEvenWhileTheViewStillMoves) {
  StoreWhere(2, 2);
  Open(2);
  Tap(*panel(1));
  // Makes sure the second tap falls within the scroll; if the view had already settled, this would
  // repeat the previous test.
  ASSERT_TRUE(view()->moving());
  Tap(*panel(1));
  EXPECT_EQ(scene(), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentTematica"), 1);
}

TEST_F(MapTest, ReturningFromTheLevelSelectorCentresTheMapOnThatStage) {
  StoreWhere(2, 0);
  Open(2);
  // Panel 2 is not a neighbour of panel 0, so the map has to be moved one stage at a time to bring
  // it within reach of a tap.
  Tap(*panel(1));
  world.RunFor(0.5);
  Tap(*panel(2));
  world.RunFor(0.5);
  Tap(*panel(2));
  ASSERT_EQ(scene(), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentTematica"), 2);
  world.RunFor(0.5);  // a tap on the new screen, not the rest of a double tap
  Tap(*Named("Canvas/Home"));
  ASSERT_EQ(scene(), 2);
  // Lets the rebuilt map start and centre itself before its page is read.
  world.Step();
  EXPECT_EQ(view()->currentPage(), 2);
}

}  // namespace
}  // namespace flow_test

// Without a progress store (a scene opened on its own, a tool), the screens still work and say
// which texts they could not find.
TEST(FlowWithoutProgressStore, MenuShowsMissingKeyTextsAndStillOpensTheMap) {
  // A plain world without the fixture, so no DataManager exists and text lookups have nothing to
  // search.
  engine::World world;
  int mapsBuilt = 0;
  world.RegisterScene(2, "Map", [&] { ++mapsBuilt; });
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<MenuManager>();
  auto label = [](const char* name) {
    return engine::GameObject::CreateUI(name, nullptr)->AddComponent<engine::Text>();
  };
  // Only two of the eight labels are set, so the menu also has to cope with empty handles.
  menu->Level2 = label("Level2");
  menu->Bucles = label("Bucles");
  world.Step();
  // The notice takes the place of the word alone; the level number is still added after it.
  EXPECT_EQ(menu->Level2->text, "nivel Key Not Found 2");
  EXPECT_EQ(menu->Bucles->text, "bucles Key Not Found");
  // Calls the method by name with its argument as text, and returns true if the call was made. The
  // scene opens in the step that follows.
  EXPECT_TRUE(menu->CallOperation("LoadMapScene", "2"));
  world.Step();
  EXPECT_EQ(mapsBuilt, 1);
}
