/*
 * Blends a rectangle of 32-bit pixels onto a surface, one row at a time. The entry point checks
 * both layouts, cuts the rectangle and picks one of two row blenders, depending on whether there
 * is any modulation. Each blender takes groups of four pixels where SSE2 is available and leaves
 * the rest of the row to a scalar loop with the same rounding, so a pixel's result does not depend
 * on its place in the row.
 */
#include "engine/render/software_blit.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Bytes R, G, B, A in memory (SDL_PIXELFORMAT_RGBA32 on a little-endian machine).
constexpr Uint32 kLayout = SDL_PIXELFORMAT_ABGR8888;
constexpr int kAlphaByte = 3;

#if defined(__x86_64__) || defined(__i386__)
// SDL picks its MMX per-pixel-alpha blitter on x86, whose arithmetic the unmodulated rows follow.
constexpr bool kSdlBlendsWithMmx = true;
#else
constexpr bool kSdlBlendsWithMmx = false;
#endif

inline unsigned Div255(unsigned x) {
  return x / 255;
}

// Unmodulated: SDL's per-pixel-alpha blitter.
void BlendRowPerPixelAlpha(const std::uint32_t* s, std::uint32_t* d, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(255);
  const __m128i ff = _mm_set1_epi16(0xFF);
  // The alpha byte of each pixel is multiplied by 255, not by its own alpha.
  const __m128i alphaLanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  // Works on 16-bit lanes, two pixels a call. Products reach 255 * 255 = 65025, which fits only
  // unsigned, hence the logical shifts; the xor gives 255 - a. With s = 200, a = 128, d = 100:
  // 25600 >> 8 = 100 plus 12700 >> 8 = 49 makes 149.
  const auto blend = [&](__m128i s16, __m128i d16, __m128i a16) {
    const __m128i fromSource =
        _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a16, alphaLanes)), 8);
    const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a16, ff)), 8);
    return _mm_add_epi16(fromSource, kept);
  };
  for (; x + 4 <= n; x += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    const __m128i a = _mm_srli_epi32(sp, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    const __m128i opaque = _mm_cmpeq_epi32(a, full);
    auto* at = reinterpret_cast<__m128i*>(d + x);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(at, sp);
      continue;
    }
    const __m128i dp = _mm_loadu_si128(at);
    // Alpha is copied into both halves of its 32-bit lane, so the unpacking below spreads it over
    // all four channels of its pixel.
    const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i lo =
        blend(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), _mm_unpacklo_epi32(a2, a2));
    const __m128i hi =
        blend(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), _mm_unpackhi_epi32(a2, a2));
    __m128i out = _mm_packus_epi16(lo, hi);
    // In a mixed group, opaque pixels take the source and clear ones keep the target, bit for bit.
    // The blend would darken them, as 255 * 255 >> 8 is 254.
    out = _mm_or_si128(_mm_and_si128(opaque, sp), _mm_andnot_si128(opaque, out));
    out = _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(at, out);
  }
#endif
  // The last pixels of the row, or the whole row without SSE2.
  for (; x < n; ++x) {
    const std::uint32_t sp = s[x], a = sp >> 24;
    if (a == 0) continue;
    if (a == 255) {
      d[x] = sp;
      continue;
    }
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
      const std::uint32_t sc = (sp >> (8 * c)) & 0xFF, dc = (d[x] >> (8 * c)) & 0xFF;
      const std::uint32_t v = ((sc * (c == kAlphaByte ? 255 : a)) >> 8) + ((dc * (255 - a)) >> 8);
      out |= (v > 255 ? 255 : v) << (8 * c);
    }
    d[x] = out;
  }
}

// Modulated: SDL's general blitter.
void BlendRowModulated(const std::uint32_t* s, std::uint32_t* d, int n, SDL_Color mod) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), ff = _mm_set1_epi16(0xFF);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // The arguments run from the highest lane down, so red lands in the lowest lane, like the R byte
  // of a pixel.
  const __m128i modLanes = _mm_set_epi16(mod.a, mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r);
  // x / 255 exactly for every x <= 255 * 255, in each 16-bit lane.
  const auto div255 = [&](__m128i v) {
    // For 65025 this is (65025 + 1 + 254) >> 8 = 65280 >> 8 = 255, still within 16 bits.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  const auto blend = [&](__m128i s16, __m128i d16) {
    const __m128i m = div255(_mm_mullo_epi16(s16, modLanes));
    // Spreads each pixel's alpha after modulation, not the source's own, over its four lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, 0xFF), 0xFF);
    __m128i p = div255(_mm_mullo_epi16(m, a));
    // The alpha lane keeps the modulated alpha; multiplying it by itself would count it twice.
    p = _mm_or_si128(_mm_andnot_si128(alphaLanes, p), _mm_and_si128(alphaLanes, m));
    return _mm_add_epi16(p, div255(_mm_mullo_epi16(d16, _mm_xor_si128(a, ff))));
  };
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= n; x += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    // Clear source pixels stay clear whatever the tint: d = 0 + 255 * d / 255.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphas), zero)) == 0xFFFF) continue;
    auto* at = reinterpret_cast<__m128i*>(d + x);
    const __m128i dp = _mm_loadu_si128(at);
    const __m128i lo = blend(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
    _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
  }
#endif
  const unsigned mods[4] = {mod.r, mod.g, mod.b, mod.a};
  for (; x < n; ++x) {
    const std::uint32_t sp = s[x], dp = d[x];
    unsigned c[4];
    for (int i = 0; i < 4; ++i) c[i] = Div255(((sp >> (8 * i)) & 0xFF) * mods[i]);
    const unsigned a = c[kAlphaByte];
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
      // Source red 200 and alpha 255, both modulated by 128, over red 100: c = 100, a = 128, sc =
      // 50, plus 127 * 100 / 255 = 49, gives 99.
      const unsigned sc = i == kAlphaByte ? a : Div255(c[i] * a);
      out |= (sc + Div255((255 - a) * ((dp >> (8 * i)) & 0xFF))) << (8 * i);
    }
    d[x] = out;
  }
}

}  // namespace

bool BlendBlitSurface(const PixelRows& source, SDL_Rect from, SDL_Surface& target, SDL_Point to,
                      const SDL_Rect& clip, SDL_Color mod) {
  if (source.format != kLayout || target.format->format != kLayout) return false;
  const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
  // The unmodulated arithmetic matches SDL only where its MMX blitter runs, which also depends on
  // the processor at run time.
  if (!modulated && !(kSdlBlendsWithMmx && SDL_HasMMX())) return false;
  // Cut as SDL's blit cuts: the source rectangle to the source, then the destination to the
  // clip rectangle, moving the other corner alike.
  if (from.x < 0) {
    // With from.x = -3, a width of 10 and to.x = 20, this leaves a width of 7 drawn from source
    // column 0 at target column 23.
    from.w += from.x;
    to.x -= from.x;
    from.x = 0;
  }
  if (from.y < 0) {
    from.h += from.y;
    to.y -= from.y;
    from.y = 0;
  }
  // The size may turn negative here; later cuts only shrink it, and the check before the loop
  // catches it.
  if (from.w > source.width - from.x) from.w = source.width - from.x;
  if (from.h > source.height - from.y) from.h = source.height - from.y;
  SDL_Rect area{0, 0, target.w, target.h};
  // An empty area is a finished blit, so it returns true; false is kept for cases turned down.
  if (!SDL_IntersectRect(&area, &clip, &area)) return true;
  // Cutting the left or top edge moves source and target together, which keeps the pixels paired;
  // the right and bottom cuts only shrink the size.
  if (int dx = area.x - to.x; dx > 0) {
    from.w -= dx;
    from.x += dx;
    to.x += dx;
  }
  if (int dx = to.x + from.w - area.x - area.w; dx > 0) from.w -= dx;
  if (int dy = area.y - to.y; dy > 0) {
    from.h -= dy;
    from.y += dy;
    to.y += dy;
  }
  if (int dy = to.y + from.h - area.y - area.h; dy > 0) from.h -= dy;
  if (from.w <= 0 || from.h <= 0) return true;
  for (int y = 0; y < from.h; ++y) {
    // The pitch counts bytes, so the row is found on a byte pointer before stepping in pixels.
    const auto* s = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(source.pixels) +
                        static_cast<std::ptrdiff_t>(from.y + y) * source.pitch) +
                    from.x;
    auto* d =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                         static_cast<std::ptrdiff_t>(to.y + y) * target.pitch) +
        to.x;
    if (modulated)
      BlendRowModulated(s, d, from.w, mod);
    else
      BlendRowPerPixelAlpha(s, d, from.w);
  }
  return true;
}

}  // namespace engine
