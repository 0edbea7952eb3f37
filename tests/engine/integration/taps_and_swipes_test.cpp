#include <gtest/gtest.h>

#include "engine/render/ui/button.h"
#include "engine/render/ui/horizontal_scroll_snap.h"
#include "tests/engine/integration/interface_scene.h"

namespace engine::testing {
namespace {

using InterfaceButton = InterfaceScene;

struct CountedButton {
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(InterfaceButton, TapClicksOnceAndPressDragReleaseDoesNot) {
  GameObject* o = Box("Play", {0, 0}, {200, 80});
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  world.Step();

  driver.TapAt(*o);
  EXPECT_EQ(clicks, 1);

  // Pressed, dragged off and released elsewhere: the child changed their mind.
  driver.Press(driver.ScreenOf(*o));
  EXPECT_EQ(button->state(), Button::State::Pressed);
  driver.Move(Screen({0, 150}));
  driver.Release(Screen({0, 150}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->state(), Button::State::Normal);

  // A tap beside it reaches nobody; one on it clicks again.
  driver.Tap(Screen({300, 0}));
  driver.TapAt(*o);
  EXPECT_EQ(clicks, 2);
}

// Three 400x300 panels in a snapping view at the canvas centre, each holding a button.
class InterfaceSnapView : public InterfaceScene {
 protected:
  InterfaceSnapView() {
    GameObject* view = GameObject::CreateUI("View", &canvas->transform());
    view->rectTransform()->sizeDelta = {400, 300};
    GameObject* content = GameObject::CreateUI("Content", &view->transform());
    for (int i = 0; i < 3; ++i) {
      GameObject* panel =
          Box("Panel" + std::to_string(i), {0, 0}, {400, 300}, &content->transform());
      auto& b = buttons[i];
      b.button = Box("Button", {0, -80}, {120, 60}, &panel->transform())->AddComponent<Button>();
      b.button->onClick.Subscribe([&b] { ++b.clicks; });
    }
    snap = view->AddComponent<HorizontalScrollSnap>();
    snap->content = content->rectTransform();
    world.Step();
  }
  void Settle() {
    ASSERT_TRUE(world.RunUntil([&] { return !snap->moving(); }, 2));
  }
  float PanelScreenX(int i) { return driver.ScreenOf(snap->content->GetChild(i)->gameObject()).x; }
  // A horizontal drag of `dx` pixels through the view's centre taking `frames` moves.
  void Swipe(float dx, int frames, Vector2 from = Screen({0, 50})) {
    driver.Drag(from, {from.x + dx, from.y}, frames);
  }

  HorizontalScrollSnap* snap = nullptr;
  CountedButton buttons[3];
};

TEST_F(InterfaceSnapView, SlowDragSettlesOnTheNearestPanel) {
  struct Case {
    float panels;  // drag length in panels, negative to the left
    int page;
  };
  // The first 10 pixels only start the drag, so 0.6 of a panel still moves 0.57.
  for (const Case c : {Case{-0.4f, 0}, Case{-0.6f, 1}, Case{-1.4f, 1}, Case{-1.6f, 2}}) {
    snap->SetScreenImmediate(0);
    Swipe(c.panels * 400, 60);  // a second
    Settle();
    EXPECT_EQ(snap->currentPage(), c.page) << c.panels;
    EXPECT_NEAR(PanelScreenX(c.page), 500, 1e-2f) << c.panels;  // centred in the view
  }
}

TEST_F(InterfaceSnapView, FastSwipeMovesToTheNextOrPreviousPanel) {
  Swipe(-150, 5);  // 0.375 of a panel in a twelfth of a second
  Settle();
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_NEAR(PanelScreenX(1), 500, 1e-2f);
  Swipe(150, 5);
  Settle();
  EXPECT_EQ(snap->currentPage(), 0);
  Swipe(-150, 30);  // the same length, slowly: back to the nearest
  Settle();
  EXPECT_EQ(snap->currentPage(), 0);
}

TEST_F(InterfaceSnapView, SwipeStartedOnAPanelButtonScrollsWithoutClicking) {
  const Vector2 onButton = driver.ScreenOf(buttons[0].button->gameObject());
  Swipe(-150, 5, onButton);
  Settle();
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_EQ(buttons[0].clicks, 0);
  // The next panel's button now sits where the first one was and takes a tap.
  driver.Tap(onButton);
  EXPECT_EQ(buttons[1].clicks, 1);
  EXPECT_EQ(buttons[0].clicks, 0);
}

}  // namespace
}  // namespace engine::testing
