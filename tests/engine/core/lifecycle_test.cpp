/*
 * Pins down the order in which the world calls component hooks, by comparing a list of "id.Hook"
 * entries with the expected one. The fixture owns both the list and the world, and points a global
 * at the list so that components can reach it without being handed it. Most tests act, step the
 * world, compare, and clear the list so the next comparison holds only the new calls. Some hooks
 * run inside the call that causes them, others wait for a Step, and the tests show which by where
 * they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Set only while a Lifecycle fixture is alive; Recorder checks it for null before logging.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    // Off by default, so that tests about other hooks don't have an Update entry for every step.
    if (log_updates) Log("Update");
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  bool log_updates = false;

 private:
  void Log(const char* hook) {
    if (g_calls) g_calls->push_back(id_ + "." + hook);
  }
  std::string id_;
};

class Lifecycle : public ::testing::Test {
 protected:
  Lifecycle() { g_calls = &calls; }
  // This body runs before the members are destroyed, so a hook called while the world is torn down
  // finds null and logs nothing.
  ~Lifecycle() override { g_calls = nullptr; }
  std::vector<std::string> calls;
  World world;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, InstantiateAwakensDepthFirstWithAwakeThenOnEnablePerComponent) {
  world.RegisterTemplate("Tree", [](GameObject& root) {
    root.AddComponent<Recorder>("root1");
    root.AddComponent<Recorder>("root2");
    auto* child = GameObject::Create("child", &root.transform());
    child->AddComponent<Recorder>("child");
    auto* hidden = GameObject::Create("hidden", &root.transform());
    // Switched off before the component is added, so its recorder is not awakened and has no Start
    // in the next frame either.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("hidden");
  });
  world.Instantiate("Tree");
  EXPECT_EQ(calls, (Calls{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable",
                          "child.Awake", "child.OnEnable"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (Calls{"root1.Start", "root2.Start", "child.Start"}));
}

TEST_F(Lifecycle, DeactivateReactivateAndDestroy) {
  auto* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>("r");
  r->log_updates = true;
  world.Step();
  EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
  calls.clear();

  o->SetActive(false);
  world.Step();  // no update while inactive
  o->SetActive(true);
  world.Step();  // Start is not repeated
  // OnDisable and OnEnable come from the SetActive calls themselves. The single Update belongs to
  // the second step, as the first ran while the object was inactive.
  EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnEnable", "r.Update"}));
  calls.clear();

  Handle<GameObject> handle(o);
  GameObject::Destroy(o);
  EXPECT_TRUE(handle) << "destroy is deferred to the end of the frame";
  world.Step();
  // The object still gets its Update in the frame in which it is destroyed, because removal comes
  // at the end of that frame.
  EXPECT_EQ(calls, (Calls{"r.Update", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, ObjectCreatedInactiveIsAwakenedOnFirstActivation) {
  auto* o = GameObject::Create("o");
  o->SetActive(false);
  o->AddComponent<Recorder>("r");
  EXPECT_TRUE(calls.empty());
  o->SetActive(true);
  EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DestroyingInactiveObjectCallsOnlyOnDestroyOfAwokenComponents) {
  auto* o = GameObject::Create("o");
  o->AddComponent<Recorder>("awoken");
  o->SetActive(false);
  auto* never = GameObject::Create("never");
  never->SetActive(false);
  never->AddComponent<Recorder>("never");
  // Drops what the setup logged, including the OnDisable of the first object. That object is
  // already disabled, so destroying it adds only OnDestroy, and the one that was not awakened gets
  // nothing.
  calls.clear();
  GameObject::Destroy(o);
  GameObject::Destroy(never);
  world.Step();
  EXPECT_EQ(calls, (Calls{"awoken.OnDestroy"}));
}

TEST_F(Lifecycle, DisabledComponentGetsAwakeButNoOnEnableOrUpdate) {
  world.RegisterTemplate("T", [](GameObject& root) {
    auto* r = root.AddComponent<Recorder>("r");
    r->log_updates = true;
    // This comes after AddComponent and still prevents OnEnable: inside a template, awakening
    // waits until the function has finished building the object.
    r->SetEnabled(false);
  });
  auto* root = world.Instantiate("T");
  world.Step();
  EXPECT_EQ(calls, (Calls{"r.Awake"}));
  calls.clear();
  root->GetComponent<Recorder>()->SetEnabled(true);
  world.Step();
  // Start is put off until the first frame in which the component is enabled, and comes just
  // before its first Update.
  EXPECT_EQ(calls, (Calls{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* o = GameObject::Create("o");
  o->AddComponent<Recorder>("r");
  calls.clear();
  o->transform().SetParent(&parent->transform());
  // No Step in between: moving the object under an inactive parent disables its components within
  // SetParent, and activating the parent enables them again at once.
  EXPECT_EQ(calls, (Calls{"r.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(Lifecycle, ApplicationPauseReachesActiveComponents) {
  auto* a = GameObject::Create("a");
  a->AddComponent<Recorder>("a");
  auto* b = GameObject::Create("b");
  b->AddComponent<Recorder>("b");
  // Being inactive, b must hear neither the pause nor the resume.
  b->SetActive(false);
  calls.clear();
  world.SetApplicationPause(true);
  world.SetApplicationPause(false);
  EXPECT_EQ(calls, (Calls{"a.Pause", "a.Resume"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void Update() override {
      if (!done) {
        // Without this flag another recorder would be added in every frame and the second
        // comparison would fail.
        done = true;
        gameObject().AddComponent<Recorder>("late");
      }
    }
    bool done = false;
  };
  auto* o = GameObject::Create("o");
  o->AddComponent<Spawner>();
  world.Step();
  // Outside a template a new component on an active object is awakened and enabled right away;
  // only its Start waits for the next frame.
  EXPECT_EQ(calls, (Calls{"late.Awake", "late.OnEnable"}));
  world.Step();
  EXPECT_EQ(calls, (Calls{"late.Awake", "late.OnEnable", "late.Start"}));
}

TEST_F(Lifecycle, SceneUnloadDisablesEveryObjectBeforeAnyIsDestroyed) {
  world.RegisterScene(0, "A", [] {
    engine::GameObject::Create("first")->AddComponent<Recorder>("first");
    engine::GameObject::Create("second")->AddComponent<Recorder>("second");
  });
  world.RegisterScene(1, "B", [] {});
  world.LoadSceneNow(0);
  calls.clear();
  world.LoadScene(1);
  world.Step();
  // The switch comes at the end of the frame, so the old scene's objects still get their Start
  // first. Then the whole scene is disabled before the first OnDestroy, which lets an OnDisable
  // still reach its neighbours.
  EXPECT_EQ(calls, (Calls{"first.Start", "second.Start", "first.OnDisable", "second.OnDisable",
                          "first.OnDestroy", "second.OnDestroy"}));
}

// Components that leave Update or LateUpdate to the base drop off the world's lists; the
// others keep getting theirs every frame, in hierarchy order, also once their neighbours
// dropped off.
TEST_F(Lifecycle, EachComponentGetsTheUpdatesItsClassDefinesEveryFrame) {
  struct Early : Component {
    explicit Early(std::string id) : id(std::move(id)) {}
    void Update() override { g_calls->push_back(id + ".Update"); }
    std::string id;
  };
  struct Late : Component {
    explicit Late(std::string id) : id(std::move(id)) {}
    void LateUpdate() override { g_calls->push_back(id + ".LateUpdate"); }
    std::string id;
  };
  struct Neither : Component {};
  auto* root = GameObject::Create("root");
  root->AddComponent<Neither>();
  root->AddComponent<Late>("a");
  auto* child = GameObject::Create("child", &root->transform());
  child->AddComponent<Early>("b");
  child->AddComponent<Neither>();
  child->AddComponent<Early>("c");
  // Kept out of the comparison below, so that the loop sees only frames after the first, when
  // components without an override have had their chance to drop off.
  world.Step();  // Start
  for (int frame = 0; frame < 3; ++frame) {
    calls.clear();
    world.Step();
    // Although a sits on the root, above b and c, it comes last, because LateUpdate starts only
    // after the updates are done.
    EXPECT_EQ(calls, (Calls{"b.Update", "c.Update", "a.LateUpdate"})) << frame;
  }
  // Taken off, a component still comes back with its object.
  child->SetActive(false);
  world.Step();
  child->SetActive(true);
  // Clears the entry that a, on the still active root, logged while the child was off.
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (Calls{"b.Update", "c.Update", "a.LateUpdate"}));
}
