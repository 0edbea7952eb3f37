// The software path's own drawing (blended fills and blits into the target, stretched copies
// for scaled blits) must put exactly the pixels on screen that SDL's software renderer puts
// there.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/render_context.h"
#include "engine/render/software_blit.h"
#include "engine/render/software_fill.h"
#include "engine/render/texture_cache.h"

using namespace engine;

namespace {

// Starts SDL's video subsystem around each test and supplies the two halves of every comparison:
// reproducible noise to draw on, and a packed copy of the resulting bytes. Each side of a
// comparison draws on its own surface with the same starting noise, so any difference in the bytes
// comes from the drawing.
class SoftwareDrawing : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // The same size, format and seed give the same bytes, which is how two surfaces start out equal.
  // Every byte is random, including alpha and the spare byte of formats without alpha. The format
  // must have four bytes a pixel, and the caller frees the surface.
  static SDL_Surface* Noise(int w, int h, Uint32 format, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w * 4; ++x)
        static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x] =
            static_cast<std::uint8_t>(random());
    return s;
  }
  // Copies w * 4 bytes from each row and leaves out any padding that the pitch adds, so the
  // results can be compared whole and padding never counts as a difference.
  static std::vector<std::uint8_t> Pixels(const SDL_Surface* s) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
      out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
  }
  // SDL's own fill of `r` over the noise every fill test starts from.
  static std::vector<std::uint8_t> SdlFill(Uint32 format, const SDL_Rect& r, SDL_Color c,
                                           SDL_BlendMode blend) {
    SDL_Surface* target = Noise(37, 23, format, 7);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &r);
    // SDL may queue render commands, so without the flush the pixels could be read before the fill
    // has reached the surface.
    SDL_RenderFlush(renderer);
    std::vector<std::uint8_t> out = Pixels(target);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return out;
  }
};

TEST_F(SoftwareDrawing, BlendFillsMatchSdlsFillInEveryLayout) {
  const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888,
                            SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB888};
  const SDL_Color colours[] = {
      {250, 176, 25, 38}, {255, 247, 227, 242}, {10, 20, 30, 0}, {0, 255, 128, 255}, {9, 8, 7, 1}};
  // Inside, over two edges, and wholly outside; rows that are no whole number of the loop's
  // blocks of pixels (7 wide, a single column, 37 wide clipped).
  const SDL_Rect rects[] = {
      {3, 4, 20, 9}, {-5, 10, 50, 40}, {60, 60, 5, 5}, {1, 1, 7, 3}, {36, 0, 1, 23}};
  // 4 layouts, 5 colours and 5 rectangles make 100 combinations, each on fresh noise because a
  // fill changes its target. For example, {-5, 10, 50, 40} on the 37 by 23 surface is cut to x 0
  // to 36 and y 10 to 22.
  for (const Uint32 format : formats)
    for (const SDL_Color& c : colours)
      for (const SDL_Rect& r : rects) {
        const std::vector<std::uint8_t> sdl = SdlFill(format, r, c, SDL_BLENDMODE_BLEND);
        SDL_Surface* ours = Noise(37, 23, format, 7);
        // True is expected for the rectangle wholly outside as well: the fill counts as handled
        // though no pixel changes.
        ASSERT_TRUE(BlendFillSurface(*ours, r, c));
        EXPECT_EQ(sdl, Pixels(ours)) << SDL_GetPixelFormatName(format) << " alpha " << int(c.a)
                                     << " at " << r.x << "," << r.y;
        // An opaque colour is drawn unblended in a window: the same pixels as the blend.
        if (c.a == 255) {
          EXPECT_EQ(sdl, SdlFill(format, r, c, SDL_BLENDMODE_NONE))
              << SDL_GetPixelFormatName(format) << " unblended";
        }
        SDL_FreeSurface(ours);
      }
}

TEST_F(SoftwareDrawing, BlendBlitsMatchSdlsBlitTintedOrNot) {
  struct Case {
    const char* name;
    SDL_Rect src, dst;
    SDL_Color mod;
    bool clipped;
  };
  // Source and destination have the same size in each case, so nothing is scaled; what varies is
  // the tint, the alpha and how much is cut off. When the left or top is cut, the source has to
  // start later too: {-7, 30, 30, 21} begins at source column 7, and {40, -5, 30, 21} at source
  // row 5.
  const Case cases[] = {
      {"plain, inside", {0, 0, 30, 21}, {5, 6, 30, 21}, {255, 255, 255, 255}, false},
      {"tinted", {0, 0, 30, 21}, {2, 3, 30, 21}, {51, 59, 94, 255}, false},
      {"translucent", {0, 0, 30, 21}, {2, 3, 30, 21}, {255, 255, 255, 38}, false},
      {"tinted and translucent, over the edges",
       {0, 0, 30, 21},
       {-7, 30, 30, 21},
       {250, 176, 25, 115},
       false},
      {"plain, over the edges", {0, 0, 30, 21}, {40, -5, 30, 21}, {255, 255, 255, 255}, false},
      {"part of the picture, under a clip",
       {3, 2, 23, 13},
       {10, 8, 23, 13},
       {200, 255, 90, 200},
       true},
      {"plain, under a clip", {0, 0, 30, 21}, {12, 9, 30, 21}, {255, 255, 255, 255}, true},
  };
  // Columns 14 to 32 and rows 11 to 19. For the part of the picture drawn at (10, 8), the first
  // visible pixel is 4 across and 3 down, so it comes from source pixel (3 + 4, 2 + 3) = (7, 5).
  const SDL_Rect clip{14, 11, 19, 9};
  for (const Case& c : cases) {
    SDL_Surface* sdlTarget = Noise(57, 43, SDL_PIXELFORMAT_RGBA32, 5);
    SDL_Surface* ourTarget = Noise(57, 43, SDL_PIXELFORMAT_RGBA32, 5);
    SDL_Surface* picture = Noise(30, 21, SDL_PIXELFORMAT_RGBA32, 9);
    // Clear and opaque pixels take their own branches in SDL's blitter.
    auto* px = static_cast<std::uint32_t*>(picture->pixels);
    // The masks take alpha to be the top byte of each 32-bit value, as it is for RGBA32 on a
    // little-endian machine, and the running index needs rows without padding. Later loops
    // override earlier ones: pixel 28 is cleared here and then made opaque by the next loop, and
    // pixels 33 and 38 go the other way in the last one. The order therefore has to stay if the
    // solid blocks are to remain whole.
    for (int i = 0; i < 30 * 21; i += 7) px[i] &= 0x00FFFFFFu;
    for (int i = 3; i < 30 * 21; i += 5) px[i] |= 0xFF000000u;
    for (int i = 0; i < 8; ++i) px[i] |= 0xFF000000u;    // blocks of four opaque pixels
    for (int i = 32; i < 40; ++i) px[i] &= 0x00FFFFFFu;  // and of four clear ones
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdlTarget);
    // The texture takes a copy of the pixels, so the alpha edits above must come first or the two
    // sides would draw different pictures.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(texture, c.mod.a);
    if (c.clipped) SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderCopy(renderer, texture, &c.src, &c.dst);
    SDL_RenderFlush(renderer);
    // Holds a pointer to the picture's pixels rather than a copy, so the picture is freed only
    // after the blit.
    const PixelRows rows{picture->pixels, picture->pitch, picture->w, picture->h,
                         picture->format->format};
    // The blit takes a clip rectangle in every case; the whole target stands for no clip.
    const SDL_Rect all{0, 0, ourTarget->w, ourTarget->h};
    ASSERT_TRUE(BlendBlitSurface(rows, c.src, *ourTarget, {c.dst.x, c.dst.y},
                                 c.clipped ? clip : all, c.mod))
        << c.name;
    EXPECT_EQ(Pixels(sdlTarget), Pixels(ourTarget)) << c.name;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(sdlTarget);
    SDL_FreeSurface(ourTarget);
  }
  // Another layout is left to SDL.
  SDL_Surface* argb = Noise(8, 8, SDL_PIXELFORMAT_ARGB8888, 1);
  const PixelRows rows{argb->pixels, argb->pitch, 8, 8, argb->format->format};
  // One surface can serve as source and target here because the test looks at the refusal alone,
  // not at pixels.
  EXPECT_FALSE(BlendBlitSurface(rows, {0, 0, 8, 8}, *argb, {0, 0}, {0, 0, 8, 8}, {1, 2, 3, 4}));
  SDL_FreeSurface(argb);
}

TEST_F(SoftwareDrawing, StretchedCopiesBlitWhatTheScaledBlitDraws) {
  struct Case {
    const char* name;
    SDL_Rect src, dst;
    Uint8 r, g, b, a;
  };
  const Case cases[] = {
      {"enlarged inside the target", {0, 0, 40, 30}, {5, 6, 57, 41}, 255, 255, 255, 255},
      {"shrunk, tinted and translucent", {0, 0, 40, 30}, {2, 3, 33, 19}, 160, 90, 230, 140},
      {"over the target's edges", {0, 0, 40, 30}, {-7, 50, 61, 44}, 255, 255, 255, 200},
      {"part of the texture", {8, 5, 20, 17}, {10, 10, 31, 29}, 255, 255, 255, 255},
  };
  // SDL gives a texture its scale mode from this hint when the texture is created, so it has to be
  // set before the caches make theirs.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  for (const Case& c : cases) {
    SDL_Surface* scaled = Noise(80, 70, SDL_PIXELFORMAT_RGBA32, 3);
    SDL_Surface* copied = Noise(80, 70, SDL_PIXELFORMAT_RGBA32, 3);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(scaled);
    SDL_Renderer* ours = SDL_CreateSoftwareRenderer(copied);
    TextureCache sdlCache(sdl), ourCache(ours);
    // Each renderer needs a texture of its own; the fixed seed makes both hold the same picture.
    const auto picture = [] { return Noise(40, 30, SDL_PIXELFORMAT_RGBA32, 11); };
    SDL_Texture* a = sdlCache.Get("noise", picture)->texture;
    SDL_Texture* b = ourCache.Get("noise", picture)->texture;
    EXPECT_EQ(ourCache.StretchedCopy(b, c.src, c.dst.w, c.dst.h, 0), nullptr)
        << "a size asked for once (it may be a tween) gets no copy";
    // The last argument moves on from 0 to 1 to 2: the first request for a size yields nothing,
    // the second makes the copy, and the third gets the same texture back.
    SDL_Texture* copy = ourCache.StretchedCopy(b, c.src, c.dst.w, c.dst.h, 1);
    ASSERT_NE(copy, nullptr) << c.name;
    EXPECT_EQ(ourCache.StretchedCopy(b, c.src, c.dst.w, c.dst.h, 2), copy);
    // The tint goes on the copy itself, since that is the texture drawn on our side; b is left
    // untinted.
    for (SDL_Texture* t : {a, copy}) {
      SDL_SetTextureColorMod(t, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t, c.a);
    }
    SDL_RenderCopy(sdl, a, &c.src, &c.dst);
    // The copy already holds just the source part at the destination's size, so it is drawn whole
    // and one to one, while SDL's side scales from c.src.
    SDL_RenderCopy(ours, copy, nullptr, &c.dst);
    SDL_RenderFlush(sdl);
    SDL_RenderFlush(ours);
    EXPECT_EQ(Pixels(scaled), Pixels(copied)) << c.name;
    // A copy not used for a while goes, and so do those of a texture that leaves the cache.
    EXPECT_EQ(ourCache.stretchedCopies(), 1u);
    // With the jump to 500 the earlier copy has gone unused for long enough to be dropped, so
    // adding a 9 by 9 request leaves the count at 1 instead of 2.
    ourCache.StretchedCopy(b, {0, 0, 40, 30}, 9, 9, 500);
    EXPECT_EQ(ourCache.stretchedCopies(), 1u) << "only the new size is left";
    ourCache.Clear();
    EXPECT_EQ(ourCache.stretchedCopies(), 0u);
    EXPECT_EQ(ourCache.stretchedBytes(), 0u);
    // Destroying a renderer also destroys its textures, and the caches live until the end of the
    // loop body, after their renderers. They are emptied first so that they hold no dead textures
    // by then.
    sdlCache.Clear();
    ourCache.Clear();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyRenderer(ours);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(copied);
  }
}

}  // namespace

namespace {

// Whole frames through DrawQuad, the way the render system draws a sprite frame after frame,
// against SDL drawing the same texture once: the same pixels, under a clip rectangle too,
// whichever of the software path's own blits and copies stand in.
TEST_F(SoftwareDrawing, DrawnQuadsMatchSdlsCopyUnderAClip) {
  struct Case {
    const char* name;
    SDL_Rect dst;
    Color tint;
    bool copied;  // a stretched copy stands in for the scaled blit
  };
  // Columns 10 to 59 and rows 8 to 52. The first case, at x 14 to 46 and y 12 to 36, fits inside;
  // the second starts at x 4 and loses its left 6 columns.
  const SDL_Rect clip{10, 8, 50, 45};
  const Case cases[] = {
      {"scaled inside the clip", {14, 12, 33, 25}, Color::white(), true},
      {"scaled, cut by the clip inside the target", {4, 20, 33, 25}, {1, 1, 1, 0.6f}, false},
      {"scaled, cut by the clip and past the target", {60, 50, 33, 25}, {0.4f, 1, 0.7f, 1}, true},
      {"one to one, tinted, cut by the clip", {30, 30, 40, 30}, {0.2f, 0.23f, 0.37f, 0.9f}, false},
  };
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  for (const Case& c : cases) {
    SDL_Surface* expected = Noise(80, 70, SDL_PIXELFORMAT_RGBA32, 3);
    SDL_Surface* drawn = Noise(80, 70, SDL_PIXELFORMAT_RGBA32, 3);
    const std::vector<std::uint8_t> background = Pixels(drawn);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
    SDL_Renderer* ours = SDL_CreateSoftwareRenderer(drawn);
    TextureCache sdlCache(sdl), ourCache(ours);
    const auto picture = [] { return Noise(40, 30, SDL_PIXELFORMAT_RGBA32, 11); };
    SDL_Texture* texture = sdlCache.Get("noise", picture)->texture;
    SDL_SetTextureColorMod(texture, ToByte(c.tint.r), ToByte(c.tint.g), ToByte(c.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.tint.a));
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_RenderCopy(sdl, texture, nullptr, &c.dst);
    SDL_RenderFlush(sdl);

    RenderContext ctx;
    // The renderer and ctx.surface must refer to the same pixels, because a quad may be drawn
    // through either one.
    ctx.renderer = ours;
    ctx.view.screenSize = {80, 70};
    ctx.view.center = {40, 35};
    // The size is half the view's height: 70 pixels over 2 * 35 units is one pixel a unit, and the
    // centre (40, 35) puts the world origin at the bottom left corner.
    ctx.view.size = 35;  // one world unit a pixel; world y up from the bottom edge
    ctx.textures = &ourCache;
    ctx.software = true;
    ctx.surface = drawn;
    SDL_RenderSetClipRect(ours, &clip);
    // Turns SDL's top-down y into the rectangle's lower edge in the world: for the first case, 70
    // - 12 - 25 = 33.
    const Rect world{static_cast<float>(c.dst.x), static_cast<float>(70 - c.dst.y - c.dst.h),
                     static_cast<float>(c.dst.w), static_cast<float>(c.dst.h)};
    // Several frames are needed because a size asked for once gets no copy; by the last frame, the
    // one compared, a copy can be in use.
    for (ctx.frame = 0; ctx.frame < 3; ++ctx.frame) {
      // Blending adds to what is already there, so each frame starts again from the noise. The
      // single copy relies on rows without padding, because Pixels() packs them.
      std::memcpy(drawn->pixels, background.data(), background.size());
      DrawQuad(ctx, ourCache.Get("noise", picture)->texture, nullptr, Affine2D{}, world, c.tint);
      SDL_RenderFlush(ours);
    }
    EXPECT_EQ(Pixels(expected), Pixels(drawn)) << c.name;
    // Equal pixels alone would not show which path drew them, so the cache is asked whether a copy
    // was really made.
    EXPECT_EQ(ourCache.stretchedCopies() > 0 && ourCache.stretchedBytes() > 0, c.copied) << c.name;
    sdlCache.Clear();
    ourCache.Clear();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyRenderer(ours);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn);
  }
}

}  // namespace
