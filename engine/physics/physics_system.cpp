#include "engine/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d_raycaster.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Box2D asserts on polygons without area.
constexpr float kMinHalfExtent = 1e-3f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Colliders of one object never report contacts with each other.
class SameObjectFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return &ColliderOf(a)->gameObject() != &ColliderOf(b)->gameObject();
  }
};

struct PairKey {
  std::uint64_t low, high;
  bool operator==(const PairKey&) const = default;
};

PairKey KeyOf(const Collider2D& a, const Collider2D& b) {
  return {std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial())};
}

}  // namespace

struct PhysicsSystem::Impl : public b2ContactListener {
  struct Touch {
    PairKey key;
    Handle<Collider2D> a, b;
  };
  struct Change {
    Touch pair;
    bool touching;
  };

  b2World world{b2Vec2(0, 0)};
  SameObjectFilter filter;
  std::vector<Collider2D*> colliders;  // registered (enabled, active)
  std::vector<Touch> touching;         // as last delivered
  std::vector<Change> recorded;        // contact changes Box2D reported, in order
  bool removingBody = false;
  bool unloading = false;
  // Whether a body was made, moved, reshaped or removed since the last step. A step of a
  // world where none was changes nothing: the bodies never move by themselves (no gravity,
  // no velocity), so every contact would test as it did.
  bool changedSinceStep = true;
  InputSystem* input = nullptr;
  std::unique_ptr<Physics2DRaycaster> raycaster;

  Impl() {
    world.SetContactListener(this);
    world.SetContactFilter(&filter);
  }

  // Called by Box2D inside Step, and outside it when a fixture is rebuilt. Only recorded:
  // nothing reaches game code, and no body changes, until Box2D has returned.
  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }
  void Record(b2Contact* c, bool begin) {
    if (removingBody) return;  // Unregister ends that collider's contacts itself
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (b->serial() < a->serial()) std::swap(a, b);  // the older collider hears first
    recorded.push_back({{KeyOf(*a, *b), a, b}, begin});
  }

  std::vector<Touch>::iterator Find(PairKey key) {
    return std::find_if(touching.begin(), touching.end(),
                        [&](const Touch& t) { return t.key == key; });
  }

  static bool Registered(const Handle<Collider2D>& h) {
    Collider2D* c = h.get();
    return c && c->body() != nullptr;
  }

  void BuildFixture(Collider2D& c, const std::array<float, 4>& s) {
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    b2PolygonShape box;
    b2CircleShape circle;
    if (c.shape() == Collider2D::Shape::Box) {
      box.SetAsBox(std::max(s[2], kMinHalfExtent), std::max(s[3], kMinHalfExtent),
                   b2Vec2(s[0], s[1]), 0);
      fd.shape = &box;
    } else {
      circle.m_p.Set(s[0], s[1]);
      circle.m_radius = s[2];
      fd.shape = &circle;
    }
    c.fixture_ = c.body_->CreateFixture(&fd);
    c.built_shape_ = s;
  }

  void Deliver(const Touch& t, bool enter) {
    auto deliverTo = [&](const Handle<Collider2D>& self, const Handle<Collider2D>& other) {
      if (!self) return;
      std::vector<Handle<Component>> targets;
      for (const auto& c : self->gameObject().components()) targets.emplace_back(c.get());
      for (auto& h : targets) {
        // A handler may end the pair (disable or destroy a collider); the rest of an
        // enter would then arrive after its exit.
        if (!self || !other || (enter && Find(t.key) == touching.end())) return;
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (enter)
          c->DeliverTriggerEnter(other.get());
        else
          c->DeliverTriggerExit(other.get());
      }
    };
    deliverTo(t.a, t.b);
    deliverTo(t.b, t.a);
  }

  // Folds what Box2D reported into begun and ended pairs, then tells both objects.
  void DeliverRecorded() {
    std::vector<Change> net;
    for (const Change& ch : recorded) {
      auto it = std::find_if(net.begin(), net.end(),
                             [&](const Change& n) { return n.pair.key == ch.pair.key; });
      if (it == net.end())
        net.push_back(ch);
      else
        it->touching = ch.touching;
    }
    recorded.clear();
    std::vector<Touch> begun, ended;
    for (const Change& ch : net) {
      auto known = Find(ch.pair.key);
      if (ch.touching && known == touching.end() && Registered(ch.pair.a) &&
          Registered(ch.pair.b)) {
        touching.push_back(ch.pair);
        begun.push_back(ch.pair);
      } else if (!ch.touching && known != touching.end()) {
        ended.push_back(*known);
        touching.erase(known);
      }
    }
    // Leaving one trigger and entering another in the same step reads in that order.
    for (const Touch& t : ended) Deliver(t, false);
    for (const Touch& t : begun) Deliver(t, true);
  }
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
  if (World* world = World::CurrentOrNull()) {
    impl_->input = &world->System<InputSystem>();
    impl_->raycaster = std::make_unique<Physics2DRaycaster>(*this, *impl_->input);
    impl_->input->AddRaycaster(impl_->raycaster.get());
  }
}

PhysicsSystem::~PhysicsSystem() {
  // The input system was created first, so it is still alive here.
  if (impl_->input) impl_->input->RemoveRaycaster(impl_->raycaster.get());
  for (Collider2D* c : impl_->colliders) {
    c->system_ = nullptr;
    c->body_ = nullptr;
    c->fixture_ = nullptr;
  }
}

Physics2DRaycaster& PhysicsSystem::raycaster() {
  return *impl_->raycaster;
}

void PhysicsSystem::Register(Collider2D& c) {
  if (c.system_) return;
  const Transform& t = c.transform();
  const Vector3 p = t.position();
  b2BodyDef def;
  // Dynamic, so that Box2D reports contacts between any two colliders; no gravity, no
  // rotation of its own. Contacts only change when something moves or changes shape, and
  // Sync wakes a body that does, so every pair that could begin or end touching has an awake
  // body in the step after the change. Every body sleeps again after each step (see
  // Physics): Box2D tests no pair of sleepers, which keeps steps of large boards cheap.
  def.type = b2_dynamicBody;
  def.gravityScale = 0;
  def.allowSleep = true;
  def.fixedRotation = true;
  def.position.Set(p.x, p.y);
  def.angle = t.rotation() * mathf::kDeg2Rad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.body_ = impl_->world.CreateBody(&def);
  c.system_ = this;
  const Vector3 s = t.lossyScale();
  c.placed_scale_ = {s.x, s.y};
  c.placed_from_.Record(t);
  impl_->BuildFixture(c, c.ScaledShape(c.placed_scale_));
  impl_->colliders.push_back(&c);
  impl_->changedSinceStep = true;
}

void PhysicsSystem::Unregister(Collider2D& c, bool notify) {
  if (c.system_ != this) return;
  std::erase(impl_->colliders, &c);
  std::vector<Impl::Touch> ended;
  for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
    if (it->a.Is(&c) || it->b.Is(&c)) {
      ended.push_back(*it);
      it = impl_->touching.erase(it);
    } else {
      ++it;
    }
  }
  impl_->removingBody = true;
  impl_->world.DestroyBody(c.body_);
  impl_->removingBody = false;
  impl_->changedSinceStep = true;
  c.body_ = nullptr;
  c.fixture_ = nullptr;
  c.system_ = nullptr;
  // Ends reach the game at once, while both colliders still exist; not while a scene is
  // being torn down, when the other side may already be gone.
  if (!notify || impl_->unloading) return;
  for (const auto& t : ended) impl_->Deliver(t, false);
}

void PhysicsSystem::Sync(Collider2D& c) {
  if (!c.body_) return;
  const Transform& t = c.transform();
  // Most bodies stay where they are from one frame to the next: composing their world pose
  // again would only find the body already there.
  if (!c.placed_from_.Matches(t)) {
    const Vector3 p = t.position();
    const float angle = t.rotation() * mathf::kDeg2Rad;
    const b2Vec2 pos(p.x, p.y);
    if (c.body_->GetPosition() != pos || c.body_->GetAngle() != angle) {
      c.body_->SetTransform(pos, angle);
      c.body_->SetLinearVelocity(b2Vec2(0, 0));
      c.body_->SetAwake(true);
      impl_->changedSinceStep = true;
    }
    const Vector3 s = t.lossyScale();
    c.placed_scale_ = {s.x, s.y};
    c.placed_from_.Record(t);
  }
  // The collider's own size or offset may have changed.
  const std::array<float, 4> shape = c.ScaledShape(c.placed_scale_);
  if (shape != c.built_shape_) {
    c.body_->DestroyFixture(c.fixture_);
    impl_->BuildFixture(c, shape);
    c.body_->SetAwake(true);
    impl_->changedSinceStep = true;
  }
}

void PhysicsSystem::SyncBodies() {
  for (Collider2D* c : impl_->colliders) Sync(*c);
}

void PhysicsSystem::Physics(World& world) {
  impl_->unloading = false;
  const float dt = world.clock().deltaTime;
  if (dt > 0) {
    const std::vector<Rigidbody2D*> bodies = moving_;  // a move may enable or disable one
    for (Rigidbody2D* rb : bodies)
      if (rb->isActiveAndEnabled() && (rb->velocity.x != 0 || rb->velocity.y != 0))
        rb->transform().Translate(Vector3(rb->velocity * dt));
  }
  SyncBodies();
  if (impl_->changedSinceStep) {
    impl_->changedSinceStep = false;
    // A step of no time: Box2D finds the pairs that came near and tests the pairs of awake
    // bodies, which is all a world of sensors needs. There is nothing to solve (no body has
    // a velocity, a sensor makes no island), and its solver would only run sleep timers.
    impl_->world.Step(0, kVelocityIterations, kPositionIterations);
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
      if (b->IsAwake()) b->SetAwake(false);
  }
  impl_->DeliverRecorded();
}

void PhysicsSystem::AddMovingBody(Rigidbody2D* body) {
  moving_.push_back(body);
}

void PhysicsSystem::RemoveMovingBody(Rigidbody2D* body) {
  std::erase(moving_, body);
}

void Rigidbody2D::EngineEnable() {
  World::Current().System<PhysicsSystem>().AddMovingBody(this);
}

void Rigidbody2D::EngineDisable() {
  if (World* w = World::CurrentOrNull())
    if (auto* physics = w->FindSystem<PhysicsSystem>()) physics->RemoveMovingBody(this);
}

void PhysicsSystem::BeforeSceneUnload(World&) {
  impl_->unloading = true;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vector2 center, float radius) {
  std::vector<Collider2D*> out;
  if (!(radius >= 0)) return out;
  SyncBodies();
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform at(b2Vec2(center.x, center.y), b2Rot(0));
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } query;
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  impl_->world.QueryAABB(&query, box);
  for (b2Fixture* f : query.found)
    if (b2TestOverlap(f->GetShape(), 0, &circle, 0, f->GetBody()->GetTransform(), at))
      out.push_back(ColliderOf(f));
  std::sort(out.begin(), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vector2 point) {
  std::vector<Collider2D*> out;
  SyncBodies();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(p)) out->push_back(ColliderOf(f));
      return true;
    }
  } query;
  query.p.Set(point.x, point.y);
  query.out = &out;
  b2AABB box;
  box.lowerBound = query.p;
  box.upperBound = query.p;
  impl_->world.QueryAABB(&query, box);
  std::sort(out.begin(), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
  return out;
}

std::size_t PhysicsSystem::contactCount() const {
  return impl_->touching.size();
}

bool PhysicsSystem::Touching(const Collider2D& a, const Collider2D& b) const {
  return impl_->Find(KeyOf(a, b)) != impl_->touching.end();
}

}  // namespace engine
