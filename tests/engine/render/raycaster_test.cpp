/*
 * Checks which interface elements a raycast at a screen point reports, and in what order. Each
 * test builds a small canvas tree in a fresh Scene; At() feeds one point to one or more
 * raycasters, gathers their hits in a single list and hands it to Names(), which sorts them by
 * canvas and turns them into object names to compare. Sizes are in pixels, so the expected hits
 * follow from a box's size around the screen centre at (100, 50).
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/graphic_raycaster.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"

using namespace engine;

namespace {

// 200x100 screen, one interface unit per pixel, origin of the canvas at the screen centre.
struct Scene {
  World world;
  Scene() {
    world.System<RenderSystem>().SetScreenSize({200, 100});
    GameObject::Create("Cam")->AddComponent<Camera>();
  }
  GraphicRaycaster* NewCanvas(int order) {
    GameObject* root = GameObject::CreateUI("Canvas", nullptr);
    root->AddComponent<Canvas>()->sortingOrder = order;
    return root->AddComponent<GraphicRaycaster>();
  }
  GameObject* Box(const char* name, Transform* parent, Vector2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
  }
  std::vector<std::string> Names(std::vector<PointerHit> hits) {
    // Stable, because hits of equal sorting order must keep the sequence in which their raycaster
    // reported them; the tests compare that sequence.
    std::stable_sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) {
      return a.sorting_order > b.sorting_order;
    });
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.object->name());
    return out;
  }
  std::vector<std::string> At(std::initializer_list<GraphicRaycaster*> casters, Vector2 screen) {
    std::vector<PointerHit> hits;
    for (auto* c : casters) c->Raycast(screen, hits);
    for (const auto& h : hits) EXPECT_EQ(h.module_priority, GraphicRaycaster::kModulePriority);
    return Names(hits);
  }
};

TEST(GraphicRaycaster, ReturnsEveryTargetUnderThePointTopMostFirst) {
  Scene s;
  auto* caster = s.NewCanvas(0);
  Transform* root = &caster->transform();
  GameObject* back = s.Box("Back", root, {200, 100});
  s.Box("Inner", &back->transform(), {40, 40});
  // Front spans x 70 to 130 and y 20 to 80, so (100, 50) meets all three boxes while (10, 10)
  // meets only Back, which fills the screen.
  s.Box("Front", root, {60, 60});
  GameObject* label = GameObject::CreateUI("Label", root);
  label->AddComponent<Text>()->raycastTarget = false;
  EXPECT_EQ(s.At({caster}, {100, 50}), (std::vector<std::string>{"Front", "Inner", "Back"}));
  EXPECT_EQ(s.At({caster}, {10, 10}), (std::vector<std::string>{"Back"}));
  EXPECT_TRUE(s.At({caster}, {-5, 50}).empty());
}

TEST(GraphicRaycaster, SkipsInactiveDisabledAndNonTargetElements) {
  Scene s;
  auto* caster = s.NewCanvas(0);
  Transform* root = &caster->transform();
  // The four boxes share one size and place, so a missing name can only come from the switch set
  // on that box.
  s.Box("Hidden", root, {50, 50})->SetActive(false);
  s.Box("Off", root, {50, 50})->GetComponent<Image>()->SetEnabled(false);
  s.Box("Ghost", root, {50, 50})->GetComponent<Image>()->raycastTarget = false;
  s.Box("Seen", root, {50, 50});
  EXPECT_EQ(s.At({caster}, {100, 50}), (std::vector<std::string>{"Seen"}));
  caster->gameObject().GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_TRUE(s.At({caster}, {100, 50}).empty());
}

TEST(GraphicRaycaster, CanvasGroupsThatDoNotBlockRaycastsHideTheirSubtree) {
  Scene s;
  auto* caster = s.NewCanvas(0);
  Transform* root = &caster->transform();
  GameObject* panel = s.Box("Panel", root, {100, 100});
  s.Box("Child", &panel->transform(), {20, 20});
  // As first sibling, Under lies beneath Panel and is reported last. It is outside the group's
  // subtree, so it is the one box left once the group stops blocking.
  s.Box("Under", root, {10, 10})->transform().SetAsFirstSibling();
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0;  // invisible but still hit
  EXPECT_EQ(s.At({caster}, {100, 50}), (std::vector<std::string>{"Child", "Panel", "Under"}));
  group->blocksRaycasts = false;
  EXPECT_EQ(s.At({caster}, {100, 50}), (std::vector<std::string>{"Under"}));
}

TEST(GraphicRaycaster, HigherCanvasSortingOrderComesFirst) {
  Scene s;
  auto* low = s.NewCanvas(-1);
  auto* high = s.NewCanvas(3);
  for (int i = 0; i < 3; ++i) s.Box("Low", &low->transform(), {50, 50});
  s.Box("High", &high->transform(), {50, 50});
  // The low canvas is asked first, so High leads because 3 sorts before -1, not because of the
  // order of the calls.
  EXPECT_EQ(s.At({low, high}, {100, 50}), (std::vector<std::string>{"High", "Low", "Low", "Low"}));
}

TEST(GraphicRaycaster, RespectsRotatedElements) {
  Scene s;
  auto* caster = s.NewCanvas(0);
  GameObject* bar = s.Box("Bar", &caster->transform(), {80, 10});
  EXPECT_EQ(s.At({caster}, {135, 50}).size(), 1u);
  // The bar covers x 60 to 140 and y 45 to 55 before the turn, x 95 to 105 and y 10 to 90 after
  // it, so (135, 50) drops out and (100, 15) comes in.
  bar->transform().SetLocalRotation(90);
  EXPECT_TRUE(s.At({caster}, {135, 50}).empty());
  EXPECT_EQ(s.At({caster}, {100, 15}).size(), 1u);
}

}  // namespace
