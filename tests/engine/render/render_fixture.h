#pragma once
// A headless world with a display of a chosen size, for tests that read pixels back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"

namespace engine::testing {

class HeadlessRender : public ::testing::Test {
 protected:
  void OpenDisplay(int w = 320, int h = 180) {
    DisplayOptions o;
    o.width = w;
    o.height = h;
    o.headless = true;
    display = std::make_unique<Display>(o);
    ASSERT_TRUE(display->ok()) << display->error();
  }
  RenderSystem& render() { return world.System<RenderSystem>(); }
  FrameCapture Capture() {
    auto cap = render().CaptureFrame();
    EXPECT_TRUE(cap.has_value());
    return cap ? *cap : FrameCapture{};
  }
  // The destructor order matters: the display goes before the world.
  World world;
  std::unique_ptr<Display> display;
  void TearDown() override { display.reset(); }
};

inline bool Near(Color a, Color b, float eps = 0.06f) {
  return std::fabs(a.r - b.r) <= eps && std::fabs(a.g - b.g) <= eps && std::fabs(a.b - b.b) <= eps;
}

}  // namespace engine::testing
