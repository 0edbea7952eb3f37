#pragma once
// A picture asset: an SVG or PNG content file with its natural pixel size, pixels per world
// unit, pivot and nine-slice borders. SVGs are rasterised at the size they are drawn; their
// rasters (and natural sizes) are kept in the disk cache (engine/resources/disk_cache.h) by
// file, size and content hash, so a later run reads them back instead of rasterising again.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;  // source pixels
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  // Loads `relativePath` under the content root, once per path; null (and an error naming
  // the file) when it is missing or not a picture.
  static std::shared_ptr<Sprite> Load(const std::string& relativePath);
  // A sprite from bytes in memory (tests, generated art). `svg` selects the SVG rasteriser.
  static std::shared_ptr<Sprite> FromBytes(std::string name, std::vector<unsigned char> bytes,
                                           bool svg);
  static void ClearLibrary();

  const std::string& name() const { return name_; }
  bool svg() const { return svg_; }
  Vector2 pixelSize() const { return pixel_size_; }

  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  // When set, the size in world units regardless of pixels per unit.
  std::optional<Vector2> worldSize;

  Vector2 sizeInUnits() const;
  // A new surface of about `width` x `height` pixels (SVG) or the natural picture (PNG); the
  // caller frees it.
  SDL_Surface* Rasterize(int width, int height) const;
  // Cache key for a raster of this size.
  std::string RasterKey(int width, int height) const;
  // Rounds a wanted raster size so small scale changes reuse a raster.
  static int QuantizeRasterSize(float pixels);

 private:
  Sprite() = default;
  std::string name_;
  // Identifies the source in the disk cache of rasters: its name, size and content hash.
  std::string CacheKey(int width, int height) const;
  SDL_Surface* RasterizeNow(int width, int height) const;
  std::vector<unsigned char> bytes_;
  std::uint64_t content_hash_ = 0;
  bool svg_ = false;
  Vector2 pixel_size_;
};

}  // namespace engine
