// The layout check keeps what a framed panel holds off the frame's border strip: a label or a
// button on the strip is reported, one on the inner sheet is not, and one reaching past the
// frame's outer edge (a close button on its corner) is placed there on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/src/layout/layout_check.h"
#include "scenes/ui_kit.h"
#include "tests/app/headless_app_test.h"

namespace {

using engine::Vector2;

class LayoutFrame : public HeadlessAppTest<> {};

TEST_F(LayoutFrame, WhatLiesOnTheFramesBorderStripIsReported) {
  struct Case {
    const char* name;
    Vector2 at, size;
    bool button, reported;
  };
  // A 1000x600 frame: its inner sheet spans x -425..425 and y -216..234.
  const Case cases[] = {
      {"TitleOnTheTopStrip", {0, 260}, {400, 60}, false, true},
      {"VersionOnTheBottomStrip", {0, -250}, {200, 50}, false, true},
      {"TextOnTheSheet", {0, 0}, {600, 200}, false, false},
      {"ButtonOverTheRightStrip", {400, 0}, {120, 120}, true, true},
      {"ButtonOnTheSheet", {-300, -100}, {200, 200}, true, false},
      {"CloseOnTheCorner", {480, 280}, {120, 120}, true, false},
  };
  scenes::MakeCamera(engine::Color::white());
  engine::Transform* canvas = &scenes::MakeCanvas("Canvas")->transform();
  engine::Transform* popup = scenes::MakeStretched("Popup", canvas);
  scenes::MakeFrame("Frame", popup, scenes::kCenter, {}, {1000, 600});
  for (const Case& c : cases) {
    if (c.button) {
      engine::Button* b = scenes::MakeButton(c.name, popup, scenes::UiSprite("button_wide"),
                                             scenes::kCenter, c.at, c.size);
      scenes::MakeLabel("Label", &b->transform(), "Go", 30, scenes::kCenter, {}, {100, 50});
    } else {
      scenes::MakeLabel(c.name, popup, "Some words", 30, scenes::kCenter, c.at, c.size);
    }
  }
  world.RunFrames(2);
  app::LayoutRules rules;
  rules.checkSizes = false;
  const auto findings = app::CheckLayout(world, {1280, 720}, rules);
  for (const Case& c : cases) {
    const std::string path = std::string("Canvas/Popup/") + c.name;
    bool reported = false;
    for (const auto& f : findings) {
      if (f.object == path && f.problem == "lies on the border of Canvas/Popup/Frame")
        reported = true;
      EXPECT_NE(f.object, path + "/Label") << "a button's own label goes with the button";
    }
    EXPECT_EQ(reported, c.reported) << c.name;
  }
}

}  // namespace
