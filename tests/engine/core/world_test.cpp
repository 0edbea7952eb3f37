/*
 * Exercises the world as a whole without a window: its clock, scene switches, calls by name after
 * a delay, work handed over from other threads, and the order of phases within a frame. Time moves
 * only when a test runs frames, at 1/60 s each, so expected times and frame numbers can be worked
 * out by hand. Work from another thread and scene loads wait for a Step, and the tests check the
 * state both before and after it.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

using namespace engine;

namespace {
// Makes two operations callable by name, one taking a text and one taking nothing. They are
// registered in Awake, which has run by the time AddComponent returns on an active object.
struct Named : Component {
  std::vector<std::string> got;
  void Awake() override {
    Expose("Ping", [this](const std::string& text) { got.push_back("Ping:" + text); });
    Expose("Later", [this] {
      got.push_back("Later@" + std::to_string(World::Current().clock().frameCount));
    });
  }
};
struct OrderProbe : Component {
  // Must be set before the first Step, since the hooks write through it without a check.
  std::vector<std::string>* out = nullptr;
  void Update() override { out->push_back("update"); }
  void LateUpdate() override { out->push_back("late"); }
};
}  // namespace

TEST(Clock, GameTimeIsScaledAndPausedRealTimeIsNot) {
  World world;
  world.RunFrames(60);
  EXPECT_NEAR(world.clock().time, 1.0, 1e-6);
  world.clock().timeScale = 2;
  world.RunFrames(30);
  EXPECT_NEAR(world.clock().time, 2.0, 1e-6);
  world.clock().paused = true;
  world.RunFrames(30);
  // Game time is 1 s at normal speed plus 30 frames at double speed, another 1 s, and nothing
  // while paused. Unscaled time counts the 120 frames alike: 1 + 0.5 + 0.5 = 2 s.
  EXPECT_NEAR(world.clock().time, 2.0, 1e-6);
  EXPECT_NEAR(world.clock().unscaledTime, 2.0, 1e-6);
  EXPECT_EQ(world.clock().frameCount, 120);
}

TEST(Clock, HeadlessRunsAreDeterministic) {
  auto trace = [] {
    World world;
    std::vector<double> t;
    world.RunFor(0.5);
    t.push_back(world.clock().time);
    world.RunUntil([&] { return world.clock().time >= 0.75; }, 10);
    t.push_back(world.clock().time);
    return t;
  };
  // The doubles are compared for exact equality, which holds only if no real clock has a part in
  // the steps.
  EXPECT_EQ(trace(), trace());
}

TEST(Scenes, LoadReplacesObjectsAtEndOfFrameAndKeepsPersistentOnes) {
  World world;
  int built0 = 0, built1 = 0;
  world.RegisterScene(0, "A", [&] {
    ++built0;
    GameObject::Create("a");
  });
  world.RegisterScene(1, "B", [&] {
    ++built1;
    GameObject::Create("b");
  });
  world.LoadSceneNow(0);
  auto* keep = GameObject::Create("keep");
  // Created while scene A is active, so it needs this mark to outlive the switch to B.
  world.DontDestroyOnLoad(keep);
  Handle<GameObject> a = GameObject::Find("a");
  EXPECT_TRUE(world.LoadScene("B"));
  EXPECT_TRUE(a) << "the switch waits for the end of the frame";
  world.Step();
  EXPECT_FALSE(a);
  EXPECT_NE(GameObject::Find("b"), nullptr);
  EXPECT_NE(GameObject::Find("keep"), nullptr);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  EXPECT_EQ(built1, 1);
  // No scene is registered under 7, so the load is refused through the return value.
  EXPECT_FALSE(world.LoadScene(7));
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  World world;
  world.RegisterScene(0, "A", [] {});
  world.RegisterScene(1, "B", [] { GameObject::Create("b"); });
  world.LoadSceneNow(0);
  auto op = world.LoadSceneAsync(1);
  ASSERT_TRUE(op);
  // Set before the first frame runs, otherwise the scene could already be switched. Progress then
  // stops at 0.9 and isDone stays false for as long as activation is held back.
  op->allowSceneActivation = false;
  world.RunFrames(10);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.activeScene().buildIndex(), 0);
  op->allowSceneActivation = true;
  world.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
}

TEST(Invoke, CallsAnOperationByNameAfterTheDelay) {
  World world;
  auto* n = GameObject::Create("n")->AddComponent<Named>();
  n->Invoke("Later", 0.25f);
  EXPECT_TRUE(n->IsInvoking("Later"));
  world.RunFrames(20);
  // 0.25 s at 60 frames a second is 15 frames.
  EXPECT_EQ(n->got, (std::vector<std::string>{"Later@15"}));
  n->Invoke("Later", 0.1f);
  // Cancelled before a frame has run, so the 20 frames that follow, far more than the 6 it needed,
  // add nothing.
  n->CancelInvoke("Later");
  world.RunFrames(20);
  EXPECT_EQ(n->got.size(), 1u);
  log::LogCapture capture;
  n->Invoke("Missing", 0);
  // There is no Step here: an unknown name is reported by Invoke itself, not when the delay is
  // over.
  EXPECT_TRUE(capture.Contains("Missing"));
}

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
  World world;
  std::atomic<int> ran_on_main{0};
  const auto main_id = std::this_thread::get_id();
  std::thread worker([&] {
    world.mainThread().Post([&] {
      if (std::this_thread::get_id() == main_id) ran_on_main = 1;
    });
  });
  worker.join();
  // The worker has been joined, so the work is surely posted, and a zero means that it is waiting
  // for the main loop.
  EXPECT_EQ(ran_on_main, 0);
  world.Step();
  EXPECT_EQ(ran_on_main, 1);
}

TEST(MessageBridge, DeliversToTheNamedObjectOnTheMainLoop) {
  World world;
  auto* n = GameObject::Create("Receiver")->AddComponent<Named>();
  std::thread worker([&] { world.SendMessageToObject("Receiver", "Ping", "hello"); });
  worker.join();
  EXPECT_TRUE(n->got.empty());
  world.Step();
  EXPECT_EQ(n->got, (std::vector<std::string>{"Ping:hello"}));
  log::LogCapture capture;
  // The sender gets no error for an unknown receiver; the log names it once the message has been
  // handled.
  world.SendMessageToObject("Nobody", "Ping", "x");
  world.Step();
  EXPECT_TRUE(capture.Contains("Nobody"));
}

TEST(FrameOrder, UpdateThenRoutinesThenLateUpdate) {
  World world;
  std::vector<std::string> order;
  struct R : Component {
    std::vector<std::string>* out;
    Routine Loop() {
      for (;;) {
        // Waiting first keeps StartCoroutine from logging an entry outside the frame being
        // checked.
        co_await NextFrame{};
        out->push_back("routine");
      }
    }
  };
  auto* o = GameObject::Create("o");
  auto* p = o->AddComponent<OrderProbe>();
  p->out = &order;
  auto* r = o->AddComponent<R>();
  r->out = &order;
  r->StartCoroutine(r->Loop());
  world.Step();  // Start frame: Update, then the routine (it waited one frame), then LateUpdate
  EXPECT_EQ(order, (std::vector<std::string>{"update", "routine", "late"}));
}
