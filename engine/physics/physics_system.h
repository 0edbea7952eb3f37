#pragma once
// The 2D physics of a World: one Box2D world without gravity, one dynamic sensor body per
// enabled collider. In the Physics step it moves the bodies to their transforms, steps,
// and delivers the contacts that began or ended, after the step. See docs/physics.md.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

class Collider2D;
class InputSystem;
class Physics2DRaycaster;

class Rigidbody2D;

class PhysicsSystem : public FrameSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  void Physics(World& world) override;
  void BeforeSceneUnload(World& world) override;

  // Moves every body to where its transform is now. Queries call it, so they see objects
  // moved earlier in the frame.
  void SyncBodies();

  void AddMovingBody(Rigidbody2D* body);
  void RemoveMovingBody(Rigidbody2D* body);
  // Enabled colliders touching the circle (its edge included) / containing the point, in
  // the order they were created.
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point);

  // Pairs of colliders touching now (as last delivered).
  std::size_t contactCount() const;
  bool Touching(const Collider2D& a, const Collider2D& b) const;

  // Sees colliders under the pointer; registered with the InputSystem while this lives.
  Physics2DRaycaster& raycaster();

  // ---- used by Collider2D
  void Register(Collider2D& collider);
  // Ends the collider's contacts (telling both sides unless `notify` is false).
  void Unregister(Collider2D& collider, bool notify = true);
  void Sync(Collider2D& collider);

 private:
  std::vector<Rigidbody2D*> moving_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
