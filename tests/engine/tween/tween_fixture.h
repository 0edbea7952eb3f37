#pragma once
// A World stepping at the fixed step with one object to move, and a log of callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/shortcuts.h"

namespace tween_test {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : object(engine::GameObject::Create("Mover")), t(object->transform()) {}

  // A callback that records `name` when it fires.
  engine::tween::Callback Note(std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
  }
  std::size_t CountOf(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& e : events) n += e == name;
    return n;
  }
  float x() const { return t.position().x; }

  engine::World world;
  engine::GameObject* object;
  engine::Transform& t;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace tween_test
