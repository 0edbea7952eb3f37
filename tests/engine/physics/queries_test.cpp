/*
 * Asks Physics2D and single colliders what lies at a circle or a point, mostly without stepping
 * the world first. That matters because a query must reflect the current transforms, shapes and
 * enabled states and not those of the last step. Expected results are worked out from plain
 * geometry, with points chosen just inside and just outside an edge.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using Queries = PhysicsTest;

// Keeps the order of the results, so comparisons check the order as well as the contents.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
  std::vector<std::string> out;
  for (auto* c : found) out.push_back(c->name());
  return out;
}

TEST_F(Queries, OverlapCircleAllFindsShapesInsideAndOnTheEdge) {
  Make("Circle", {0, 0, 0})->radius = 1;
  Make<BoxCollider2D>("Box", {5, 0, 0})->size = {2, 2};
  // The circle reaches x 1 and the box covers x 4 to 6. A query at 2.5 with radius 2 spans 0.5 to
  // 4.5 and meets both, while one at 6.6 with radius 0.5 stops at 6.1, short of the box. Touching
  // exactly counts as found, and a negative radius finds nothing.
  const struct {
    Vector2 center;
    float radius;
    std::vector<std::string> expected;
  } cases[] = {
      {{0, 0}, 0.1f, {"Circle"}},  // inside
      {{2, 0}, 1.f, {"Circle"}},   // circles touching at one point
      {{2.01f, 0}, 1.f, {}},       // just outside
      {{6.5f, 0}, 0.5f, {"Box"}},  // touching the box's side
      {{6.6f, 0}, 0.5f, {}},       // outside
      {{2.5f, 0}, 2.f, {"Circle", "Box"}},
      {{20, 20}, 3.f, {}},
      {{0, 0}, -1.f, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.center, c.radius)), c.expected)
        << c.center.x << "," << c.center.y << " r " << c.radius;
  EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f)->name(), "Box");
  // The single-result form reports an empty area as null.
  EXPECT_EQ(Physics2D::OverlapCircle({50, 0}, 0.1f), nullptr);
}

// All three circles have the same place and size, so their state alone can decide which is found.
TEST_F(Queries, DisabledOrInactiveCollidersAreNotFound) {
  auto* off = Make("Off", {0, 0, 0});
  auto* hidden = Make("Hidden", {0, 0, 0});
  Make("On", {0, 0, 0});
  off->SetEnabled(false);
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), (std::vector<std::string>{"On"}));
}

TEST_F(Queries, SeeObjectsWhereTheyAreNowWithoutAStep) {
  auto* c = Make("Moved", {0, 0, 0});
  // Lets the physics world record the old position first. Without it, the query after the move
  // would not show that stale data gets refreshed.
  world.Step();
  c->transform().SetPosition({10, 0, 0});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({10.2f, 0}), c);
}

TEST_F(Queries, OverlapPointFollowsScaleRotationAndOffset) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalScale({3, 3, 1});
  auto* box = Make<BoxCollider2D>("Box", {0, 0, 0}, &parent->transform());
  box->size = {2, 1};  // 6 x 3 in the world
  EXPECT_TRUE(box->OverlapPoint({2.9f, 1.4f}));
  EXPECT_FALSE(box->OverlapPoint({3.1f, 0}));
  // The half extents of 3 by 1.5 swap to 1.5 by 3. The point (0, 2.9) is now inside, and (2.9, 0),
  // which lay within the unturned box, is outside.
  parent->transform().SetRotation(90);  // now 3 wide, 6 tall
  EXPECT_TRUE(box->OverlapPoint({0, 2.9f}));
  EXPECT_FALSE(box->OverlapPoint({2.9f, 0}));
  auto* ring = Make("Ring", {10, 0, 0});
  // Moves the centre to x 11. The point 11.4 is 0.4 away and inside the radius of 0.5, while the
  // object's own position is 1 away and outside.
  ring->offset = {1, 0};
  EXPECT_TRUE(ring->OverlapPoint({11.4f, 0}));
  EXPECT_FALSE(ring->OverlapPoint({10, 0}));
}

}  // namespace
}  // namespace engine::testing
