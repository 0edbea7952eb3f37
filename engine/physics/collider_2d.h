#pragma once
// A 2D collider: a sensor shape whose Box2D body follows the object's transform. Contacts
// reach every enabled component of both objects as OnTriggerEnter2D / OnTriggerExit2D; the
// pointer sees the collider's object while raycastTarget is set. See docs/physics.md.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;

class Collider2D : public Component {
 public:
  enum class Shape { Box, Circle };

  Collider2D();
  ~Collider2D() override;

  // Centre of the shape in the object's local space (scaled and rotated with it).
  Vector2 offset{};
  // Every collider is a sensor (contacts only, no collision response); kept so content
  // reads like the engines it was written for.
  bool isTrigger = true;
  // Whether the pointer sees this collider's object.
  bool raycastTarget = true;

  virtual Shape shape() const = 0;
  // Whether the world point lies inside the shape, where the transform is now.
  bool OverlapPoint(Vector2 worldPoint);

  // ---- used by the physics system
  // Body-space shape for the given lossy scale: centre x, centre y, then half extents
  // (box) or radius and 0 (circle).
  virtual std::array<float, 4> ScaledShape(Vector2 lossyScale) const = 0;
  std::uint64_t serial() const { return serial_; }
  b2Body* body() const { return body_; }
  b2Fixture* fixture() const { return fixture_; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend class PhysicsSystem;
  std::uint64_t serial_;
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  std::array<float, 4> built_shape_{};
  // The transform chain and lossy scale the body was last placed from.
  TransformChainStamp placed_from_;
  Vector2 placed_scale_{1, 1};
};

}  // namespace engine
