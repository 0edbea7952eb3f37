/*
 * Overlaps, moves, disables, deactivates and destroys colliders, then compares the enter and exit
 * lines they log with an exact list, order included. A scene is built first, a world step finds
 * the touching pairs and delivers the callbacks, and those callbacks append to a shared log. Tests
 * clear the log between phases, so a later expectation holds just the lines of the last change.
 * Two table-driven tests build a new World for each case, with their own event list in place of
 * the fixture's.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, BeginAndEndAsAColliderMovesPastAStillOne) {
  auto* mover = Make<CircleCollider2D>("Mover", {-3, 0, 0});
  mover->gameObject().AddComponent<Rigidbody2D>()->velocity = {6, 0};  // 0.1 per frame
  auto* still = Make<BoxCollider2D>("Still", {0, 0, 0});
  // Stops at the first frame that logs anything. At 0.1 per frame the gap from -3 to -1 takes
  // about 20 steps, so the cap of 60 merely keeps a missed contact from looping forever.
  for (int frame = 0; frame < 60 && log.empty(); ++frame) world.Step();
  ASSERT_EQ(log, (ContactLog{"Mover enter Still", "Still enter Mover"}));
  // Radius 0.5 meets the box's half width 0.5 at a distance of 1.
  const bool enteredInside = mover->transform().position().x >= -1.0f - 1e-3f;
  EXPECT_TRUE(enteredInside) << mover->transform().position().x;
  EXPECT_TRUE(physics.Touching(*mover, *still));
  log.clear();
  // The mover has to travel from about -1 to about 1, again some 20 steps, before the pair parts
  // on the far side.
  for (int frame = 0; frame < 60 && log.empty(); ++frame) world.Step();
  EXPECT_EQ(log, (ContactLog{"Mover exit Still", "Still exit Mover"}));
  EXPECT_GE(mover->transform().position().x, 1.0f - 1e-3f);
  EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(Contacts, ObjectsMovedInTheAnimateStepAreSeenByThatFramesStep) {
  auto* mover = Make("Mover", {-5, 0, 0});
  Make("Still", {0, 0, 0});
  // This step settles the pair as apart while the mover is still at -5, so the enter lines below
  // can come from nothing but the tweened move.
  world.Step();
  ASSERT_TRUE(log.empty());
  // The move happens inside the step, not before it. Physics must therefore run after Animate in
  // the same frame, or the contact would show up one frame late.
  world.System<AnimateStep>().run = [&] { mover->transform().SetPosition({0.2f, 0, 0}); };
  world.Step();
  EXPECT_EQ(log, (ContactLog{"Mover enter Still", "Still enter Mover"}));
}

TEST_F(Contacts, FarApartNeverTouch) {
  Make("A", {0, 0, 0});
  Make<BoxCollider2D>("B", {1.1f, 0, 0});  // box half width 0.5 + radius 0.5 < 1.1
  world.RunFrames(10);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(physics.contactCount(), 0u);
}

// Make gives A one TriggerLog and the test adds two more, the last of them disabled. Two enabled
// ones remain, hence two "A enter B" lines against a single one from B.
TEST_F(Contacts, ReachEveryEnabledComponentOfBothObjectsOnce) {
  auto* a = Make("A", {0, 0, 0});
  Make("B", {0.5f, 0, 0});
  a->gameObject().AddComponent<TriggerLog>()->log = &log;
  a->gameObject().AddComponent<TriggerLog>()->log = &log;
  a->gameObject().components().back()->SetEnabled(false);
  // Three frames rather than one, because a pair that stays in touch must not be entered again on
  // later steps.
  world.RunFrames(3);
  EXPECT_EQ(log, (ContactLog{"A enter B", "A enter B", "B enter A"}));
}

// The circle from Make and the added box share a centre, so they overlap fully and would log if
// they counted as a pair.
TEST_F(Contacts, CollidersOfOneObjectDoNotTouchEachOther) {
  auto* a = Make("A", {0, 0, 0});
  a->gameObject().AddComponent<BoxCollider2D>();
  world.RunFrames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(Contacts, DisablingAColliderEndsThemAtOnceAndEnablingBeginsThemAtTheNextStep) {
  auto* a = Make("A", {0, 0, 0});
  Make("B", {0.5f, 0, 0});
  world.Step();
  log.clear();
  a->SetEnabled(false);
  // No step has run since SetEnabled, so the exits must be delivered from inside that call.
  EXPECT_EQ(log, (ContactLog{"A exit B", "B exit A"}));
  world.RunFrames(2);
  log.clear();
  a->SetEnabled(true);
  // Enabling is not symmetrical with disabling: the overlap is found by the next step, and nothing
  // is logged before it.
  EXPECT_TRUE(log.empty());
  world.Step();
  EXPECT_EQ(log, (ContactLog{"A enter B", "B enter A"}));
}

TEST_F(Contacts, DeactivatingOrDestroyingAnObjectEndsThemForTheOtherSide) {
  const struct {
    const char* how;
    std::function<void(GameObject&)> end;
    ContactLog expected;
  } cases[] = {
      // A deactivated object's components are inactive and hear nothing.
      {"deactivate", [](GameObject& o) { o.SetActive(false); }, {"Stays exit Gone"}},
      // A destroyed one's still are when its collider goes, just before their OnDisable.
      {"destroy",
       [](GameObject& o) { GameObject::Destroy(&o); },
       {"Gone exit Stays", "Stays exit Gone"}},
  };
  for (const auto& c : cases) {
    // Each case gets its own world and log, so the objects or contacts left by one cannot show up
    // in the other.
    World fresh;
    ContactLog events;
    auto make = [&](const char* name, float x) {
      GameObject* o = GameObject::Create(name);
      o->transform().SetPosition({x, 0, 0});
      o->AddComponent<CircleCollider2D>();
      o->AddComponent<TriggerLog>()->log = &events;
      return o;
    };
    GameObject* gone = make("Gone", 0);
    make("Stays", 0.5f);
    fresh.Step();
    events.clear();
    c.end(*gone);
    // The step is needed for the destroy case. It also gives the deactivated pair a chance to log
    // something extra, which the exact comparison would catch.
    fresh.Step();  // a destroy happens at the end of the frame
    EXPECT_EQ(events, c.expected) << c.how;
    EXPECT_EQ(fresh.System<PhysicsSystem>().contactCount(), 0u) << c.how;
  }
}

TEST_F(Contacts, ReactivatedObjectBeginsAgain) {
  auto* a = Make("A", {0, 0, 0});
  Make("B", {0.5f, 0, 0});
  world.Step();
  a->gameObject().SetActive(false);
  // Steps once while A is inactive and then clears the log, so the exit lines are gone and a
  // contact kept by mistake would produce no new enter.
  world.Step();
  log.clear();
  a->gameObject().SetActive(true);
  world.Step();
  EXPECT_EQ(log, (ContactLog{"A enter B", "B enter A"}));
}

// A handler that switches the other collider off while an enter is being delivered.
class DisablesOther : public Component {
 public:
  ContactLog* log = nullptr;

 protected:
  void OnTriggerEnter2D(Collider2D* other) override {
    log->push_back(name() + " enter " + other->name());
    // Ends the pair from within its own enter delivery. The exits go out before this call returns,
    // while the other side's enter is still waiting its turn.
    other->SetEnabled(false);
  }
  void OnTriggerExit2D(Collider2D* other) override {
    log->push_back(name() + " exit " + other->name());
  }
};

// A hears its enter first and disables B's collider, which logs "A exit B" and "B exit A" at once.
// When delivery gets back to B the pair no longer exists, so "B enter A" must be dropped or it
// would follow its own exit.
TEST_F(Contacts, PairEndedByAHandlerMidDeliveryIsNotEnteredAfterItsExit) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<CircleCollider2D>();
  a->AddComponent<DisablesOther>()->log = &log;
  Make("B", {0.5f, 0, 0});
  world.Step();
  EXPECT_EQ(log, (ContactLog{"A enter B", "A exit B", "B exit A"}));
  EXPECT_EQ(physics.contactCount(), 0u);
}

// The parent's scale of 4 turns the half width of 0.5 into 2. The probe's left edge is at 2.2 -
// 0.3 = 1.9, inside the box by 0.1.
TEST_F(Contacts, ScaledBoxReachesFurther) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalScale({4, 1, 1});
  Make<BoxCollider2D>("Wide", {0, 0, 0}, &parent->transform());  // half width 2
  auto* probe = Make("Probe", {2.2f, 0, 0});  // reaches 1.9; unscaled it would need 0.8
  // Set before the first step, so the default radius of 0.5 takes no part in the result.
  probe->radius = 0.3f;
  world.Step();
  EXPECT_EQ(log, (ContactLog{"Wide enter Probe", "Probe enter Wide"}));
}

// A collider that has stood still long enough for its body to sleep (and the steps of an
// unchanged world to be skipped) follows a change anywhere up its chain, or of its own shape.
TEST_F(Contacts, StillColliderFollowsEveryChangeThatMovesIt) {
  // Handles a case may change: the root of the hierarchy, the collider's direct parent, and the
  // box itself.
  struct Chain {
    Transform* top;
    Transform* parent;
    BoxCollider2D* box;
  };
  // The box starts centred at x -4, from local position -2 plus offset -2, and each change must
  // bring it to the probe. Moving the top by 8 or turning the parent by 180 degrees puts the
  // centre at 4, and scaling the top by 0.25 puts it at -1.
  const struct {
    const char* how;
    bool interfaceTop;
    int links;  // objects between the top and the collider's parent
    float probeX;
    std::function<void(Chain&)> change;
  } cases[] = {
      {"the top moved", false, 0, 4,
       [](Chain& c) {
         c.top->SetPosition({8, 0, 0});
       }},
      {"the parent turned", false, 0, 4, [](Chain& c) { c.parent->SetLocalRotation(180); }},
      {"the top scaled", false, 0, -1,
       [](Chain& c) {
         c.top->SetLocalScale({0.25f, 1, 1});
       }},
      {"reparented", false, 0, 4,
       [](Chain& c) {
         GameObject* there = GameObject::Create("There");
         there->transform().SetPosition({8, 0, 0});
         // With false the box keeps its local position, so its centre lands at 8 - 2 - 2 = 4, on
         // the probe. Keeping the world position would leave it at -4.
         c.box->transform().SetParent(&there->transform(), false);
       }},
      {"the box grew", false, 0, 4,
       [](Chain& c) {
         // A width of 17 reaches 8.5 to each side of -4, so the right edge gets to 4.5 and passes
         // the probe's near edge at 3.5. The centre does not move.
         c.box->size = {17, 1};
       }},
      {"the top of a deep chain moved", false, 12, 4,
       [](Chain& c) {
         c.top->SetPosition({8, 0, 0});
       }},
      // A layout field has no setter to count the change.
      {"an interface top's field moved", true, 0, 4,
       [](Chain& c) {
         c.top->asRectTransform()->anchoredPosition = {8, 0};
       }},
  };
  for (const auto& c : cases) {
    World fresh;
    ContactLog events;
    GameObject* top =
        c.interfaceTop ? GameObject::CreateUI("Top", nullptr) : GameObject::Create("Top");
    Transform* parent = &top->transform();
    // Puts plain objects between the top and the parent. With 12 of them the change has to be
    // noticed from far up the chain, not just from a near ancestor.
    for (int i = 0; i < c.links; ++i) parent = &GameObject::Create("Link", parent)->transform();
    parent = &GameObject::Create("Parent", parent)->transform();
    GameObject* boxObject = GameObject::Create("Box", parent);
    boxObject->transform().SetLocalPosition({-2, 0, 0});
    auto* box = boxObject->AddComponent<BoxCollider2D>();
    box->offset = {-2, 0};  // the shape's centre at x -4
    boxObject->AddComponent<TriggerLog>()->log = &events;
    GameObject* probe = GameObject::Create("Probe");
    probe->transform().SetPosition({c.probeX, 0, 0});
    probe->AddComponent<CircleCollider2D>();
    fresh.RunFrames(90);  // longer than a still body takes to sleep
    // Shows that the pair starts apart, so the line expected later comes from the change and not
    // from the starting layout.
    ASSERT_TRUE(events.empty()) << c.how;
    Chain chain{&top->transform(), parent, box};
    c.change(chain);
    fresh.Step();
    // The probe carries no TriggerLog, so a contact gives one line instead of two.
    EXPECT_EQ(events, (ContactLog{"Box enter Probe"})) << c.how;
  }
}

TEST_F(Contacts, SceneSwitchEndsThemWithoutCallbacks) {
  world.RegisterScene(0, "Board", [this] {
    Make("A", {0, 0, 0});
    Make("B", {0.5f, 0, 0});
  });
  world.LoadSceneNow(0);
  world.Step();
  log.clear();
  // Loading the same scene again removes the touching pair and builds a new one. The old pair ends
  // silently, and the new one is entered at the next step like any fresh overlap.
  world.LoadSceneNow(0);
  EXPECT_TRUE(log.empty());
  world.Step();
  EXPECT_EQ(log, (ContactLog{"A enter B", "B enter A"}));
}

}  // namespace
}  // namespace engine::testing
