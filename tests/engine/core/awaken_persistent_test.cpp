#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

class Persistent : public engine::Component {
 protected:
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
    next = engine::GameObject::Create("Hub")->AddComponent<Counter>();
    engine::GameObject::Create("Other")->AddComponent<Counter>();
  }
  EXPECT_EQ(next->awakes, 1);
}
