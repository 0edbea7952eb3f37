/*
 * Draws sprites and lines into a 200 by 200 headless display and checks single pixels of the
 * captured frame, with a tolerance on red, green and blue and no look at alpha. Most expectations
 * rest on the camera set up in SpriteRendering, which puts the world origin at pixel (100, 100)
 * with 100 pixels a unit. The remaining tests leave frames aside and check how drawables are asked
 * to prepare, how the texture cache evicts rasters, and how rasters stored on disk are validated
 * against their source.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "svg_fixtures.h"
#include "tests/support/temporary_cache.h"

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
  // Makes a one-unit square in its own object, named after its fill. The returned component
  // belongs to that object, so the pointer is good only until the object is destroyed.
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
  // The layer has to be known before the last case names it; its order of 0 there must still beat
  // 9 in Default.
  SortingLayers::Register("Foreground", 50);
  const Case cases[] = {
      {"higher order wins", "Default", 2, "Default", 1, kRed},
      {"lower order loses", "Default", 0, "Default", 1, kBlue},
      {"later layer beats any order", "Interactable", -5, "Default", 100, kRed},
      {"registered layer", "Default", 9, "Foreground", 0, kBlue},
  };
  for (const auto& c : cases) {
    // Red covers x 50 to 150 and blue x 70 to 170, so pixel (100, 100) lies under both and shows
    // whichever is drawn last, while (5, 5) lies under neither.
    auto* red = Square("#ff0000", {0, 0, 0}, c.redLayer, c.redOrder);
    auto* blue = Square("#0000ff", {0.2f, 0, 0}, c.blueLayer, c.blueOrder);
    const FrameCapture f = Capture();
    EXPECT_TRUE(Near(f.PixelAt(100, 100), c.expected)) << c.name;
    EXPECT_TRUE(Near(f.PixelAt(5, 5), kBackground)) << c.name;
    // Squares left over from one case would cover the pixel that the next case reads.
    GameObject::Destroy(&red->gameObject());
    GameObject::Destroy(&blue->gameObject());
    world.Step();
  }
}

TEST_F(SpriteRendering, OrderChangedBetweenFramesAndSpritesDisabledMeanwhileAreFollowed) {
  auto* red = Square("#ff0000", {0, 0, 0}, "Default", 2);
  auto* blue = Square("#0000ff", {0.2f, 0, 0}, "Default", 1);
  EXPECT_TRUE(Near(Capture().PixelAt(100, 100), kRed));
  red->sortingOrder = 0;  // the order kept from the last frame is no longer right
  EXPECT_TRUE(Near(Capture().PixelAt(100, 100), kBlue));
  // Red is now at 0 and blue at 1, so red can show only if the disabled blue is really left out.
  blue->SetEnabled(false);
  EXPECT_TRUE(Near(Capture().PixelAt(100, 100), kRed));
  blue->SetEnabled(true);  // enabled again: drawn on top among equals, by its enable order
  blue->sortingOrder = 0;
  EXPECT_TRUE(Near(Capture().PixelAt(100, 100), kBlue));
}

// Only drawables with something to prepare are asked every frame, in drawing order; the
// others drop out, and one registered again is asked again.
TEST(RenderPreparation, DrawablesThatPrepareAreAskedEveryFrameInOrder) {
  // Reports layer and order 0, so that ties between probes fall back to the order in which they
  // were added. It leaves PrepareFrame() alone, which makes a plain Probe one of those with
  // nothing to prepare.
  struct Probe : Drawable {
    explicit Probe(std::string id, std::vector<std::string>* log) : id(std::move(id)), log(log) {}
    int sortingLayerOrder() const override { return 0; }
    int sortingOrderInLayer() const override { return 0; }
    void Draw(RenderContext&) override {}
    std::string id;
    std::vector<std::string>* log;
  };
  // Differs from Probe only in overriding PrepareFrame(), where it logs its id, so the log shows
  // who was asked and in what order.
  struct Preparing : Probe {
    using Probe::Probe;
    void PrepareFrame(const View&) override { log->push_back(id); }
  };
  World world;
  RenderSystem& render = world.System<RenderSystem>();
  std::vector<std::string> log;
  Probe quiet1("q1", &log), quiet2("q2", &log);
  Preparing a("a", &log), b("b", &log);
  for (Drawable* d : std::initializer_list<Drawable*>{&quiet1, &a, &quiet2, &b})
    render.AddDrawable(d);
  // Repeated so that the frames after the quiet probes have dropped out are checked as well: a and
  // b must stay, still in the order they were added.
  for (int frame = 0; frame < 3; ++frame) {
    log.clear();
    render.PrepareFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << frame;
  }
  EXPECT_FALSE(quiet1.preparesFrames());
  render.RemoveDrawable(&a);
  render.AddDrawable(&a);  // now last
  log.clear();
  render.PrepareFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  // The probes are declared after the world and so are destroyed before it; without these calls
  // the render system would be left holding pointers to dead drawables.
  render.RemoveDrawable(&quiet1);
  render.RemoveDrawable(&quiet2);
  render.RemoveDrawable(&a);
  render.RemoveDrawable(&b);
}

TEST_F(SpriteRendering, FlipXMirrorsThePicture) {
  auto* r = GameObject::Create("S")->AddComponent<SpriteRenderer>();
  r->sprite = RedLeftBlueRight();
  FrameCapture f = Capture();
  // The two pixels lie 30 to the left and 30 to the right of the sprite's centre, one in each half
  // of the picture.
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
  // At 100 pixels a unit the square becomes 50 wide and 200 tall, covering x 75 to 125. The
  // quarter turn below swaps this to y 75 to 125 over the full width, so the two probed points
  // trade places.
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
  // Half-transparent red over the black background: 1 * 0.5 + 0 * 0.5 = 0.5.
  EXPECT_TRUE(Near(f.PixelAt(10, 100), Color{0.5f, 0, 0, 1}));
  r->SetEnabled(false);
  f = Capture();
  EXPECT_TRUE(Near(f.PixelAt(10, 100), kBackground));
}

TEST_F(SpriteRendering, LinesJoinTheirPointsWithTheirWidth) {
  auto* line = GameObject::Create("L")->AddComponent<LineRenderer>();
  // On screen the line runs from (0, 100) to (100, 100) and then up to (100, 0), 10 pixels thick.
  // (50, 80) is 20 pixels above the first stretch, well outside its half width of 5.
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
  // The loaded picture may have another pixel layout; after the conversion the bytes are red,
  // green, blue, alpha in that order, so px[0] is red and px[2] is blue at pixel (100, 100).
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + 100 * rgba->pitch + 100 * 4;
  EXPECT_GT(px[0], 240);
  EXPECT_LT(px[2], 15);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
}

TEST_F(SpriteRendering, UnwritablePathAndMissingFileAreReportedByName) {
  // Has to exist before the calls below, since it is asked about what they log.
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
  // Room for 16384 + 9216 = 25600 bytes. The sizes 64 and 32 take 20480 together, and 48 brings
  // that to 29696, so one raster must go; without the 64 it is 13312. Declared after the display,
  // the cache is destroyed while the renderer still exists.
  TextureCache cache(display.renderer(), 64 * 64 * 4 + 48 * 48 * 4);
  int made = 0;
  auto get = [&](int w) {
    return cache.Get(sprite->RasterKey(w, w), [&] {
      // Runs only when the cache has no raster for the key, so the counter counts misses.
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
  // Still 3: the 32 survived the eviction. Asking for 64 again then raises the count to 4, which
  // shows that it was the one dropped.
  EXPECT_EQ(made, 3);
  get(64);
  EXPECT_EQ(made, 4);
  // Nearby sizes round to the same raster size, so a small change of scale need not make a new
  // raster.
  EXPECT_EQ(Sprite::QuantizeRasterSize(97), Sprite::QuantizeRasterSize(99));
}

// Builds variants of one small SVG that share a name but differ in colour and size, and checks the
// rasters made from them. A raster left on disk by one variant can therefore be offered to
// another, which is the situation under test.
class SpriteDiskCache : public pasito_testing::TemporaryCache {
 protected:
  static std::shared_ptr<Sprite> Square(const std::string& fill, int size) {
    const std::string s = std::to_string(size);
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" +
                            s + "'><rect width='" + s + "' height='" + s + "' fill='" + fill +
                            "'/></svg>";
    // One name for every variant: only the content tells them apart.
    return Sprite::FromBytes("Images/square.svg", {svg.begin(), svg.end()}, true);
  }
  // Expects four bytes a pixel in red, green, blue, alpha order and steps by the pitch, so padded
  // rows are read correctly too.
  static Color CentreOf(SDL_Surface* s) {
    const auto* p =
        static_cast<const std::uint8_t*>(s->pixels) + (s->h / 2) * s->pitch + (s->w / 2) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
  }
  // Compares the colour exactly, without the tolerance used for captured frames, and frees the
  // surface that Rasterize() hands over. A null raster ends only this helper, not the test that
  // called it.
  static void ExpectRaster(const Sprite& sprite, int size, Color centre) {
    SDL_Surface* s = sprite.Rasterize(size, size);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, size);
    EXPECT_EQ(CentreOf(s), centre);
    SDL_FreeSurface(s);
  }
};

TEST_F(SpriteDiskCache, CachedRastersMatchTheSourceEvenWhenStaleOrDamaged) {
  const Color green = Color::FromBytes(0, 255, 0, 255), red = Color::FromBytes(255, 0, 0, 255);
  auto first = Square("#00ff00", 40);
  ASSERT_NE(first, nullptr);
  ExpectRaster(*first, 32, green);  // made and stored
  // The name and the raster size are the same for the changed sprite below, so this one path also
  // serves for the entry it reads and rewrites.
  const auto entry = engine::DiskCache::PathOf(first->RasterKey(32, 32));
  ASSERT_TRUE(std::filesystem::exists(entry));
  ExpectRaster(*first, 32, green);  // read back

  // The same file changed on disk (colour and natural size): neither the stale raster nor the
  // stale natural size is used.
  auto changed = Square("#ff0000", 60);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->pixelSize(), Vector2(60, 60));
  ExpectRaster(*changed, 32, red);

  // A damaged entry is made again from the source and rewritten whole.
  std::string bytes;
  {
    // The inner scope closes the file before it is opened again for writing.
    std::ifstream in(entry, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Changes one byte and keeps the file's length, so the damage can be noticed only from the
  // content.
  bytes[bytes.size() / 2] ^= 0x5a;
  // The temporary stream is closed at the end of the statement, so the damaged bytes are on disk
  // before the next raster is asked for.
  std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
  ExpectRaster(*changed, 32, red);
  std::ofstream(entry, std::ios::binary | std::ios::trunc) << "junk";
  ExpectRaster(*changed, 32, red);
  // The pixels alone take 32 * 32 * 4 = 4096 bytes. A larger file shows that the four bytes of
  // junk were replaced by a complete entry and not merely ignored.
  EXPECT_GT(std::filesystem::file_size(entry), 32u * 32u * 4u);
}

}  // namespace
