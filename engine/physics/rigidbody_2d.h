#pragma once
// Optional on an object with colliders. Every collider body is already dynamic (that is
// what lets Box2D report sensor contacts between any two colliders), so a Rigidbody2D only
// adds motion: its velocity moves the object's transform before each physics step.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  Vector2 velocity{};  // world units per second of game time

 protected:
  // Registered with the physics system while enabled, so the step does not search the scene.
  void EngineEnable() override;
  void EngineDisable() override;
};

}  // namespace engine
