/*
 * Sends taps and drags through the pointer driver and checks which object receives them when
 * colliders, sorting keys and an interface raycaster compete. The fixture installs a pair of
 * screen and world conversions, so tests can speak in world units while the input system works in
 * pixels. Clicks go to the same log as contacts, and tests whose colliders overlap filter the
 * contact lines out.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/pointer_driver.h"
#include "engine/physics/physics_2d_raycaster.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class Tappable : public Component, public IPointerClickHandler, public IDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerClick(PointerEventData&) override { log->push_back("click:" + name()); }
  void OnDrag(PointerEventData& e) override {
    // The piece moves while the drag is still going on, so the next hit test and the next physics
    // step must both find it at its new place.
    transform().SetPosition(e.worldPosition);  // a board piece follows the finger
  }
};

// Always hits `object` as an interface element would.
class InterfaceStandIn : public PointerRaycaster {
 public:
  GameObject* object = nullptr;
  // Ignores the pointer position, so it reports its object wherever the tap lands.
  void Raycast(Vector2, std::vector<PointerHit>& out) override {
    out.push_back({object, 10, 0, 0});
  }
};

// Keeps just the click lines, in order. Stacked pieces differ in z alone, which 2D contacts
// ignore, so they also log enter lines that these tests do not care about.
ContactLog Clicks(const ContactLog& log) {
  ContactLog out;
  for (const auto& e : log)
    if (e.starts_with("click:")) out.push_back(e);
  return out;
}

// 100 pixels per world unit, y up in the world.
class PhysicsRaycaster : public PhysicsTest {
 protected:
  PhysicsRaycaster() {
    // The two conversions must stay exact inverses, since the driver turns world points into
    // pixels and the raycaster turns them back. World (2, -2) becomes pixel (200, 200) and returns
    // as (2, -2).
    input.SetScreenToWorld([](Vector2 s) { return Vector3{s.x / 100.f, -s.y / 100.f, 0}; });
    input.SetWorldToScreen([](Vector3 w) { return Vector2{w.x * 100.f, -w.y * 100.f}; });
  }
  Collider2D* MakeTappable(const std::string& name, Vector3 at) {
    auto* c = Make<BoxCollider2D>(name, at);
    c->gameObject().AddComponent<Tappable>()->log = &log;
    return c;
  }
  InputSystem& input = world.System<InputSystem>();
  PointerDriver driver{world};
};

// The box covers x 1.5 to 2.5 and y -2.5 to -1.5, so (2.3, -1.8) hits it off centre and (4, -4)
// hits nothing.
TEST_F(PhysicsRaycaster, TapReachesTheColliderUnderThePointer) {
  MakeTappable("Piece", {2, -2, 0});
  driver.TapWorld({2.3f, -1.8f, 0});
  driver.TapWorld({4, -4, 0});
  EXPECT_EQ(log, (ContactLog{"click:Piece"}));
}

TEST_F(PhysicsRaycaster, NearerFirstAndSwitchedOffCollidersAreSeenThrough) {
  MakeTappable("Far", {0, 0, 5});
  auto* near = MakeTappable("Near", {0, 0, -1});
  driver.TapWorld({0, 0, 0});
  near->raycastTarget = false;
  driver.TapWorld({0, 0, 0});
  // Switched back on, so that for the third tap the disabled collider is the one reason Near is
  // skipped.
  near->raycastTarget = true;
  near->SetEnabled(false);
  driver.TapWorld({0, 0, 0});
  EXPECT_EQ(Clicks(log), (ContactLog{"click:Near", "click:Far", "click:Far"}));
}

// Low is nearer at z -1 and would win by distance. High's key of 5 against 0 must decide before
// distance is looked at.
TEST_F(PhysicsRaycaster, SortingKeyRanksAboveDistance) {
  MakeTappable("Low", {0, 0, -1});
  MakeTappable("High", {0, 0, 0});
  physics.raycaster().SetSortingKey([](const GameObject& o) { return o.name() == "High" ? 5 : 0; });
  driver.TapWorld({0, 0, 0});
  EXPECT_EQ(Clicks(log), (ContactLog{"click:High"}));
}

TEST_F(PhysicsRaycaster, InterfaceHitsComeFirst) {
  MakeTappable("Piece", {0, 0, 0});
  GameObject* panel = GameObject::Create("Panel");
  panel->AddComponent<Tappable>()->log = &log;
  InterfaceStandIn ui;
  ui.object = panel;
  input.AddRaycaster(&ui);
  driver.TapWorld({0, 0, 0});
  // `ui` lives on this function's stack and the input system was given its address, so it is taken
  // out before the test returns.
  input.RemoveRaycaster(&ui);
  EXPECT_EQ(log, (ContactLog{"click:Panel"}));
  const auto hits = input.RaycastAll(driver.ToScreen({0, 0, 0}));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].module_priority, Physics2DRaycaster::kModulePriority);
}

TEST_F(PhysicsRaycaster, DraggedPieceIsSeenWhereItWasCarriedAndTouchesASocket) {
  auto* piece = MakeTappable("Piece", {0, 0, 0});
  piece->raycastTarget = true;
  // The box's half width 0.5 plus this radius 0.2 makes contact begin once the piece passes x 2.3.
  // The drag ends at 3 with the two still overlapping, so no exit is logged, and the drag does not
  // count as a click.
  Make("Socket", {3, 0, 0})->radius = 0.2f;
  driver.DragWorld({0, 0, 0}, {3, 0, 0}, 6);
  EXPECT_NEAR(piece->transform().position().x, 3.f, 1e-4f);
  EXPECT_EQ(log, (ContactLog{"Piece enter Socket", "Socket enter Piece"}));
}

}  // namespace
}  // namespace engine::testing
