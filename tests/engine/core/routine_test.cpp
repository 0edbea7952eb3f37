/*
 * Runs coroutines that belong to components and checks when they resume and what ends them. A
 * routine leaves entries in a list or sets a flag, and the test advances the world by frames or
 * seconds and compares. Waits cover the next frame, game time, real time, a condition, the end of
 * the frame and another routine; the endings are a handle, the routine itself, and the owner being
 * deactivated or destroyed.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Host : Component {
  std::vector<std::string> trace;
  Routine WaitThenMark(float seconds, std::string label) {
    co_await WaitSeconds{seconds};
    // The frame number goes into the entry, so a test can tell exactly when the wait ended.
    trace.push_back(label + "@" + std::to_string(World::Current().clock().frameCount));
  }
  Routine Forever() {
    for (;;) {
      // Logged before the wait, so starting gives one tick at once and each later frame one more:
      // 1 + 3 = 4 after three frames.
      trace.push_back("tick");
      co_await NextFrame{};
    }
  }
  Routine StopsItself() {
    trace.push_back("before");
    // Stopping from inside doesn't cut the body short here; it runs on to the next co_await and is
    // not resumed after it.
    StopAllCoroutines();
    co_await NextFrame{};
    trace.push_back("after");
  }
};

struct RoutineTest : ::testing::Test {
  // The order of these members matters: the object is created in the world above it, and the host
  // on that object.
  World world;
  GameObject* object = GameObject::Create("host");
  Host* host = object->AddComponent<Host>();
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
  host->StartCoroutine(host->Forever());
  EXPECT_EQ(host->trace.size(), 1u);
  world.RunFrames(3);
  EXPECT_EQ(host->trace.size(), 4u);
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFrameTheGameTimeIsReached) {
  host->StartCoroutine(host->WaitThenMark(0.5f, "half"));
  world.RunFrames(60);
  // 0.5 s at 1/60 s per frame: resumed in frame 30, not 31 because of float drift.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"half@30"}));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
  struct Timed : Component {
    bool game = false, real = false;
    Routine G() {
      co_await WaitSeconds{1};
      game = true;
    }
    Routine R() {
      co_await WaitRealtime{1};
      real = true;
    }
  };
  auto* t = object->AddComponent<Timed>();
  world.clock().timeScale = 0.5f;
  t->StartCoroutine(t->G());
  t->StartCoroutine(t->R());
  // At half speed, 1.05 s of real time is only 0.525 s of game time, so only the real-time wait is
  // over. After another second game time is about 1.025 s and the other wait ends too.
  world.RunFor(1.05);
  EXPECT_TRUE(t->real);
  EXPECT_FALSE(t->game);
  world.RunFor(1.0);
  EXPECT_TRUE(t->game);
}

TEST_F(RoutineTest, StoppedByOwnerDeactivation) {
  host->StartCoroutine(host->Forever());
  world.Step();
  object->SetActive(false);
  world.RunFrames(3);
  object->SetActive(true);
  world.RunFrames(3);
  // One tick from the start and one from the Step. Activating the object again doesn't bring the
  // routine back.
  EXPECT_EQ(host->trace.size(), 2u);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StoppedByOwnerDestruction) {
  host->StartCoroutine(host->Forever());
  GameObject::Destroy(object);
  world.RunFrames(2);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StoppedByHandleAndFromInside) {
  auto handle = host->StartCoroutine(host->Forever());
  EXPECT_TRUE(handle.Running());
  host->StopCoroutine(handle);
  EXPECT_FALSE(handle.Running());
  host->trace.clear();
  host->StartCoroutine(host->StopsItself());
  world.RunFrames(2);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, WaitUntilEndOfFrameAndNestedRoutines) {
  struct Nest : Component {
    std::vector<std::string> order;
    bool flag = false;
    Routine Inner() {
      co_await WaitSeconds{0.1f};
      order.push_back("inner");
    }
    Routine Outer() {
      // The outer routine goes on only once the inner one has finished, so "inner" comes before
      // "outer".
      co_await StartCoroutine(Inner());
      order.push_back("outer");
      co_await WaitUntil{[this] { return flag; }};
      order.push_back("flag");
      co_await EndOfFrame{};
      order.push_back("eof");
    }
    void LateUpdate() override {
      if (flag) order.push_back("late");
    }
  };
  auto* n = object->AddComponent<Nest>();
  n->StartCoroutine(n->Outer());
  world.RunFor(0.2);
  EXPECT_EQ(n->order, (std::vector<std::string>{"inner", "outer"}));
  n->flag = true;
  world.Step();
  // One frame holds all three: the condition is checked before LateUpdate, and the end-of-frame
  // wait resumes after it.
  EXPECT_EQ(n->order, (std::vector<std::string>{"inner", "outer", "flag", "late", "eof"}));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  object->SetActive(false);
  auto handle = host->StartCoroutine(host->Forever());
  EXPECT_FALSE(handle);
  // The refusal comes before the body starts, so not even the first tick is logged.
  EXPECT_TRUE(host->trace.empty());
}
