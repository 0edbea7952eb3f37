#pragma once
// Pictures for the download tests: real PNGs made by SDL_image, and small files of every
// format a decoder might meet that declare an enormous size (picture bombs).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace services_test {

// A PNG of `width` x `height` pixels of one colour (compresses to almost nothing).
inline std::string Png(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 160, 90, 255));
  std::vector<char> buffer(static_cast<std::size_t>(width) * height / 16 + 64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  const int rc = IMG_SavePNG_RW(surface, rw, 0);
  const auto size = rc == 0 ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0;
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return std::string(buffer.data(), size);
}

// `png` with its header claiming another size (the pixel data stays what it was).
inline std::string WithDeclaredSize(std::string png, std::uint32_t width, std::uint32_t height) {
  const auto put = [&png](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  put(16, width);
  put(20, height);
  return png;
}

inline std::string Le16(std::uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
inline std::string Le32(std::uint32_t v) {
  return Le16(v & 0xFFFF) + Le16(v >> 16);
}
inline std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

// A 1x1 PNG whose second chunk claims 0x59595959 bytes.
inline std::string PngWithChunkPastTheEnd() {
  std::string png = Png(1, 1);
  const std::string chunk = Be32(0x59595959) + "YYYY" + std::string(16, 'Y');
  png.insert(33, chunk);  // after the signature and the IHDR chunk
  return png;
}

// One small file per format, each declaring 30000 x 30000 pixels or more.
inline std::vector<std::pair<std::string, std::string>> PictureBombs() {
  std::string bmp = "BM" + Le32(118) + Le32(0) + Le32(54) + Le32(40) + Le32(30000) + Le32(30000) +
                    Le16(1) + Le16(32) + Le32(0) + Le32(0) + Le32(2835) + Le32(2835) + Le32(0) +
                    Le32(0);
  bmp.resize(118, '\0');
  std::string gif = "GIF89a" + Le16(30000) + Le16(30000) + std::string("\x00\x00\x00", 3) + "," +
                    Le16(0) + Le16(0) + Le16(30000) + Le16(30000) +
                    std::string("\x00\x02\x02\x4c\x01\x00;", 8);
  std::string tiff = std::string("II*\0", 4) + Le32(8) + Le16(3) +       //
                     Le16(256) + Le16(4) + Le32(1) + Le32(30000) +       // width
                     Le16(257) + Le16(4) + Le32(1) + Le32(30000) +       // height
                     Le16(273) + Le16(4) + Le32(1) + Le32(8) + Le32(0);  // strips
  std::string qoi = "qoif" + Be32(30000) + Be32(30000) + std::string("\x04\x00", 2) +
                    std::string("\x00\x00\x00\x00\x00\x00\x00\x01", 8);
  std::string jpeg = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xFF\xFF\xFF\x03", 12) +
                     std::string("\x01\x11\x00\x02\x11\x00\x03\x11\x00\xFF\xD9", 11);
  return {
      {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
              R"(<rect width="30000" height="30000"/></svg>)"},
      {"bmp", bmp},
      {"gif", gif},
      {"tiff", tiff},
      {"qoi", qoi},
      {"jpeg", jpeg},
      {"png", WithDeclaredSize(Png(2, 2), 30000, 30000)},
      {"png within each side, too many pixels", WithDeclaredSize(Png(2, 2), 8000, 8000)},
      // 1x1, but a chunk claims 1.5 GB: the decoder would spin over it (found by fuzzing).
      {"png chunk longer than the file", PngWithChunkPastTheEnd()},
  };
}

}  // namespace services_test
