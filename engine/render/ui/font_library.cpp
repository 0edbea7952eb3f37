/*
 * Resolves a family and weight to a font file and opens that file at a pixel size, caching both
 * results. Get goes through FindFontFile first, then looks for an open font and starts SDL_ttf
 * when it is first needed. One mutex guards both caches, and the returned fonts stay owned by the
 * library.
 */
#include "engine/render/ui/font_library.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/ui/font_match.h"

namespace engine {
namespace {

struct Fonts {
  std::mutex mutex;
  std::map<std::pair<std::string, bool>, std::string> files;
  std::map<std::tuple<std::string, bool, int>, TTF_Font*> open;
  std::set<std::string> reported;
  ~Fonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [k, f] : open) TTF_CloseFont(f);
    open.clear();
    if (TTF_WasInit()) TTF_Quit();
  }
};
Fonts& fonts() {
  static Fonts f;
  return f;
}

}  // namespace

std::string FontLibrary::FindFontFile(const std::string& family, bool bold) {
  auto& f = fonts();
  std::lock_guard lock(f.mutex);
  auto key = std::make_pair(family, bold);
  if (auto it = f.files.find(key); it != f.files.end()) return it->second;
  std::string file = MatchFontFile(family, bold);
  if (file.empty()) log::Errorf("No font found for '{}'{}", family, bold ? " (bold)" : "");
  // An empty result is cached as well, so a missing family is searched for and logged once.
  f.files[key] = file;
  return file;
}

TTF_Font* FontLibrary::Get(const std::string& family, bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Must run before the lock below: FindFontFile takes the same non-recursive mutex and would
  // deadlock.
  const std::string file = FindFontFile(family, bold);
  auto& f = fonts();
  std::lock_guard lock(f.mutex);
  auto key = std::make_tuple(family, bold, pixelSize);
  if (auto it = f.open.find(key); it != f.open.end()) return it->second;
  if (file.empty()) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::Errorf("Cannot start SDL_ttf: {}", TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    if (f.reported.insert(file).second)
      log::Errorf("Cannot open font '{}': {}", file, TTF_GetError());
    return nullptr;
  }
  f.open[key] = font;
  return font;
}

void FontLibrary::CloseAll() {
  auto& f = fonts();
  std::lock_guard lock(f.mutex);
  // Pointers handed out by Get dangle after this. File matches are kept, so a later Get simply
  // reopens.
  for (auto& [k, font] : f.open) TTF_CloseFont(font);
  f.open.clear();
}

}  // namespace engine
