// GO on programs built through the editor: the action list, the executing pieces, the end of
// a run, victory, and the level's settings on load.
#include "engine/core/log.h"
#include "game/sequences/action_run.h"
#include "tests/game/sequences/editor_fixture.h"

namespace sequences_test {
namespace {

using Sequences::ActionType;
using Sequences::EventManager;

// Adds two views of a program: Expanded reads the step list without starting a run, and Trace
// shows the steps a run really raised. Trace stays empty unless Record was called.
class RunTest : public EditorTest {
 protected:
  // Letters of the action events raised, in order.
  std::string Trace() const { return trace_; }
  // Call it after Build, which creates the hub, and before GO, because the first step is raised
  // during the tap itself. The end of a run is noted as a dot, so "RUJUJG." means six steps and
  // then LastAction.
  void Record() {
    auto* hub = EventManager::current();
    // The inner lambda copies c, since the parameter is gone by the time an event fires.
    auto note = [this](char c) { return [this, c] { trace_ += c; }; };
    for (const auto action : Sequences::kAllActions)
      Sequences::ActionEvent(*hub, action)->Subscribe(note(Sequences::ActionLetter(action)));
    hub->LastAction.Subscribe(note('.'));
  }
  std::string Expanded() {
    std::string out;
    for (auto* piece : manager->ActionsInChildren(mainArea))
      out += piece ? Sequences::ActionLetter(piece->_actionType) : '?';
    return out;
  }
  std::string trace_;
};

// The two program texts to place and the letters the expanded list must spell.
struct ExpansionCase {
  const char* main;
  const char* function;
  const char* steps;
};

class ExpansionTest : public RunTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ExpansionTest, GoExpandsLoopsAndFunctionCallsIntoTheActionList) {
  Build();
  Place(GetParam().main, GetParam().function);
  EXPECT_EQ(Expanded(), GetParam().steps);
}

// The last case shows calls inside and outside a loop: the body 2{L} R expands to LLR, F yields it
// once and 1{F} once more, giving LLRLLR.
INSTANTIATE_TEST_SUITE_P(Programs, ExpansionTest,
                         ::testing::Values(ExpansionCase{"R 3{U J} F D", "S L", "RUJUJUJSLD"},
                                           ExpansionCase{"2{F}", "U", "UU"},
                                           ExpansionCase{"F", "3{D}", "DDD"},
                                           ExpansionCase{"F 1{F}", "2{L} R", "LLRLLR"}));

TEST_F(RunTest, EachStepRunsAfterThePreviousOneEndedAndItsPiecePulses) {
  using Sequences::Player;
  Build();
  Place("R 2{U J} F", "G");
  Record();
  Tap(&go->gameObject());
  EXPECT_EQ(Trace(), "R");
  auto* first =
      mainArea->transform().GetChild(0)->gameObject().GetComponent<Sequences::PiecePulse>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->running());
  // Goes 0.05 s past the end of the first move, enough for the second step to start but not to
  // finish.
  world.RunFor(Player::kDelay + Player::kMoveSeconds + 0.05);
  EXPECT_EQ(Trace(), "RU");
  // U, J, U, J and the grab of the function body: 0.75 + 0.95 + 0.75 + 0.95 + 0.95 s.
  world.RunFor(4.4);
  // The five steps last 4.35 s and begin about 0.75 s after the tap, so the last ends near 5.10 s.
  // The clock now stands at 5.20 s, leaving 0.1 s for LastAction to arrive.
  EXPECT_EQ(Trace(), "RUJUJG.");
  // The run ended without a result: the level reloads and the program stays.
  world.RunFor(1.5);
  EXPECT_EQ(MainText(), "R 2{U J} F");
  EXPECT_TRUE(GoEnabled());
}

TEST_F(RunTest, ACountChangedAfterTheDropIsTheCountTheRunUses) {
  Build();
  Place("1{R}");
  // The loop was dropped with count 1, and three taps make it 4.
  for (int i = 0; i < 3; ++i) Tap(CountButton(LastLoop(mainArea)));
  EXPECT_EQ(Expanded(), "RRRR");
}

class EmptyRunTest : public RunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EmptyRunTest, AProgramThatExpandsToNoStepEndsTheRunAtOnceAndTheEditorComesBack) {
  const std::string program = GetParam();
  Build();
  Place(program);
  Record();
  Tap(&go->gameObject());
  // The end is raised within the tap, with no frame in between, and GO stays disabled until the
  // reload.
  EXPECT_EQ(Trace(), ".");
  EXPECT_FALSE(go->interactable);
  world.RunFor(1.5);
  EXPECT_TRUE(GoEnabled()) << "the level reloaded";
  EXPECT_EQ(MainText(), program);
  // Appending a piece proves that the editor accepts input again, beyond the buttons merely
  // looking enabled.
  Tap(up);
  EXPECT_EQ(MainText(), program + " U");
}

INSTANTIATE_TEST_SUITE_P(EmptyLoopOrEmptyFunction, EmptyRunTest, ::testing::Values("1{}", "F"));

TEST_F(RunTest, AVictoryDiscardsEveryPieceAndStopsTheRun) {
  Build();
  Place("R R 2{U} F", "L");
  Record();
  Tap(&go->gameObject());
  // The goal is reached while the first R is still under way, with the other steps waiting.
  EventManager::current()->RaiseGoalReach();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::LevelKey(2, 0, 0)), 1);
  world.RunFor(3);
  EXPECT_EQ(Trace(), "R") << "the step under way ends, nothing more runs, no LastAction";
  EXPECT_EQ(MainText(), "");
  EXPECT_EQ(FunctionText(), "");
  // The argument includes inactive objects, so pieces that were merely hidden would be counted
  // too.
  EXPECT_EQ(canvas->GetComponentsInChildren<Sequences::Slice>(true).size(), 0u);
}

TEST_F(RunTest, TheLoadedLevelSetsThePaletteAndTheTitle) {
  Build();
  // The title is the level index plus one: index 0 shows 1, and index 1 shows 2 further down.
  EXPECT_EQ(manager->levelHeader->_LevelTitle->text, "1");
  EXPECT_EQ(manager->levelHeader->_LevelTitleBackground->color,
            engine::Color::FromBytes(91, 148, 223));
  std::vector<std::string> extra;
  for (const auto& b : actions->children()) extra.push_back(b->name());
  EXPECT_EQ(extra, (std::vector<std::string>{"jump", "shoot", "grabColllectionable"}));
  EXPECT_TRUE(functionPanel->activeSelf() && functionButton->activeSelf() &&
              loopButton->activeSelf());

  engine::log::LogCapture log;
  EventManager::current()->RaiseGoToNextLevel();
  world.RunFrames(2);
  EXPECT_EQ(manager->levelHeader->_LevelTitle->text, "2");
  EXPECT_EQ(actions->transform().childCount(), 0);
  EXPECT_FALSE(functionPanel->activeSelf());
  EXPECT_FALSE(functionButton->activeSelf());
  EXPECT_FALSE(loopButton->activeSelf());
  EXPECT_TRUE(log.Contains("Next Level"));
  // The fixture wrote levels 0 and 1, so there is nothing after index 1: the event is logged and
  // the stored level stays at 1.
  EventManager::current()->RaiseGoToNextLevel();
  EXPECT_TRUE(log.Contains("Last Level in tematica"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::CURRENT_LEVEL), 1);
}

TEST_F(RunTest, TheCollectableCounterCountsUpAndTheLastPickWins) {
  Build();
  int wins = 0;
  EventManager::current()->GoalReach.Subscribe([&] { ++wins; });
  // Adding raises the total on the right of the slash and picking raises the number on the left.
  // The win must come with the third pick, not before, and once.
  for (int i = 0; i < 3; ++i) manager->AddCollectionable(nullptr);
  EXPECT_EQ(manager->_collectionabletext->text, "0/3");
  EXPECT_TRUE(manager->_collectionabletext->gameObject().activeSelf());
  manager->PickCollectionable();
  manager->PickCollectionable();
  EXPECT_EQ(manager->_collectionabletext->text, "2/3");
  EXPECT_EQ(wins, 0);
  manager->PickCollectionable();
  EXPECT_EQ(manager->_collectionabletext->text, "3/3");
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(manager->_GoalReached);
}

}  // namespace
}  // namespace sequences_test
