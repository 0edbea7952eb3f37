#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "svg_fixtures.h"

using namespace engine;
using namespace engine::testing;

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen = Color::FromBytes(0, 128, 0);
const Color kBackground = Color::black();

class SpriteRendering : public HeadlessRender {
 protected:
  void SetUp() override {
    OpenDisplay(200, 200);
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 1;  // 100 pixels per unit: a 1-unit sprite is 100 px wide
    cam->backgroundColor = kBackground;
  }
  SpriteRenderer* Square(const char* fill, Vector3 pos, std::string layer, int order) {
    auto* r = GameObject::Create(fill)->AddComponent<SpriteRenderer>();
    r->sprite = SolidSquare(fill);
    r->transform().SetPosition(pos);
    r->sortingLayerName = std::move(layer);
    r->sortingOrder = order;
    return r;
  }
};

TEST_F(SpriteRendering, DrawsBySortingLayerThenOrderInLayer) {
  struct Case {
    const char* name;
    std::string redLayer;
    int redOrder;
    std::string blueLayer;
    int blueOrder;
    Color expected;
  };
  SortingLayers::Register("Foreground", 50);
  const Case cases[] = {
      {"higher order wins", "Default", 2, "Default", 1, kRed},
      {"lower order loses", "Default", 0, "Default", 1, kBlue},
      {"later layer beats any order", "Interactable", -5, "Default", 100, kRed},
      {"registered layer", "Default", 9, "Foreground", 0, kBlue},
  };
  for (const auto& c : cases) {
    auto* red = Square("#ff0000", {0, 0, 0}, c.redLayer, c.redOrder);
    auto* blue = Square("#0000ff", {0.2f, 0, 0}, c.blueLayer, c.blueOrder);
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.PixelAt(100, 100), c.expected)) << c.name;
    EXPECT_TRUE(Near(f.PixelAt(5, 5), kBackground)) << c.name;
    GameObject::Destroy(&red->gameObject());
    GameObject::Destroy(&blue->gameObject());
    world.Step();
  }
}

TEST_F(SpriteRendering, FlipXMirrorsThePicture) {
  auto* r = GameObject::Create("S")->AddComponent<SpriteRenderer>();
  r->sprite = RedLeftBlueRight();
  FrameCapture f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(70, 100), kRed));
  EXPECT_TRUE(Near(f.PixelAt(130, 100), kBlue));
  r->flipX = true;
  f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(70, 100), kBlue));
  EXPECT_TRUE(Near(f.PixelAt(130, 100), kRed));
  // A negative x scale mirrors too; with flipX both cancel out.
  r->transform().SetLocalScale({-1, 1, 1});
  f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(70, 100), kRed));
}

TEST_F(SpriteRendering, RotationScaleAndOpacityApply) {
  auto* r = Square("#ff0000", {0, 0, 0}, "Default", 0);
  r->transform().SetLocalScale({0.5f, 2, 1});
  FrameCapture f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(100, 10), kRed));          // tall
  EXPECT_TRUE(Near(f.PixelAt(140, 100), kBackground));  // narrow
  r->transform().SetLocalRotation(90);
  f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(10, 100), kRed));
  EXPECT_TRUE(Near(f.PixelAt(100, 10), kBackground));
  r->materialAlpha = 0.5f;
  f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(10, 100), Color{0.5f, 0, 0, 1}));
  r->SetEnabled(false);
  f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(10, 100), kBackground));
}

TEST_F(SpriteRendering, LinesJoinTheirPointsWithTheirWidth) {
  auto* line = GameObject::Create("L")->AddComponent<LineRenderer>();
  line->positions = {{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}};
  line->width = 0.1f;
  line->color = kGreen;
  const FrameCapture f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(50, 100), kGreen));
  EXPECT_TRUE(Near(f.PixelAt(100, 50), kGreen));
  EXPECT_TRUE(Near(f.PixelAt(50, 80), kBackground));
}

TEST_F(SpriteRendering, ScreenshotWritesAReadablePng) {
  Square("#ff0000", {0, 0, 0}, "Default", 0);
  const auto path = std::filesystem::temp_directory_path() / "pasito_render_capture.png";
  ASSERT_TRUE(render().SaveScreenshot(path.string()));
  SDL_Surface* png = IMG_Load(path.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 200);
  EXPECT_EQ(png->h, 200);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + 100 * rgba->pitch + 100 * 4;
  EXPECT_GT(px[0], 240);
  EXPECT_LT(px[2], 15);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
}

TEST_F(SpriteRendering, UnwritablePathAndMissingFileAreReportedByName) {
  log::LogCapture logs;
  EXPECT_FALSE(render().SaveScreenshot("/nonexistent-dir/shot.png"));
  EXPECT_TRUE(logs.Contains("/nonexistent-dir/shot.png"));
  EXPECT_EQ(Sprite::Load("demo/no-such-picture.svg"), nullptr);
  EXPECT_TRUE(logs.Contains("no-such-picture.svg"));
}

TEST(SpriteCache, RastersAreKeyedBySizeAndTheBudgetEvictsOldest) {
  World world;
  DisplayOptions o;
  o.headless = true;
  o.width = o.height = 64;
  Display display(o);
  ASSERT_TRUE(display.ok());
  auto sprite = SolidSquare("#00ff00");
  TextureCache cache(display.renderer(), 64 * 64 * 4 + 48 * 48 * 4);
  int made = 0;
  auto get = [&](int w) {
    return cache.Get(sprite->RasterKey(w, w), [&] {
      ++made;
      return sprite->Rasterize(w, w);
    });
  };
  ASSERT_NE(get(64), nullptr);
  get(64);
  EXPECT_EQ(made, 1);
  get(32);
  get(48);  // over budget: the least recently used (64) goes
  EXPECT_LE(cache.bytes(), cache.budget());
  get(32);
  EXPECT_EQ(made, 3);
  get(64);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(Sprite::QuantizeRasterSize(97), Sprite::QuantizeRasterSize(99));
}

}  // namespace
