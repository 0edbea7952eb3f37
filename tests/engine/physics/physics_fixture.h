/*
 * Supplies the physics tests with a world, its PhysicsSystem and a shared text log of contacts.
 * Objects built by Make carry a collider and a TriggerLog that writes to that log, so a test
 * places objects, steps the world and compares the lines. AnimateStep lets a test run its own code
 * in the part of a frame where tweens move things.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_system.h"

namespace engine::testing {

using ContactLog = std::vector<std::string>;

// Writes "<self> enter <other>" / "<self> exit <other>".
class TriggerLog : public Component {
 public:
  // Not owned. It has to point at a live log before the first contact is delivered, which Make
  // sees to.
  ContactLog* log = nullptr;

 protected:
  void OnTriggerEnter2D(Collider2D* other) override {
    log->push_back(name() + " enter " + other->name());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    log->push_back(name() + " exit " + other->name());
  }
};

// Moves things in the Animate step, where tweens run.
class AnimateStep : public FrameSystem {
 public:
  // May be left empty, in which case the step does nothing. Once set, it runs again on each frame
  // until it is replaced.
  std::function<void()> run;
  void Animate(World&) override {
    if (run) run();
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  template <typename C = CircleCollider2D>
  C* Make(const std::string& name, Vector3 position, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    // A world position, set after parenting, so a scaled or moved parent does not shift where the
    // object stands.
    o->transform().SetPosition(position);
    C* c = o->AddComponent<C>();
    o->AddComponent<TriggerLog>()->log = &log;
    return c;
  }

  World world;
  // Bound from `world`, which must stay declared above it because members are initialised in
  // declaration order.
  PhysicsSystem& physics = world.System<PhysicsSystem>();
  ContactLog log;
};

}  // namespace engine::testing
