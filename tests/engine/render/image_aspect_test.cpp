// A background picture on screens of every shape: covering the screen keeps a round sun
// round (proportions kept, the overflow cropped evenly), where stretching makes it an oval.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/image.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing {
namespace {

// A 16:9 picture: white, with a black disc of 400 units in its middle.
std::shared_ptr<Sprite> SunPicture() {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='1600' height='900'>"
      "<rect width='1600' height='900' fill='#ffffff'/>"
      "<circle cx='800' cy='450' r='200' fill='#000000'/></svg>";
  return Sprite::FromBytes("sun", {svg.begin(), svg.end()}, true);
}

struct Shape {
  int width, height;
};

class CoveringPicture : public HeadlessRender, public ::testing::WithParamInterface<Shape> {};

TEST_P(CoveringPicture, FillsTheScreenAndKeepsTheDiscRound) {
  const Shape shape = GetParam();
  OpenDisplay(shape.width, shape.height);
  GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor =
      Color::FromBytes(255, 0, 0);
  GameObject* root = GameObject::CreateUI("Canvas", nullptr);
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* image = GameObject::CreateUI("Background", &root->transform())->AddComponent<Image>();
  image->rectTransform().Stretch();
  image->sprite = SunPicture();
  image->coverAspect = true;
  world.Step();
  const FrameCapture frame = Capture();

  // No screen colour shows at the corners: the picture covers everything.
  for (auto [x, y] : {std::pair{1, 1},
                      {frame.width - 2, 1},
                      {1, frame.height - 2},
                      {frame.width - 2, frame.height - 2}})
    EXPECT_TRUE(Near(frame.PixelAt(x, y), Color::white())) << x << "," << y;
  // The disc is as wide as it is tall.
  int wide = 0, tall = 0;
  for (int x = 0; x < frame.width; ++x) wide += frame.PixelAt(x, frame.height / 2).r < 0.5f;
  for (int y = 0; y < frame.height; ++y) tall += frame.PixelAt(frame.width / 2, y).r < 0.5f;
  ASSERT_GT(tall, 0);
  EXPECT_NEAR(static_cast<float>(wide) / static_cast<float>(tall), 1.f, 0.03f)
      << wide << " x " << tall;
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, CoveringPicture,
                         ::testing::Values(Shape{400, 300}, Shape{400, 320}, Shape{480, 270},
                                           Shape{520, 240}, Shape{630, 270}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine::testing
