/*
 * Checks the event hub: which hub is current, what a raise returns and how subscribers are called.
 * A raise tells its caller whether there was anyone to hear it. Without subscribers a guarded
 * event stays quiet, while an unguarded one logs the gap.
 */
#include "game/basic_coding/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace BasicCoding {
namespace {

TEST(BasicCodingEventManager, CurrentIsTheLiveHubAndTestsFalseOnceItIsDestroyed) {
  engine::World world;
  EXPECT_EQ(EventManager::current(), nullptr);
  auto* object = engine::GameObject::Create("Events");
  auto* hub = object->AddComponent<EventManager>();
  EXPECT_EQ(EventManager::current(), hub);
  engine::GameObject::Destroy(object);
  // Destroy alone is not enough: the object goes during the step, and only then is there no
  // current hub.
  world.Step();
  EXPECT_EQ(EventManager::current(), nullptr);
}

TEST(BasicCodingEventManager, AGuardedRaiseWithoutSubscribersDoesNothingQuietly) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Events")->AddComponent<EventManager>();
  // Capturing starts after the hub is set up, so the check for an empty log covers the raises
  // alone.
  engine::log::LogCapture log;
  EXPECT_FALSE(hub->RaiseTrackPick(nullptr, nullptr));
  EXPECT_FALSE(hub->RaiseRestartGame());
  EXPECT_TRUE(log.lines().empty());
}

TEST(BasicCodingEventManager, AnUnguardedRaiseWithoutSubscribersIsLoggedAsBrokenContent) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Events")->AddComponent<EventManager>();
  engine::log::LogCapture log;
  EXPECT_FALSE(hub->RaiseGoalReach());
  EXPECT_TRUE(log.Contains("GoalReach raised with no subscriber"));
}

TEST(BasicCodingEventManager, RaisesReachSubscribersInOrderWithTheirArguments) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Events")->AddComponent<EventManager>();
  std::vector<std::string> calls;
  // Declared after `calls`, so the connections end before the vector that their callbacks write
  // to.
  engine::Connections connections;
  connections.Add(EventManager::Listen(&EventManager::SetAnimations),
                  [&](const std::string& t) { calls.push_back("a " + t); });
  connections.Add(EventManager::Listen(&EventManager::SetAnimations),
                  [&](const std::string& t) { calls.push_back("b " + t); });
  EXPECT_TRUE(hub->RaiseSetAnimations("victory_rana"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a victory_rana", "b victory_rana"}));
  connections.Clear();
  // With the connections cleared nobody hears this raise, so it returns false and the count stays
  // at 2.
  EXPECT_FALSE(hub->RaiseSetAnimations("gone"));
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace BasicCoding
