/*
 * Tests how a run hands out the steps of an expanded program and how the hub turns an action into
 * its event. BeginRun executes entry 0 and returns it as the current index; AdvanceRun executes
 * the next one, until the index reaches the step count and LastAction is raised instead. The
 * fixture keeps one hub for all calls of a test and records both outcomes there.
 */
#include "game/sequences/action_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/program_expansion.h"
#include "tests/game/sequences/program_test_support.h"

namespace {

using Sequences::ActionType;
using Sequences::EventManager;

// A hub with a LastAction counter, and a recorder of executed entries.
class ActionRunTest : public ::testing::Test {
 protected:
  ActionRunTest() {
    hub = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    hub->LastAction.Subscribe([this] { ++lastActions; });
  }
  // Callbacks from separate calls append to the same vector, so one list shows the order across
  // BeginRun and AdvanceRun.
  Sequences::ExecuteEntry Recorder() {
    return [this](int index) { executed.push_back(index); };
  }

  engine::World world;
  EventManager* hub = nullptr;
  int lastActions = 0;
  std::vector<int> executed;
};

}  // namespace

TEST_F(ActionRunTest, StepsAreHandedOutOneByOneThenLastActionIsRaised) {
  int current = Sequences::BeginRun(3, *hub, Recorder());
  EXPECT_EQ(current, 0);
  EXPECT_EQ(executed, std::vector<int>{0});

  current = Sequences::AdvanceRun(current, 3, *hub, Recorder());
  current = Sequences::AdvanceRun(current, 3, *hub, Recorder());
  EXPECT_EQ(executed, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(lastActions, 0);

  // Index 2 is the last of three steps, so advancing from it returns 3, the count itself, and
  // executes nothing.
  current = Sequences::AdvanceRun(current, 3, *hub, Recorder());
  EXPECT_EQ(current, 3);
  EXPECT_EQ(executed.size(), 3u);
  EXPECT_EQ(lastActions, 1);
}

TEST_F(ActionRunTest, ProgramThatExpandsToNoStepIsExhaustedAtOnce) {
  for (const auto& [main, function] : std::vector<std::pair<const char*, const char*>>{
           {"2{}", ""}, {"F", ""}, {"3{F}", ""}, {"F", "4{}"}}) {
    SCOPED_TRACE(std::string(main) + " / " + function);
    // The four pairs share one fixture; without the reset the second pair would read a count of 2.
    lastActions = 0;
    executed.clear();
    const auto steps = Sequences::ExpandProgram(sequences_test::MakeProgram(main, function));
    Sequences::BeginRun(steps.size(), *hub, Recorder());
    EXPECT_TRUE(executed.empty());
    EXPECT_EQ(lastActions, 1);
  }
}

TEST_F(ActionRunTest, EveryActionRaisesOnlyItsOwnEvent) {
  struct Case {
    ActionType action;
    engine::Listenable<>* event;
  };
  const std::vector<Case> cases{{ActionType::goLeft, &hub->GoLeft},
                                {ActionType::goRight, &hub->GoRight},
                                {ActionType::goUp, &hub->GoUp},
                                {ActionType::goDown, &hub->GoDown},
                                {ActionType::jump, &hub->Jump},
                                {ActionType::shoot, &hub->Shoot},
                                {ActionType::grabColllectionable, &hub->GrabCollectionable}};
  std::vector<int> raised(cases.size(), 0);
  for (std::size_t i = 0; i < cases.size(); ++i)
    cases[i].event->Subscribe([&raised, i] { ++raised[i]; });

  for (std::size_t i = 0; i < cases.size(); ++i) {
    ASSERT_EQ(Sequences::ActionEvent(*hub, cases[i].action), cases[i].event) << i;
    hub->RaiseAction(cases[i].action);
    // The counters add up over the loop: after action i, entries 0 to i stand at 1 and the rest at
    // 0. For i = 2 that is 1 1 1 0 0 0 0, so an action that also raised another event would show.
    std::vector<int> expected(cases.size(), 0);
    for (std::size_t k = 0; k <= i; ++k) expected[k] = 1;
    EXPECT_EQ(raised, expected) << i;
  }
  // A value that belongs to no action gives null, so a caller with an unchecked value must test
  // the result before using it.
  EXPECT_EQ(Sequences::ActionEvent(*hub, static_cast<ActionType>(7)), nullptr);
}
