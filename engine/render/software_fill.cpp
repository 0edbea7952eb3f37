#include "engine/render/software_fill.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One row: p' = (p * inva / 255 on every byte, bytes outside `keep` cleared) + add. No byte
// carries into the next: p * inva / 255 + colour * a / 255 <= 255.
void BlendRow(std::uint32_t* row, int width, std::uint32_t inva, std::uint32_t keep,
              std::uint32_t add) {
  int x = 0;
#if defined(__SSE2__)
  // Four pixels at a time, a byte per 16-bit lane: c * inva <= 65025, and
  // (x + 1 + (x >> 8)) >> 8 is x / 255 exactly for every such product without leaving the lane.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i factor = _mm_set1_epi16(static_cast<short>(inva));
  const __m128i keepv = _mm_set1_epi32(static_cast<int>(keep));
  const __m128i addv = _mm_set1_epi32(static_cast<int>(add));
  const auto scale = [&](__m128i lanes) {
    const __m128i p = _mm_mullo_epi16(lanes, factor);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, one), _mm_srli_epi16(p, 8)), 8);
  };
  for (; x + 4 <= width; x += 4) {
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i p = _mm_loadu_si128(at);
    const __m128i scaled =
        _mm_packus_epi16(scale(_mm_unpacklo_epi8(p, zero)), scale(_mm_unpackhi_epi8(p, zero)));
    _mm_storeu_si128(at, _mm_add_epi8(_mm_and_si128(scaled, keepv), addv));
  }
#endif
  // Two channels at a time in 16-bit lanes, the same exact division.
  const auto scale32 = [inva](std::uint32_t lanes) {
    const std::uint32_t p = lanes * inva;
    return ((p + 0x00010001u + ((p >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  };
  for (; x < width; ++x) {
    const std::uint32_t p = row[x];
    row[x] = ((scale32(p & 0x00FF00FFu) | (scale32((p >> 8) & 0x00FF00FFu) << 8)) & keep) + add;
  }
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
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch) +
                r.x;
    if (a == 255)
      std::fill_n(row, r.w, add);  // what shows through an opaque colour is nothing
    else
      BlendRow(row, r.w, inva, keep, add);
  }
  return true;
}

}  // namespace engine
