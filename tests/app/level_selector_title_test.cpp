// The category's title on each stage's level selector stands out from the stage's picture
// behind it, light or dark, as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/text.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"

namespace {

// Relative luminance of a display colour (sRGB).
float Luminance(engine::Color c) {
  auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(float a, float b) {
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

class LevelSelectorTitle : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
  }
};

TEST_F(LevelSelectorTitle, StandsOutFromEveryStagesPicture) {
  for (int stage = 0; stage < GlobalConstant::kPeanaCount; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    ASSERT_TRUE(world.LoadSceneNow(static_cast<int>(GlobalConstant::Scenes::levelSelector)));
    world.RunFrames(2);
    const engine::GameObject* title = engine::GameObject::Find("Title");
    ASSERT_NE(title, nullptr);
    const auto capture = world.System<engine::RenderSystem>().CaptureFrame();
    ASSERT_TRUE(capture.has_value());

    // The picture behind the title: the pixels of its rect, whose middle the letters cover
    // only in part; the median keeps to the background.
    const engine::Rect w = title->rectTransform()->WorldRect();
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 a = camera.WorldToScreenPoint({w.x, w.y, 0});
    const engine::Vector3 b = camera.WorldToScreenPoint({w.x + w.width, w.y + w.height, 0});
    std::vector<float> behind;
    for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y));
         y += 2)
      for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x));
           x += 2)
        if (x >= 0 && y >= 0 && x < capture->width && y < capture->height)
          behind.push_back(Luminance(capture->PixelAt(x, y)));
    ASSERT_FALSE(behind.empty());
    std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
    const float text = Luminance(title->GetComponent<engine::Text>()->color);
    // Large text: 3 to 1 at least.
    EXPECT_GE(Contrast(text, behind[behind.size() / 2]), 3.f);
  }
}

}  // namespace
