#include "engine/render/sprite.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {
struct Library {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
};
Library& library() {
  static Library l;
  return l;
}
bool EndsWith(const std::string& s, const char* suffix) {
  const std::string x(suffix);
  if (s.size() < x.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - x.size() + i])) != x[i]) return false;
  return true;
}
SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return out;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, std::vector<unsigned char> bytes,
                                          bool svg) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = std::move(name);
  sprite->bytes_ = std::move(bytes);
  sprite->svg_ = svg;
  SDL_RWops* rw =
      SDL_RWFromConstMem(sprite->bytes_.data(), static_cast<int>(sprite->bytes_.size()));
  SDL_Surface* natural = svg ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!natural) {
    log::Errorf("Cannot read picture '{}': {}", sprite->name_, IMG_GetError());
    return nullptr;
  }
  sprite->pixel_size_ = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  SDL_FreeSurface(natural);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& relativePath) {
  auto& lib = library();
  {
    std::lock_guard lock(lib.mutex);
    if (auto it = lib.sprites.find(relativePath); it != lib.sprites.end()) return it->second;
  }
  // Pictures come from the one content store, with its root, path checks and look-ups.
  const ResourceStore store = Resources::Store();
  const auto resolved = store.Resolve(relativePath);
  auto bytes = resolved ? store.LoadBytes(*resolved) : std::nullopt;
  if (!bytes) {
    log::Errorf("Sprite file not found: '{}' under '{}'", relativePath, Resources::Root().string());
    return nullptr;
  }
  auto sprite = FromBytes(relativePath, std::move(*bytes), EndsWith(*resolved, ".svg"));
  if (!sprite) return nullptr;
  std::lock_guard lock(lib.mutex);
  lib.sprites[relativePath] = sprite;
  return sprite;
}

void Sprite::ClearLibrary() {
  std::lock_guard lock(library().mutex);
  library().sprites.clear();
}

Vector2 Sprite::sizeInUnits() const {
  if (worldSize) return *worldSize;
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
  return pixel_size_ / ppu;
}

int Sprite::QuantizeRasterSize(float pixels) {
  const int p = std::clamp(static_cast<int>(std::ceil(pixels)), 1, 4096);
  // Steps of about 1/16 of the size, at least 4 pixels: a growing tween makes a new raster
  // every few percent instead of every frame.
  const int step = std::max(4, p / 16);
  return std::min(4096, (p + step - 1) / step * step);
}

std::string Sprite::RasterKey(int width, int height) const {
  if (!svg_) return "png:" + name_;
  return "svg:" + name_ + "@" + std::to_string(width) + "x" + std::to_string(height);
}

SDL_Surface* Sprite::Rasterize(int width, int height) const {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  SDL_Surface* s = svg_ ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) log::Errorf("Cannot rasterise '{}': {}", name_, IMG_GetError());
  return ToRgba(s);
}

}  // namespace engine
