#include "engine/render/software_fill.h"

#include <cstdint>

namespace engine {
namespace {
inline unsigned Mul(unsigned a, unsigned b) {
  return a * b / 255;
}
bool EightBitChannels(const SDL_PixelFormat& f) {
  // Channels on whole bytes, so a pixel is four independent bytes.
  const auto whole = [](Uint8 loss, Uint8 shift) { return loss == 0 && shift % 8 == 0; };
  return f.BytesPerPixel == 4 && whole(f.Rloss, f.Rshift) && whole(f.Gloss, f.Gshift) &&
         whole(f.Bloss, f.Bshift) && (f.Amask == 0 || whole(f.Aloss, f.Ashift));
}
}  // namespace

bool BlendFillSurface(SDL_Surface& target, SDL_Rect rect, SDL_Color color) {
  const SDL_PixelFormat& f = *target.format;
  if (!EightBitChannels(f)) return false;
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect r;
  if (!SDL_IntersectRect(&rect, &bounds, &r)) return true;
  const std::uint32_t a = color.a, inva = 255u - a;
  // The colour premultiplied, in the pixel's layout; a byte that is no channel (xRGB) ends up
  // zero, as SDL writes it.
  const std::uint32_t add = (Mul(color.r, a) << f.Rshift) | (Mul(color.g, a) << f.Gshift) |
                            (Mul(color.b, a) << f.Bshift) | (f.Amask ? a << f.Ashift : 0u);
  const std::uint32_t keep = f.Rmask | f.Gmask | f.Bmask | f.Amask;
  // Two channels at a time in 16-bit lanes: c * inva fits a lane, and (x + 1 + (x >> 8)) >> 8
  // is x / 255 exactly for every such product.
  const auto scale = [inva](std::uint32_t lanes) {
    const std::uint32_t x = lanes * inva;
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  };
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch) +
                r.x;
    for (int x = 0; x < r.w; ++x) {
      const std::uint32_t p = row[x];
      row[x] = ((scale(p & 0x00FF00FFu) | (scale((p >> 8) & 0x00FF00FFu) << 8)) & keep) + add;
    }
  }
  return true;
}

}  // namespace engine
