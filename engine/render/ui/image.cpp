/*
 * Draws an interface image as a plain quad, whole sprite, cropped fill or nine-piece frame.
 * DrawGraphic settles tint and rectangle, then takes the first case that applies: no sprite,
 * sliced, cover, and last the simple or filled drawing, which may first shrink the rectangle to
 * keep the aspect. Rectangles are in local units with y up, while source rectangles are fractions
 * of the sprite counted from its top, so vertical crops are flipped between the two.
 */
#include "engine/render/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void Image::SetNativeSize() {
  auto* rt = gameObject().rectTransform();
  if (!rt || !sprite) return;
  // A 64 pixel sprite takes 64 units at 100 pixels per unit and 128 at 50.
  rt->SetSizeWithCurrentAnchors(sprite->pixelSize() * (100.f / sprite->pixelsPerUnit));
}

void Image::DrawGraphic(RenderContext& ctx, float groupAlpha) {
  if (!isActiveAndEnabled()) return;
  const auto* rt = gameObject().rectTransform();
  if (!rt) return;
  const Color tint = FinalColor(groupAlpha);
  if (tint.a <= 0) return;
  const Affine2D m = rt->LocalToWorld();
  Rect r = rt->rect();
  if (!sprite) {
    if (type == Type::Filled) {
      const float f = mathf::Clamp01(fillAmount);
      if (fillMethod == FillMethod::Horizontal) {
        // Origin 1 keeps the right edge fixed: width 200 at fill 0.25 starts 150 further right and
        // is 50 wide.
        if (fillOrigin == 1) r.x += r.width * (1 - f);
        r.width *= f;
      } else {
        if (fillOrigin == 1) r.y += r.height * (1 - f);
        r.height *= f;
      }
    }
    DrawQuad(ctx, nullptr, nullptr, m, r, tint);
    return;
  }
  // A sliced image without borders falls through and is drawn whole.
  if (type == Type::Sliced && !sprite->border.empty()) {
    DrawSliced(ctx, m, r, tint);
    return;
  }
  if (coverAspect && type == Type::Simple) {
    const Vector2 ps = sprite->pixelSize();
    if (ps.x > 0 && ps.y > 0 && r.width > 0 && r.height > 0) {
      // The larger ratio covers the rectangle and the excess is cropped evenly. A 100 x 100 sprite
      // in 200 x 100 gives s = 2 and shows the middle half of its height, from 0.25 to 0.75.
      const float s = std::max(r.width / ps.x, r.height / ps.y);
      const float shownX = r.width / (ps.x * s), shownY = r.height / (ps.y * s);
      const SDL_FRect src{(1 - shownX) / 2, (1 - shownY) / 2, shownX, shownY};
      const float ppu = ScreenPixelsPerUnit(ctx, m);
      DrawSprite(ctx, *sprite, ps * (s * ppu), m, r, tint, false, false, &src);
      return;
    }
  }
  if (preserveAspect) {
    const Vector2 ps = sprite->pixelSize();
    if (ps.x > 0 && ps.y > 0) {
      // The smaller ratio fits the whole sprite inside, and the rectangle is then centred: 100 x
      // 100 in 200 x 100 moves 50 to the right.
      const float s = std::min(r.width / ps.x, r.height / ps.y);
      const Vector2 fit = ps * s;
      r = {r.x + (r.width - fit.x) / 2, r.y + (r.height - fit.y) / 2, fit.x, fit.y};
    }
  }
  const float ppu = ScreenPixelsPerUnit(ctx, m);
  // Taken before the fill crop, so it is the size of the whole picture and does not change with
  // the fill amount.
  const Vector2 px{r.width * ppu, r.height * ppu};
  if (type == Type::Filled) {
    const float f = mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    SDL_FRect src{0, 0, 1, 1};
    if (fillMethod == FillMethod::Horizontal) {
      if (fillOrigin == 1) {
        src.x = 1 - f;
        r.x += r.width * (1 - f);
      }
      src.w = f;
      r.width *= f;
    } else {
      if (fillOrigin == 1) {
        r.y += r.height * (1 - f);  // grows down from the top
      } else {
        // Filling from the bottom shows the lowest rows, which come last in the source: fill 0.25
        // starts at 0.75.
        src.y = 1 - f;
      }
      src.h = f;
      r.height *= f;
    }
    DrawSprite(ctx, *sprite, px, m, r, tint, false, false, &src);
    return;
  }
  DrawSprite(ctx, *sprite, px, m, r, tint, false, false);
}

void Image::DrawSliced(RenderContext& ctx, const Affine2D& m, Rect r, Color tint) {
  const Vector2 natural = sprite->pixelSize();
  if (natural.x <= 0 || natural.y <= 0) return;
  const SpriteBorder& b = sprite->border;
  // Border pixels to interface units, as a 100-units-per-pixel reference canvas would show them.
  const float unitsPerSourcePixel =
      100.f / std::max(1e-3f, sprite->pixelsPerUnit) / std::max(1e-3f, pixelsPerUnitMultiplier);
  float L = b.left * unitsPerSourcePixel, R = b.right * unitsPerSourcePixel;
  float B = b.bottom * unitsPerSourcePixel, T = b.top * unitsPerSourcePixel;
  // A rect narrower than its borders shrinks them in proportion.
  if (L + R > r.width && L + R > 0) {
    // Borders of 30 and 10 in a width of 20 become 15 and 5. The middle column is then empty and
    // skipped below.
    const float k = r.width / (L + R);
    L *= k;
    R *= k;
  }
  if (B + T > r.height && B + T > 0) {
    const float k = r.height / (B + T);
    B *= k;
    T *= k;
  }
  const float screenPerUnit = ScreenPixelsPerUnit(ctx, m);
  // Size of the whole sprite at the scale of its borders, shared by the nine pieces however far
  // the middle ones stretch.
  const Vector2 rasterPx = natural * (unitsPerSourcePixel * screenPerUnit);
  const float xs[4] = {r.x, r.x + L, r.x + r.width - R, r.x + r.width};
  const float ys[4] = {r.y, r.y + B, r.y + r.height - T, r.y + r.height};
  const float us[4] = {0, b.left / natural.x, 1 - b.right / natural.x, 1};
  // Source rows run from the picture's top; local rows from the rect's bottom.
  const float vs[4] = {1, 1 - b.bottom / natural.y, b.top / natural.y, 0};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (piece.width <= 0 || piece.height <= 0) continue;
      // Row 0 is the bottom one, so its source starts at vs[1] and ends at vs[0]. With height 100
      // and a bottom border of 20, that is 0.8 to 1.
      const SDL_FRect src{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      if (src.w <= 0 || src.h <= 0) continue;
      DrawSprite(ctx, *sprite, rasterPx, m, piece, tint, false, false, &src);
    }
  }
}

}  // namespace engine
