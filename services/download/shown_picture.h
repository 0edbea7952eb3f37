#pragma once
// Turns the bytes of an outside picture into what a button shows: the header is checked
// before any decoder runs (format and declared size), the picture is decoded once and scaled
// down to the size it is shown at, and handed back re-encoded as a small PNG. Nothing
// downstream ever decodes the original again, and no decoder allocates more than the pixel
// budget allows.
#include <cstdint>
#include <string>
#include <vector>

#include "services/download/picture_header.h"

namespace services {

struct PictureLimits {
  int max_dimension = 8192;                   // pixels, per side
  std::int64_t max_pixels = 8 * 1024 * 1024;  // width x height: 32 MiB once decoded
  int shown_pixels = 512;                     // the longest side after scaling
};

struct ShownPicture {
  std::vector<std::uint8_t> png;  // at most shown_pixels on its longest side
  int width = 0;                  // of `png`
  int height = 0;
  DeclaredSize source;  // format and size of the picture as it came
};

// False, with a reason naming what was wrong, when the bytes are not a PNG or JPEG picture
// within the limits.
bool PrepareShownPicture(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits,
                         ShownPicture* out, std::string* reason);

// The size of `width` x `height` scaled to fit `longest` pixels on its longest side (never
// enlarged, never below 1 pixel).
DeclaredSize FitWithin(std::int64_t width, std::int64_t height, int longest);

}  // namespace services
