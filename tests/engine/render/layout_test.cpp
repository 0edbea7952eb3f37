/*
 * Checks where vertical, horizontal and grid layout groups put their children, and how a content
 * size fitter takes its size from what is inside. Each test sets up a parent and children through
 * Fixture, forces a rebuild instead of stepping the world, and compares top-left corners or sizes.
 * Changes to the tree or to settings are followed by a rebuild before results are read.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/layout_rebuilder.h"

using namespace engine;

namespace {

// The world is declared first, so it exists before the parent object is created and is destroyed
// last.
struct Fixture {
  World world;
  GameObject* parent = GameObject::CreateUI("Parent", nullptr);
  RectTransform& rect() { return *parent->rectTransform(); }
  // With both preferred values left at -1 the child gets no LayoutElement and has only its
  // sizeDelta; giving either one adds the element and writes both.
  RectTransform* Child(Vector2 size, float prefW = -1, float prefH = -1) {
    auto* c = GameObject::CreateUI("Child", &parent->transform())->rectTransform();
    c->sizeDelta = size;
    if (prefW >= 0 || prefH >= 0) {
      auto* le = c->gameObject().AddComponent<LayoutElement>();
      le->preferredWidth = prefW;
      le->preferredHeight = prefH;
    }
    return c;
  }
  // Top-left corner of a child, measured from the parent's top-left corner (y down).
  Vector2 TopLeft(const RectTransform* c) {
    const Rect pr = rect().rect();
    const Vector3 p = c->localPosition();
    const Rect r = c->rect();
    // Each rect is relative to its own pivot, and the child's position joins the two. With centred
    // pivots, a 50x40 child at (-65, 120) in a 200x300 parent gives x = -65 - 25 + 100 = 10 and y
    // = 150 - (120 - 20 + 40) = 10.
    return {p.x + r.x - pr.x, (pr.y + pr.height) - (p.y + r.y + r.height)};
  }
};

TEST(LayoutGroups, VerticalStacksActiveChildrenInSiblingOrder) {
  struct Case {
    const char* name;
    bool forceExpand;
    TextAnchor align;
    Vector2 first, third;
  };
  // The two active children and one gap take 40 + 5 + 40 = 85 of the 280 left inside the padding.
  // Packed, the third child starts at 10 + 40 + 5 = 55. Shared, the spare 195 adds 97.5 to each
  // slot, so it starts at 10 + 137.5 + 5 = 152.5. Centred, the block starts at 10 + 97.5 = 107.5
  // and the third child 45 lower, again at 152.5.
  const Case cases[] = {
      {"packed at the top", false, TextAnchor::UpperLeft, {10, 10}, {10, 55}},
      {"spare room shared", true, TextAnchor::UpperLeft, {10, 10}, {10, 152.5f}},
      {"block centred", false, TextAnchor::MiddleCenter, {75, 107.5f}, {75, 152.5f}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.rect().sizeDelta = {200, 300};
    auto* g = f.parent->AddComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 10, 10};
    g->spacing = 5;
    g->childForceExpandHeight = c.forceExpand;
    g->childAlignment = c.align;
    auto* first = f.Child({50, 40});
    f.Child({50, 40})->gameObject().SetActive(false);  // takes no part
    auto* third = f.Child({50, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(f.rect());
    EXPECT_NEAR(f.TopLeft(first).x, c.first.x, 1e-3f) << c.name;
    EXPECT_NEAR(f.TopLeft(first).y, c.first.y, 1e-3f) << c.name;
    EXPECT_NEAR(f.TopLeft(third).x, c.third.x, 1e-3f) << c.name;
    EXPECT_NEAR(f.TopLeft(third).y, c.third.y, 1e-3f) << c.name;
    // Spare room widens the slots, not the children: their size stays as given in every case.
    EXPECT_EQ(third->rect().size(), (Vector2{50, 40})) << c.name;
  }
}

TEST(LayoutGroups, HorizontalControlsSizesFromPreferredValues) {
  Fixture f;
  f.rect().sizeDelta = {200, 80};
  auto* g = f.parent->AddComponent<HorizontalLayoutGroup>();
  g->spacing = 10;
  // Sizes now come from the preferred values, so the children's own 5x5 no longer matters.
  g->childControlWidth = g->childControlHeight = true;
  g->childForceExpandWidth = false;
  g->childAlignment = TextAnchor::MiddleCenter;
  auto* a = f.Child({5, 5}, 30, 20);
  auto* b = f.Child({5, 5}, 60, 20);
  LayoutRebuilder::ForceRebuildLayoutImmediate(f.rect());
  EXPECT_NEAR(f.TopLeft(a).x, 50, 1e-3f);  // 100 of content centred in 200
  EXPECT_NEAR(f.TopLeft(b).x, 90, 1e-3f);
  EXPECT_EQ(b->rect().size(), (Vector2{60, 80}));  // the cross axis expands to the band
  // Reordering siblings reorders the layout.
  b->SetAsFirstSibling();
  LayoutRebuilder::ForceRebuildLayoutImmediate(f.rect());
  EXPECT_NEAR(f.TopLeft(b).x, 50, 1e-3f);
  // With b first, a starts after b's 60 and the gap of 10: 50 + 60 + 10 = 120.
  EXPECT_NEAR(f.TopLeft(a).x, 120, 1e-3f);
}

TEST(LayoutGroups, GridPlacesCellsRowByRow) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    int index;
    Vector2 topLeft;
  };
  using G = GridLayoutGroup;
  // A cell and its gap take 110 across and 60 down. With two columns, child 3 is in the second
  // column of the second row, at (110, 60). Two fixed rows for five children need three columns,
  // which puts child 4 there as well. Starting at the lower left, child 0 goes to the bottom of
  // two rows, at y 60.
  const Case cases[] = {
      {G::Constraint::FixedColumnCount, G::Corner::UpperLeft, 3, {110, 60}},
      {G::Constraint::FixedColumnCount, G::Corner::UpperLeft, 4, {0, 120}},
      {G::Constraint::FixedColumnCount, G::Corner::UpperRight, 0, {110, 0}},
      {G::Constraint::FixedRowCount, G::Corner::UpperLeft, 4, {110, 60}},  // 3 columns
      {G::Constraint::Flexible, G::Corner::UpperLeft, 2, {220, 0}},
      {G::Constraint::Flexible, G::Corner::LowerLeft, 0, {0, 60}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.rect().sizeDelta = {340, 300};
    auto* g = f.parent->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = c.constraint;
    // The Flexible rows ignore this count: three columns take 320 of the 340 available and a
    // fourth would need 430, so child 2 is still in the first row, at x 220.
    g->constraintCount = 2;
    g->startCorner = c.corner;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(f.Child({7, 7}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(f.rect());
    const Vector2 p = f.TopLeft(kids[static_cast<std::size_t>(c.index)]);
    EXPECT_NEAR(p.x, c.topLeft.x, 1e-3f) << c.index;
    EXPECT_NEAR(p.y, c.topLeft.y, 1e-3f) << c.index;
    // The cell size replaces the 7x7 the children were created with.
    EXPECT_EQ(kids[0]->rect().size(), (Vector2{100, 50}));
  }
}

TEST(LayoutGroups, ContentSizeFitterTakesThePreferredSizeOfNestedGroups) {
  Fixture f;
  f.rect().sizeDelta = {200, 10};
  auto* g = f.parent->AddComponent<VerticalLayoutGroup>();
  g->padding = {10, 10, 10, 10};
  g->spacing = 5;
  f.parent->AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  f.Child({50, 40});
  f.Child({50, 40});
  // Its height of 1 is a decoy: the fitter must raise it to 30, the height of its leaves. An outer
  // height based on the old value would be 111 instead of 140.
  auto* inner = f.Child({50, 1});
  inner->gameObject().AddComponent<HorizontalLayoutGroup>();
  for (int i = 0; i < 2; ++i)
    GameObject::CreateUI("Leaf", inner)->rectTransform()->sizeDelta = {20, 30};
  auto* innerFit = inner->gameObject().AddComponent<ContentSizeFitter>();
  innerFit->verticalFit = innerFit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(f.rect());
  // Two leaves of 20 side by side without spacing make 40, and the taller leaf sets the height.
  EXPECT_EQ(inner->rect().size(), (Vector2{40, 30}));
  EXPECT_FLOAT_EQ(f.rect().rect().height, 10 + 40 + 5 + 40 + 5 + 30 + 10);
}

}  // namespace
