#include "engine/render/sprite.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/render/svg_size.h"
#include "engine/resources/disk_cache.h"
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

// SDL_image's SVG rasteriser reads heap memory it never wrote (in dashed strokes), so one file
// could rasterise differently from allocation to allocation, now and then with a stray line.
// With SDL's allocations zero-filled every raster of a file and size is the same, which the
// disk cache relies on. SDL's own allocator is the C library's (as SDL is built on Linux), so
// the zero-filling one takes over at any time.
void* ZeroedMalloc(std::size_t size) {
  return std::calloc(1, size ? size : 1);
}
void* ZeroedCalloc(std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}
void* ZeroedRealloc(void* p, std::size_t size) {
  const std::size_t before = p ? malloc_usable_size(p) : 0;
  void* q = std::realloc(p, size);
  if (q) {
    const std::size_t now = malloc_usable_size(q);
    if (now > before) std::memset(static_cast<char*>(q) + before, 0, now - before);
  }
  return q;
}
void ZeroSdlAllocations() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Blocks SDL allocated before this are freed and grown by the same C library functions.
    SDL_SetMemoryFunctions(ZeroedMalloc, ZeroedCalloc, ZeroedRealloc, std::free);
  });
}

// A cached raster: width, height (32 bits each), then RGBA rows without padding.
std::vector<std::uint8_t> PackRaster(const SDL_Surface& s) {
  std::vector<std::uint8_t> out(8 + static_cast<std::size_t>(s.w) * s.h * 4);
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(s.w), static_cast<std::uint32_t>(s.h)};
  std::memcpy(out.data(), size, 8);
  const std::size_t row = static_cast<std::size_t>(s.w) * 4;
  for (int y = 0; y < s.h; ++y)
    std::memcpy(out.data() + 8 + row * y, static_cast<const std::uint8_t*>(s.pixels) + s.pitch * y,
                row);
  return out;
}
SDL_Surface* UnpackRaster(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 8) return nullptr;
  std::uint32_t size[2];
  std::memcpy(size, bytes.data(), 8);
  if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096 ||
      bytes.size() != 8 + std::size_t{size[0]} * size[1] * 4)
    return nullptr;
  const int w = static_cast<int>(size[0]), h = static_cast<int>(size[1]);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + s->pitch * y, bytes.data() + 8 + row * y,
                row);
  return s;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, std::vector<unsigned char> bytes,
                                          bool svg) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = std::move(name);
  sprite->bytes_ = std::move(bytes);
  sprite->svg_ = svg;
  sprite->content_hash_ = ContentHash(sprite->bytes_);
  ZeroSdlAllocations();
  // An SVG's natural size is read from its root element where that says it plainly;
  // otherwise it takes a full rasterisation to learn, and a cached one is read back.
  if (svg)
    if (const auto declared = DeclaredSvgSize(std::string_view(
            reinterpret_cast<const char*>(sprite->bytes_.data()), sprite->bytes_.size()))) {
      sprite->pixel_size_ = *declared;
      return sprite;
    }
  const std::string sizeSlot = "svg-size:" + sprite->name_;
  const std::string sizeKey = sprite->CacheKey(0, 0);
  if (svg)
    if (auto cached = DiskCache::Load(sizeSlot, sizeKey); cached && cached->size() == 8) {
      float size[2];
      std::memcpy(size, cached->data(), 8);
      sprite->pixel_size_ = {size[0], size[1]};
      return sprite;
    }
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
  if (svg) {
    const float size[2] = {sprite->pixel_size_.x, sprite->pixel_size_.y};
    std::uint8_t bytes8[8];
    std::memcpy(bytes8, size, 8);
    DiskCache::Store(sizeSlot, sizeKey, bytes8);
  }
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

std::string Sprite::CacheKey(int width, int height) const {
  // The rasteriser's version too: a newer SDL_image may draw the same file differently.
  return fmt::format("{}|{}x{}|{} bytes|{:016x}|SDL_image {}.{}.{}", name_, width, height,
                     bytes_.size(), content_hash_, SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION,
                     SDL_IMAGE_PATCHLEVEL);
}

SDL_Surface* Sprite::Rasterize(int width, int height) const {
  if (svg_) {
    const std::string slot = RasterKey(width, height);
    const std::string key = CacheKey(width, height);
    if (auto cached = DiskCache::Load(slot, key))
      if (SDL_Surface* s = UnpackRaster(*cached)) return s;
    SDL_Surface* made = RasterizeNow(width, height);
    if (made) DiskCache::Store(slot, key, PackRaster(*made));
    return made;
  }
  return RasterizeNow(width, height);
}

SDL_Surface* Sprite::RasterizeNow(int width, int height) const {
  ZeroSdlAllocations();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  SDL_Surface* s = svg_ ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) log::Errorf("Cannot rasterise '{}': {}", name_, IMG_GetError());
  return ToRgba(s);
}

}  // namespace engine
