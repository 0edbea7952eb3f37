/*
 * Pins down when Awake runs for objects built inside a World::ConstructionScope: it waits for the
 * outermost scope to close, unless AwakenNow wakes a tree earlier. Counter counts the calls, so a
 * skipped awakening and a repeated one both show.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

class Persistent : public engine::Component {
 protected:
  // Moves the object to the persistent scene from within its own awakening, while the roots
  // created after it are still waiting for theirs.
  void Awake() override { engine::World::Current().DontDestroyOnLoad(&gameObject()); }
};

class Counter : public engine::Component {
 public:
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
};

}  // namespace

TEST(ConstructionScope, RootAfterOneMovedToThePersistentSceneStillAwakesWithTheScope) {
  engine::World world;
  Counter* next = nullptr;
  {
    engine::World::ConstructionScope scope(world);
    engine::GameObject::Create("Managers")->AddComponent<Persistent>();
    // Hub comes directly after the root that leaves, the place a walk over the roots would skip if
    // it lost its position.
    next = engine::GameObject::Create("Hub")->AddComponent<Counter>();
    engine::GameObject::Create("Other")->AddComponent<Counter>();
  }
  EXPECT_EQ(next->awakes, 1);
}

// A root built in its own scope inside an open construction can be woken at once; the rest
// of the construction still waits for its scope, and nothing awakes twice.
TEST(ConstructionScope, AwakenNowWakesOneTreeWhileTheOuterConstructionWaits) {
  engine::World world;
  Counter* early = nullptr;
  Counter* child = nullptr;
  Counter* later = nullptr;
  {
    engine::World::ConstructionScope outer(world);
    later = engine::GameObject::Create("Scene")->AddComponent<Counter>();
    engine::GameObject* root = nullptr;
    {
      engine::World::ConstructionScope inner(world);
      root = engine::GameObject::Create("Managers");
      early = root->AddComponent<Counter>();
      child = engine::GameObject::Create("Music", &root->transform())->AddComponent<Counter>();
    }
    // Closing the inner scope wakes nothing while the outer one is open.
    EXPECT_EQ(early->awakes, 0);
    world.AwakenNow(*root);
    EXPECT_EQ(early->awakes, 1);
    EXPECT_EQ(child->awakes, 1);
    EXPECT_EQ(later->awakes, 0);
  }
  // Still 1 after the outer scope has closed: a tree woken early is not woken again.
  EXPECT_EQ(early->awakes, 1);
  EXPECT_EQ(later->awakes, 1);
}
