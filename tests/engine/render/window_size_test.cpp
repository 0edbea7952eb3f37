// A window asked larger than the screen is made to fit it, keeping its shape; one that fits
// keeps its size.
#include <gtest/gtest.h>

#include "engine/render/display.h"

namespace engine {
namespace {

TEST(WindowSizeWithin, AWindowLargerThanTheScreenShrinksToFitKeepingItsShape) {
  struct Case {
    Vector2 wanted, room, got;
  };
  const Case cases[] = {
      {{1280, 720}, {1920, 1080}, {1280, 720}},  // fits: unchanged
      {{1280, 720}, {1280, 720}, {1280, 720}},   // exactly the screen
      {{1280, 720}, {1024, 768}, {1024, 576}},   // too wide for a 4:3 screen
      {{1024, 768}, {1280, 690}, {920, 690}},    // too tall for a screen less its task bar
      {{1280, 720}, {0, 0}, {1280, 720}},        // no usable area known: as asked
  };
  for (const Case& c : cases) {
    const Vector2 got = WindowSizeWithin(c.wanted, c.room);
    EXPECT_EQ(got.x, c.got.x) << c.wanted.x << "x" << c.wanted.y << " in " << c.room.x << "x"
                              << c.room.y;
    EXPECT_EQ(got.y, c.got.y) << c.wanted.x << "x" << c.wanted.y << " in " << c.room.x << "x"
                              << c.room.y;
  }
}

}  // namespace
}  // namespace engine
