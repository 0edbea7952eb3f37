#pragma once
// Fonts by family name through fontconfig (never a fixed path), opened with SDL_ttf once per
// (family, weight, pixel size) and kept for the process.
#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine {

class FontLibrary {
 public:
  // The font file fontconfig picks for `family`; empty (and an error) when there is none.
  static std::string FindFontFile(const std::string& family, bool bold);
  // Null when no font can be opened (reported once per family).
  static TTF_Font* Get(const std::string& family, bool bold, int pixelSize);
  static void CloseAll();
};

}  // namespace engine
