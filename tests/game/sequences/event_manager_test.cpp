/*
 * Checks how the hub's events reach their listeners and what happens when the hub is absent or
 * destroyed. Listeners subscribe through the static current(), and the Raise methods call the
 * handlers directly. GoalListener writes its name into a vector owned by the test, so both the
 * number and the order of calls can be compared.
 */
#include "game/sequences/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/sequences/event_manager.h"

namespace {

using Sequences::EventManager;

// Subscribes to GoalReach through the hub while active, as every listener of the engine does.
class GoalListener : public engine::Component {
 public:
  // The vector is a local of the test and is gone before the fixture's world is torn down, so the
  // listener may write to it only when the event is raised, not while being disabled or destroyed.
  GoalListener(std::vector<std::string>* calls, std::string name)
      : calls_(calls), name_(std::move(name)) {}

 protected:
  void OnEnable() override {
    // The handler captures `this`, so the connection must not outlast the component. OnDisable
    // drops it, which also keeps a second activation from subscribing twice.
    connections_.Add(EventManager::Listen(&EventManager::GoalReach),
                     [this] { calls_->push_back(name_); });
  }
  void OnDisable() override { connections_.Clear(); }

 private:
  std::vector<std::string>* calls_;
  std::string name_;
  engine::Connections connections_;
};

class EventManagerTest : public ::testing::Test {
 protected:
  EventManager* MakeHub() {
    return engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  }
  engine::World world;
};

}  // namespace

TEST_F(EventManagerTest, CurrentIsSetWhenTheHubAwakesAndFalseOnceItIsDestroyed) {
  auto* hub = MakeHub();
  EXPECT_EQ(EventManager::current(), hub);

  engine::GameObject::Destroy(&hub->gameObject());
  // Destroy is completed by a step, so current() is checked only after one.
  world.Step();
  EXPECT_EQ(EventManager::current(), nullptr);
}

TEST_F(EventManagerTest, ComponentsBuiltWithTheHubSubscribeThroughCurrentWhenTheyBecomeActive) {
  std::vector<std::string> calls;
  {
    // A whole scene wired at once: the hub's object comes first, so it wakes first and the
    // listener's OnEnable already finds it.
    engine::World::ConstructionScope scope(world);
    MakeHub();
    engine::GameObject::Create("Canvas")->AddComponent<GoalListener>(&calls, "canvas");
  }
  ASSERT_NE(EventManager::current(), nullptr);
  EventManager::current()->RaiseGoalReach();
  EXPECT_EQ(calls, std::vector<std::string>{"canvas"});
}

TEST_F(EventManagerTest, LastActionWithoutSubscriberDoesNothing) {
  auto* hub = MakeHub();
  EXPECT_TRUE(hub->LastAction.empty());
  // With no handlers, returning normally is the whole check, for an event without arguments and
  // for one given a null object.
  hub->RaiseLastAction();
  hub->RaiseTongueEnd(nullptr);
}

TEST_F(EventManagerTest, SubscribersAreCalledInTheOrderTheyBecameActive) {
  auto* hub = MakeHub();
  std::vector<std::string> calls;
  auto* second = engine::GameObject::Create("Second");
  // Switched off before the listener is added, so "second" is created first but subscribes last.
  // An order by creation would give the opposite result.
  second->SetActive(false);
  second->AddComponent<GoalListener>(&calls, "second");
  engine::GameObject::Create("First")->AddComponent<GoalListener>(&calls, "first");
  second->SetActive(true);

  hub->RaiseGoalReach();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventManagerTest, InactiveComponentHearsNothingUntilActiveAgain) {
  auto* hub = MakeHub();
  std::vector<std::string> calls;
  auto* object = engine::GameObject::Create("Listener");
  object->AddComponent<GoalListener>(&calls, "listener");

  object->SetActive(false);
  hub->RaiseGoalReach();
  EXPECT_TRUE(calls.empty());

  object->SetActive(true);
  hub->RaiseGoalReach();
  EXPECT_EQ(calls, std::vector<std::string>{"listener"});
  // One connection after off and on again shows that the earlier one was really dropped.
  EXPECT_EQ(hub->GoalReach.size(), 1u);
}

TEST_F(EventManagerTest, EventsCarryTheirArgumentsToEveryHandler) {
  auto* hub = MakeHub();
  auto* area = engine::GameObject::Create("Area");
  std::vector<int> indices;
  hub->removingAction.Subscribe([&](engine::GameObject* a, int index) {
    EXPECT_EQ(a, area);
    indices.push_back(index);
  });
  // The negated index tells the two handlers apart: raising 3 must give 3 and then -3, in
  // subscription order.
  hub->removingAction.Subscribe([&](engine::GameObject*, int index) { indices.push_back(-index); });
  std::vector<std::string> buttons;
  hub->SetActionsButttons.Subscribe([&](const std::vector<std::string>& b) { buttons = b; });

  hub->RaiseRemovingAction(area, 3);
  hub->RaiseSetActionsButttons({"JumpButton", "ShootButton"});

  EXPECT_EQ(indices, (std::vector<int>{3, -3}));
  EXPECT_EQ(buttons, (std::vector<std::string>{"JumpButton", "ShootButton"}));
}

TEST_F(EventManagerTest, ListenerOutlivingTheHubLetsGoWithoutTouchingIt) {
  std::vector<std::string> calls;
  auto* hub = MakeHub();
  auto* listener = engine::GameObject::Create("Listener");
  listener->AddComponent<GoalListener>(&calls, "listener");

  engine::GameObject::Destroy(&hub->gameObject());
  // The hub has to be gone before the listener is switched off, otherwise OnDisable would just
  // disconnect from a living hub.
  world.Step();
  listener->SetActive(false);  // unsubscribes from a hub that no longer exists
  // The world's own teardown then removes the listener as well (under the sanitizers).
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, SubscribingWithoutAHubIsLoggedAndHearsNothing) {
  // Capturing starts before Listen, so that its message is caught. No hub is made in this test.
  engine::log::LogCapture capture;
  engine::Connections connections;
  EXPECT_FALSE(connections.Add(EventManager::Listen(&EventManager::LastAction), [] {}));
  EXPECT_EQ(connections.size(), 0u);
  EXPECT_TRUE(capture.Contains("EventManager.current is missing"));
}
