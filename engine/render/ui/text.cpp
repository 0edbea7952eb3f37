/*
 * Measures a label and draws it as one textured quad. Layout works at a given pixel size: the size
 * queries use interface units directly, while drawing repeats the layout in screen pixels so the
 * glyphs are rasterised at the size they appear. The finished bitmap is requested from the texture
 * cache under a key built from the text and its style, then scaled back to interface units and
 * aligned in the rect.
 */
#include "engine/render/ui/text.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/render/ui/font_library.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  return richText ? ParseRichText(text) : PlainText(text);
}

// A width limit of 0 is what callers pass for unwrapped text. Without a font the sizes are
// estimates: at 20 pixels a line is 24 high before lineSpacing, and four bytes of text are 48
// wide.
TextLayout Text::LayoutAt(float pixelSize, float maxWidthPixels) const {
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  TTF_Font* font = FontLibrary::Get(fontFamily, bold, px);
  const float lineHeight =
      (font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(px) * 1.2f) *
      lineSpacing;
  MeasureText measure = [&](std::string_view s) -> float {
    if (!font || s.empty()) return 0.6f * static_cast<float>(px) * static_cast<float>(s.size());
    int w = 0, h = 0;
    // The view need not end in a null character, which the font call requires, hence the copy.
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  return LayOutText(Runs(), maxWidthPixels, lineHeight, measure);
}

// Best fit tries sizes from the largest down in steps of 1 and takes the first that fits. The
// minimum is returned untested, so text can still overflow there. Each step is a full layout, and
// the result is not stored, so every call repeats the search.
float Text::EffectiveFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  const Rect r = localRect();
  const float lo = std::max(1.f, resizeTextMinSize);
  for (float s = std::max(lo, resizeTextMaxSize); s > lo; s -= 1) {
    const TextLayout l = LayoutAt(s, wrap ? r.width : 0);
    // Wrapped text is already limited in width, so only its height is tested.
    if (l.height <= r.height && (wrap || l.width <= r.width)) return s;
  }
  return lo;
}

TextLayout Text::Layout() const {
  return LayoutAt(EffectiveFontSize(), wrap ? localRect().width : 0);
}

// Measured without wrapping, so the wanted width does not depend on the current one; the height
// below does use the current width when wrapping.
float Text::preferredWidth() const {
  return LayoutAt(EffectiveFontSize(), 0).width;
}

float Text::preferredHeight() const {
  return Layout().height;
}

void Text::DrawGraphic(RenderContext& ctx, float groupAlpha) {
  if (!isActiveAndEnabled() || text.empty()) return;
  const auto* rt = gameObject().rectTransform();
  if (!rt) return;
  Color tint = FinalColor(groupAlpha);
  if (tint.a <= 0) return;
  const Affine2D m = rt->LocalToWorld();
  const Rect r = rt->rect();
  const float ppu = ScreenPixelsPerUnit(ctx, m);
  if (ppu <= 0) return;
  // A font size of 24 at 1.5 pixels per unit is rasterised at 36. Rounding to a whole number makes
  // the later integer casts exact.
  const float sizePx = std::round(EffectiveFontSize() * ppu);
  if (sizePx < 1) return;
  const TextLayout layout = LayoutAt(sizePx, wrap ? r.width * ppu : 0);
  const int texW = static_cast<int>(std::ceil(layout.width));
  const int texH = static_cast<int>(std::ceil(layout.height));
  if (texW <= 0 || texH <= 0) return;

  bool tagged = false;
  // Looks at the parsed runs, not the richText flag, so a rich label without valid tags is still
  // treated as untagged.
  for (const auto& line : layout.lines)
    for (const auto& run : line.runs) tagged |= run.color.has_value();
  // Untagged labels render white and take their colour as a tint, so colour tweens reuse the
  // texture; tagged ones bake the label colour into the untagged runs.
  const Color base =
      tagged ? Color{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, 1}
             : Color::white();
  // The label colour is already in the bitmap, so only the alpha remains to be applied; keeping
  // the colour would multiply it in twice.
  if (tagged) tint = {1, 1, 1, tint.a};
  const Vector2 align = AnchorFractions(alignment);
  // A property that changes the bitmap belongs in this key, or labels differing only in it would
  // share one texture. The baked colour is added for tagged labels alone.
  std::string key =
      fmt::format("text:{}:{}:{}:{}:{}:{}:{}", fontFamily, bold ? 'b' : 'r',
                  static_cast<int>(sizePx), wrap ? static_cast<int>(r.width * ppu) : 0,
                  static_cast<int>(alignment), lineSpacing, richText ? 1 : 0);
  if (tagged)
    fmt::format_to(std::back_inserter(key), ":{},{},{}", ToByte(base.r), ToByte(base.g),
                   ToByte(base.b));
  key += ':';
  key += text;
  const auto* entry = ctx.textures->Get(key, [&]() -> SDL_Surface* {
    TTF_Font* font = FontLibrary::Get(fontFamily, bold, static_cast<int>(sizePx));
    if (!font) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    const float lineHeight =
        layout.lines.empty() ? 0.f : layout.height / static_cast<float>(layout.lines.size());
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
      const auto& line = layout.lines[li];
      // Aligns each line within the widest one; the block as a whole is aligned in the rect
      // further down.
      float x = (layout.width - line.width) * align.x;
      const int y = static_cast<int>(std::lround(static_cast<float>(li) * lineHeight));
      for (const auto& run : line.runs) {
        const Color c = run.color.value_or(base);
        const SDL_Color fg{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), fg)) {
          // Runs sit side by side: copy them, do not blend over the transparent label.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          SDL_Rect dst{static_cast<int>(std::lround(x)), y, glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, surface, &dst);
          SDL_FreeSurface(glyphs);
        }
        // Advances by the measured width rather than the surface width, so the next run keeps its
        // place even if this one failed to render.
        int w = 0, h = 0;
        TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
        x += static_cast<float>(w);
      }
    }
    return surface;
  });
  if (!entry) return;
  const float wu = static_cast<float>(entry->width) / ppu;
  const float hu = static_cast<float>(entry->height) / ppu;
  // Back in interface units: a texture 180 pixels wide at 1.5 pixels per unit covers 120. The
  // vertical fraction counts from the top while y grows upward, so it is inverted: a height of 40
  // in a rect of 100 with fraction 0 starts 60 up and touches the top.
  const Rect quad{r.x + (r.width - wu) * align.x, r.y + (r.height - hu) * (1 - align.y), wu, hu};
  DrawQuad(ctx, entry->texture, nullptr, m, quad, tint);
}

}  // namespace engine
