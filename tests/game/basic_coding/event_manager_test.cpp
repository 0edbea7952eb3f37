#include "game/basic_coding/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/basic_coding/event_raise.h"

namespace BasicCoding {
namespace {

TEST(BasicCodingEventManager, CurrentIsTheLiveHubAndTestsFalseOnceItIsDestroyed) {
  engine::World world;
  EXPECT_EQ(EventManager::current(), nullptr);
  auto* object = engine::GameObject::Create("Events");
  auto* hub = object->AddComponent<EventManager>();
  EXPECT_EQ(EventManager::current(), hub);
  engine::GameObject::Destroy(object);
  world.Step();
  EXPECT_EQ(EventManager::current(), nullptr);
}

TEST(BasicCodingEventManager, AGuardedRaiseWithoutSubscribersDoesNothingQuietly) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Events")->AddComponent<EventManager>();
  engine::log::LogCapture log;
  EXPECT_FALSE(RaiseGuarded(hub->trackPick, nullptr, nullptr));
  EXPECT_FALSE(RaiseGuarded(hub->RestartGame));
  EXPECT_TRUE(log.lines().empty());
}

TEST(BasicCodingEventManager, AnUnguardedRaiseWithoutSubscribersIsLoggedAsBrokenContent) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Events")->AddComponent<EventManager>();
  engine::log::LogCapture log;
  EXPECT_FALSE(RaiseUnguarded("GoalReach", hub->GoalReach));
  EXPECT_TRUE(log.Contains("GoalReach raised with no subscriber"));
}

TEST(BasicCodingEventManager, RaisesReachSubscribersInOrderWithTheirArguments) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Events")->AddComponent<EventManager>();
  std::vector<std::string> calls;
  engine::Connections connections;
  connections.Add(hub->SetAnimations, [&](const std::string& t) { calls.push_back("a " + t); });
  connections.Add(hub->SetAnimations, [&](const std::string& t) { calls.push_back("b " + t); });
  EXPECT_TRUE(RaiseUnguarded("SetAnimations", hub->SetAnimations, std::string("victory_rana")));
  EXPECT_EQ(calls, (std::vector<std::string>{"a victory_rana", "b victory_rana"}));
  connections.Clear();
  EXPECT_FALSE(RaiseGuarded(hub->SetAnimations, std::string("gone")));
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace BasicCoding
