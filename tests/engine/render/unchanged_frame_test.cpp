// A frame that shows what the screen shows already is neither drawn nor presented; anything
// that changes the picture (a move, a tint, a tween, a new text, a lost window) is drawn.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "engine/tween/shortcuts.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;

namespace {

// Builds a small scene with one square and one label and lets it settle, so a test starts from a
// screen at rest. The tests then change the scene through the two pointers and read the renderer's
// counters, which tell whether a frame was drawn or skipped.
class UnchangedFrames : public engine::testing::HeadlessRender {
 protected:
  void SetUp() override {
    OpenDisplay();
    GameObject::Create("Cam")->AddComponent<Camera>();
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    image = GameObject::CreateUI("Square", &canvas->transform())->AddComponent<Image>();
    image->rectTransform().sizeDelta = {200, 200};
    image->color = Color::FromBytes(200, 60, 60);
    label = GameObject::CreateUI("Label", &canvas->transform())->AddComponent<Text>();
    label->rectTransform().sizeDelta = {400, 200};
    label->rectTransform().anchoredPosition = {0, 350};
    label->text = "1";
    label->fontSize = 80;
    world.RunFrames(3);  // the first frame is drawn, then the screen rests
  }
  // Frames drawn over `frames` steps after `change`.
  std::int64_t DrawnAfter(const std::function<void()>& change, int frames = 3) {
    // Taking the difference leaves out frames drawn earlier. Over three steps a missed change
    // gives 0 and one that keeps redrawing gives 3, so a result of 1 rules out both.
    const std::int64_t before = render().framesDrawn();
    change();
    world.RunFrames(frames);
    return render().framesDrawn() - before;
  }
  Image* image = nullptr;
  Text* label = nullptr;
};

TEST_F(UnchangedFrames, AScreenAtRestIsDrawnOnce) {
  // SetUp ran three frames: one drawn and two skipped.
  EXPECT_EQ(render().framesDrawn(), 1);
  EXPECT_EQ(render().framesSkipped(), 2);
  EXPECT_EQ(DrawnAfter([] {}, 30), 0);
}

TEST_F(UnchangedFrames, EachChangeToThePictureIsDrawnOnce) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in order on one scene and are not undone. The square stays hidden after "hide",
  // so the later cases must change something else. Swapping "1" for "2" checks that new text is
  // noticed even when its size gives no hint.
  const Case cases[] = {
      {"move",
       [&] {
         image->rectTransform().anchoredPosition = {30, 0};
       }},
      {"tint", [&] { image->color = Color::FromBytes(60, 200, 60); }},
      {"hide", [&] { image->gameObject().SetActive(false); }},
      {"text of the same size", [&] { label->text = "2"; }},
      {"camera", [&] { GameObject::Find("Cam")->GetComponent<Camera>()->backgroundColor = {}; }},
      {"lost window content",
       [&] {
         // Nothing in the scene changes here. The event alone must cause a redraw, since the
         // window has lost the picture it showed.
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         SDL_PushEvent(&e);
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawnAfter(c.change), 1) << c.what;
}

TEST_F(UnchangedFrames, ATweenIsDrawnOnEveryFrameUntilItEnds) {
  tween::DOScale(image->transform(), 2.f, 0.5f);
  // With a step of 1/60 s the half second is about 30 frames. The ten extra frames must add no
  // drawing, and the margin of one allows for rounding at either end.
  const int frames = static_cast<int>(0.5f / world.fixedStep);
  const std::int64_t drawn = DrawnAfter([] {}, frames + 10);
  EXPECT_GE(drawn, frames - 1);
  EXPECT_LE(drawn, frames + 1);
}

TEST_F(UnchangedFrames, ACaptureAlwaysDrawsTheCurrentFrame) {
  // The scene is at rest, so no change calls for a new frame, yet the capture must hold the
  // square's colour.
  const Color inside = Capture().PixelAt(160, 90);
  EXPECT_TRUE(engine::testing::Near(inside, Color::FromBytes(200, 60, 60))) << inside.r;
}

}  // namespace
