/*
 * Drives a horizontal scroll snap with simulated drags and direct page calls, then checks which
 * page it picks and where the content comes to rest. SnapScene builds a view with three panels and
 * records page changes; Drag() feeds pointer events between world steps, and Settle() runs the
 * world until the motion stops. Pages 0, 1 and 2 rest at content offsets 0, -400 and -800.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/horizontal_scroll_snap.h"

using namespace engine;

namespace {

// 1000x500 pixels, camera size 2.5: one interface unit is one pixel. Panels are 400 wide.
struct SnapScene {
  World world;
  HorizontalScrollSnap* snap = nullptr;
  std::vector<int> changes;
  explicit SnapScene(int start = 0) {
    world.System<RenderSystem>().SetScreenSize({1000, 500});
    GameObject::Create("Cam")->AddComponent<Camera>()->orthographicSize = 2.5f;
    World::ConstructionScope scope(world);
    GameObject* root = GameObject::CreateUI("Canvas", nullptr);
    root->AddComponent<Canvas>();
    GameObject* view = GameObject::CreateUI("View", &root->transform());
    view->rectTransform()->sizeDelta = {400, 300};
    GameObject* content = GameObject::CreateUI("Content", &view->transform());
    for (int i = 0; i < 3; ++i) GameObject::CreateUI("Panel", &content->transform());
    snap = view->AddComponent<HorizontalScrollSnap>();
    snap->content = content->rectTransform();
    snap->startingScreen = start;
    // The handler holds this pointer, so the scene must stay where it was built and not be copied
    // or moved.
    snap->onPageChange.Subscribe([this](int p) { changes.push_back(p); });
  }
  void Drag(float dx, double seconds) {
    PointerEventData e;
    e.position = e.pressPosition = {500, 250};
    snap->OnBeginDrag(e);
    // 1.0 gives 60 frames and 0.1 gives 6, so the same distance can be dragged slowly or fast. The
    // minimum of 1 keeps the division below from dividing by zero.
    const int frames = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= frames; ++i) {
      world.Step();
      e.position.x = 500 + dx * static_cast<float>(i) / static_cast<float>(frames);
      snap->OnDrag(e);
    }
    snap->OnEndDrag(e);
  }
  void Settle() {
    ASSERT_TRUE(world.RunUntil([&] { return !snap->moving(); }, 2));
  }
  // Screen x of a panel's centre.
  float PanelScreenX(int i) {
    auto* panel = snap->content->GetChild(i)->gameObject().rectTransform();
    return Camera::main()->WorldToScreenPoint(panel->position()).x;
  }
};

TEST(HorizontalScrollSnap, SettlesOnTheNearestPanelAfterASlowDrag) {
  struct Case {
    float dx;
    int page;
  };
  // An offset of -150 is nearer to 0 than to -400, -250 is past the midpoint at -200, and -620 is
  // past the one at -600. The last two pull beyond the ends and must come back to pages 2 and 0.
  const Case cases[] = {{-150, 0}, {-250, 1}, {-620, 2}, {-1500, 2}, {200, 0}};
  for (const auto& c : cases) {
    SnapScene s;
    s.world.Step();
    s.Drag(c.dx, 1.0);
    EXPECT_EQ(s.snap->currentPage(), c.page) << c.dx;
    s.Settle();
    EXPECT_NEAR(s.snap->contentOffset(), -400.f * static_cast<float>(c.page), 1e-3f) << c.dx;
    EXPECT_NEAR(s.PanelScreenX(c.page), 500, 1e-2f) << c.dx;  // centred in the view
  }
}

TEST(HorizontalScrollSnap, AFastSwipeMovesOnePanel) {
  SnapScene s(1);
  s.world.Step();
  // 120 pixels is less than half a panel, so by distance alone page 1 would win; the speed makes
  // it page 2.
  s.Drag(-120, 0.1);
  EXPECT_EQ(s.snap->currentPage(), 2);
  s.Settle();
  s.Drag(130, 0.1);
  EXPECT_EQ(s.snap->currentPage(), 1);
  s.Settle();
  s.Drag(30, 0.1);  // too short to count as a swipe
  s.Settle();
  EXPECT_EQ(s.snap->currentPage(), 1);
  // Neither the start page nor the short drag that springs back counts as a change.
  EXPECT_EQ(s.changes, (std::vector<int>{2, 1}));
}

TEST(HorizontalScrollSnap, StartsOnItsStartPanelAndGoesToAPanelWithEasedMotion) {
  SnapScene s(2);
  s.world.Step();
  EXPECT_EQ(s.snap->currentPage(), 2);
  EXPECT_NEAR(s.PanelScreenX(2), 500, 1e-2f);
  int ended = -1;
  s.snap->onSelectionChangeEnd.Subscribe([&](int p) { ended = p; });
  s.snap->GoToScreen(0);
  EXPECT_EQ(s.snap->currentPage(), 0);  // at once
  EXPECT_EQ(s.changes, (std::vector<int>{0}));
  s.world.Step();
  const float early = s.snap->contentOffset();
  // The page number has already changed, but after one step the content is still on its way from
  // -800 to 0.
  EXPECT_GT(early, -800);
  EXPECT_LT(early, 0);
  s.Settle();
  EXPECT_EQ(ended, 0);
  EXPECT_NEAR(s.PanelScreenX(0), 500, 1e-2f);
  s.snap->PreviousScreen();  // already first: stays
  s.snap->NextScreen();
  EXPECT_EQ(s.snap->currentPage(), 1);
  // A number past the last panel ends at page 2.
  s.snap->GoToScreen(99);
  EXPECT_EQ(s.snap->currentPage(), 2);
}

}  // namespace
