/*
 * Builds small object trees and checks sibling order, the arithmetic between local and world
 * space, UI rectangles, lookups by type and by path, and handles to destroyed things.
 * GameObject::Create is not given a world, so each test declares its World before creating
 * anything. Objects and components are held as plain pointers that the tests don't delete; where
 * destruction is the subject, handles watch the target and a Step carries it out.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {
struct Marker : Component {
  int id = 0;
};
// A second component type, so that a lookup by type can miss on one object and hit on another.
struct Other : Component {};

// Rotations and scales run through float arithmetic, so results such as a quarter turn are
// compared with a tolerance and not for equality.
constexpr float kEps = 1e-4f;
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z, b.z, kEps);
}
}  // namespace

TEST(Hierarchy, ChildrenBySiblingIndex) {
  World world;
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", &root->transform());
  auto* b = GameObject::Create("b", &root->transform());
  auto* c = GameObject::Create("c", &root->transform());
  EXPECT_EQ(root->transform().childCount(), 3);
  EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &c->transform());
  EXPECT_EQ(root->transform().GetChild(1), &a->transform());
  // An index past the end means the last place: the order was c, a, b and becomes c, b, a.
  a->transform().SetSiblingIndex(99);
  EXPECT_EQ(root->transform().GetChild(2), &a->transform());
  EXPECT_EQ(b->transform().parent(), &root->transform());
  EXPECT_EQ(root->transform().Find("b"), &b->transform());
}

TEST(Hierarchy, WorldPositionComposesRotationAndScale) {
  World world;
  auto* parent = GameObject::Create("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  auto* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by (10, 0) to (10, 2).
  ExpectNear(child->transform().position(), {10, 2, 0});
  child->transform().SetPosition({10, 4, 0});
  // The same steps undone in reverse: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0),
  // and halved (2, 0).
  ExpectNear(child->transform().localPosition(), {2, 0, 0});
  EXPECT_NEAR(child->transform().rotation(), 90, kEps);
}

TEST(Hierarchy, ReparentKeepsWorldPositionUnlessTold) {
  World world;
  auto* a = GameObject::Create("a");
  a->transform().SetLocalPosition({5, 5, 0});
  auto* o = GameObject::Create("o");
  o->transform().SetLocalPosition({1, 2, 0});
  o->transform().SetParent(&a->transform());
  ExpectNear(o->transform().position(), {1, 2, 0});
  // To stay at (1, 2) in the world under a parent at (5, 5), the local position has to become (1 -
  // 5, 2 - 5).
  ExpectNear(o->transform().localPosition(), {-4, -3, 0});
  auto* o2 = GameObject::Create("o2");
  o2->transform().SetLocalPosition({1, 2, 0});
  // With false the local position is kept instead, so the object moves in the world to (5 + 1, 5 +
  // 2).
  o2->transform().SetParent(&a->transform(), false);
  ExpectNear(o2->transform().position(), {6, 7, 0});
}

TEST(Hierarchy, RectTransformAnchorsPivotAndSize) {
  World world;
  auto* canvas = GameObject::CreateUI("canvas", nullptr);
  canvas->rectTransform()->sizeDelta = {800, 600};
  auto* panel = GameObject::CreateUI("panel", &canvas->transform());
  auto* rt = panel->rectTransform();
  rt->anchorMin = {1, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {1, 1};
  rt->sizeDelta = {100, 50};
  rt->anchoredPosition = {-10, -10};
  // Top-right corner of an 800x600 canvas centred on the origin.
  ExpectNear(rt->localPosition(), {390, 290, 0});
  const Rect world_rect = rt->WorldRect();
  // The rect starts at its lowest x and y. The pivot is the panel's top-right corner, so the whole
  // size is subtracted: 390 - 100 and 290 - 50.
  EXPECT_NEAR(world_rect.x, 290, kEps);
  EXPECT_NEAR(world_rect.y, 240, kEps);
  auto* fill = GameObject::CreateUI("fill", &canvas->transform());
  fill->rectTransform()->Stretch();
  EXPECT_EQ(fill->rectTransform()->rect().size(), Vector2(800, 600));
}

TEST(Lookup, ComponentsOnSelfParentsChildrenAndByType) {
  World world;
  auto* root = GameObject::Create("root");
  auto* m = root->AddComponent<Marker>();
  auto* child = GameObject::Create("child", &root->transform());
  auto* leaf = GameObject::Create("leaf", &child->transform());
  auto* o = leaf->AddComponent<Other>();
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
  EXPECT_EQ(root->GetComponentInChildren<Other>(), o);
  EXPECT_EQ(root->GetComponent<Other>(), nullptr);
  child->SetActive(false);
  // The leaf was not switched off itself; its inactive parent is enough to hide it from the
  // search. Passing true includes inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Other>(true), o);
  EXPECT_TRUE(world.FindObjectsOfType<Other>().empty());
  child->SetActive(true);
  EXPECT_EQ(world.FindObjectsOfType<Other>().size(), 1u);
  EXPECT_EQ(GameObject::Find("root/child/leaf"), leaf);
  // A bare name also finds an object deep in the tree, while a name with slashes is followed from
  // the root down.
  EXPECT_EQ(GameObject::Find("leaf"), leaf);
  EXPECT_EQ(leaf->path(), "root/child/leaf");
  EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());
}

TEST(Handles, TestFalseTheFrameAfterDestroy) {
  World world;
  auto* o = GameObject::Create("o");
  auto* m = o->AddComponent<Marker>();
  Handle<GameObject> ho(o);
  Handle<Marker> hm(m);
  // The handle to the base type is made from another handle, and must notice the destruction just
  // like the one it came from.
  Handle<Component> hc = hm;
  GameObject::Destroy(o);
  // Destroy only marks the object; it goes away during the Step, so until then the handles still
  // test true.
  EXPECT_TRUE(ho && hm && hc);
  world.Step();
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hm);
  EXPECT_FALSE(hc);
  EXPECT_EQ(hm.get(), nullptr);
}

TEST(Handles, DestroyedComponentLeavesItsObject) {
  World world;
  auto* o = GameObject::Create("o");
  auto* m = o->AddComponent<Marker>();
  Handle<Marker> hm(m);
  GameObject::Destroy(m);
  world.Step();
  EXPECT_FALSE(hm);
  EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
}

TEST(Lookup, PathSegmentsPickTheNthChildOfAName) {
  World world;
  auto* root = GameObject::Create("root");
  auto* first = GameObject::Create("item", &root->transform());
  auto* second = GameObject::Create("item", &root->transform());
  GameObject::Create("leaf", &second->transform());
  // The index counts only siblings with the same name, from zero. No index means the first one,
  // and an index past the last match gives null.
  EXPECT_EQ(GameObject::Find("root/item"), first);
  EXPECT_EQ(GameObject::Find("root/item[0]"), first);
  EXPECT_EQ(GameObject::Find("root/item[1]"), second);
  EXPECT_NE(GameObject::Find("root/item[1]/leaf"), nullptr);
  EXPECT_EQ(GameObject::Find("root/item[2]"), nullptr);
}
