#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <atomic>

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> g_next_serial{1};
}  // namespace

Collider2D::Collider2D() : serial_(g_next_serial++) {}

Collider2D::~Collider2D() {
  // Normally the body went with OnDisable; this covers a collider freed some other way.
  if (system_) system_->Unregister(*this, false);
}

void Collider2D::EngineEnable() {
  if (World* world = World::CurrentOrNull()) world->System<PhysicsSystem>().Register(*this);
}

void Collider2D::EngineDisable() {
  if (system_) system_->Unregister(*this);
}

bool Collider2D::OverlapPoint(Vector2 p) {
  if (!system_) return false;
  system_->Sync(*this);
  return fixture_ && fixture_->TestPoint(b2Vec2(p.x, p.y));
}

}  // namespace engine
