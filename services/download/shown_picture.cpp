#include "services/download/shown_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace services {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Decode(const std::vector<std::uint8_t>& bytes, PictureFormat format) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = nullptr;
  if (rw != nullptr) {
    // The decoder of the format the header named, never SDL_image's guess.
    decoded = format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
  }
  if (decoded == nullptr) return {nullptr, SDL_FreeSurface};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  return {rgba, SDL_FreeSurface};
}

// Each target pixel is the mean of the source pixels it covers: a large reduction keeps the
// picture's look instead of picking every n-th pixel.
SurfacePtr BoxScaled(SDL_Surface* source, int width, int height) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
  if (!out) return out;
  const auto* src = static_cast<const std::uint8_t*>(source->pixels);
  auto* dst = static_cast<std::uint8_t*>(out->pixels);
  for (int y = 0; y < height; ++y) {
    const int y0 = static_cast<int>(std::int64_t{y} * source->h / height);
    const int y1 = std::max(y0 + 1, static_cast<int>(std::int64_t{y + 1} * source->h / height));
    for (int x = 0; x < width; ++x) {
      const int x0 = static_cast<int>(std::int64_t{x} * source->w / width);
      const int x1 = std::max(x0 + 1, static_cast<int>(std::int64_t{x + 1} * source->w / width));
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* row = src + static_cast<std::size_t>(sy) * source->pitch;
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += row[sx * 4 + c];
      }
      const auto count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
      std::uint8_t* pixel = dst + static_cast<std::size_t>(y) * out->pitch + x * 4;
      for (int c = 0; c < 4; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return out;
}

bool EncodePng(SDL_Surface* surface, std::vector<std::uint8_t>* png) {
  // Four bytes a pixel plus headers bounds the size of a PNG of this surface.
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(surface->w) * surface->h * 5 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (rw == nullptr) return false;
  const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
  const auto size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  if (!ok || size <= 0) return false;
  buffer.resize(static_cast<std::size_t>(size));
  *png = std::move(buffer);
  return true;
}

// libpng skips an unknown chunk by reading and checksumming as many bytes as the chunk claims,
// and from memory a claim of gigabytes past the end spins for a very long time: every chunk up
// to IEND must fit in the file.
std::optional<std::string> PngChunkPastTheEnd(const std::vector<std::uint8_t>& b) {
  std::size_t at = 8;  // after the signature
  while (at + 12 <= b.size()) {
    const std::uint64_t length = (std::uint64_t{b[at]} << 24) | (std::uint64_t{b[at + 1]} << 16) |
                                 (std::uint64_t{b[at + 2]} << 8) | std::uint64_t{b[at + 3]};
    if (length > b.size() - at - 12)
      return fmt::format("PNG chunk at byte {} claims {} bytes, more than the file holds", at,
                         length);
    if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return std::nullopt;
    at += 12 + static_cast<std::size_t>(length);
  }
  return std::nullopt;  // cut short: the decoder reports the missing end itself
}

}  // namespace

DeclaredSize FitWithin(std::int64_t width, std::int64_t height, int longest) {
  const std::int64_t side = std::max(width, height);
  if (side <= longest) return {PictureFormat::Png, width, height};
  return {PictureFormat::Png, std::max<std::int64_t>(1, width * longest / side),
          std::max<std::int64_t>(1, height * longest / side)};
}

bool PrepareShownPicture(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits,
                         ShownPicture* out, std::string* reason) {
  const auto declared = ReadDeclaredSize(bytes);
  if (!declared) {
    *reason = "not a PNG or JPEG picture (the only formats accepted)";
    return false;
  }
  if (declared->width < 1 || declared->height < 1 || declared->width > limits.max_dimension ||
      declared->height > limits.max_dimension) {
    *reason = fmt::format("picture declares {}x{} pixels, outside 1..{} per side", declared->width,
                          declared->height, limits.max_dimension);
    return false;
  }
  if (declared->width * declared->height > limits.max_pixels) {
    *reason = fmt::format("picture declares {}x{} pixels, more than {} in all", declared->width,
                          declared->height, limits.max_pixels);
    return false;
  }
  if (declared->format == PictureFormat::Png) {
    if (auto problem = PngChunkPastTheEnd(bytes)) {
      *reason = *problem;
      return false;
    }
  }
  // SDL_image initialises its decoders and encoder lazily through shared flags; one picture
  // at a time keeps that race-free when several downloads finish together.
  static std::mutex decode_mutex;
  std::lock_guard lock(decode_mutex);
  SurfacePtr decoded = Decode(bytes, declared->format);
  if (!decoded) {
    *reason = fmt::format("not a readable picture ({})", IMG_GetError());
    return false;
  }
  if (decoded->w != declared->width || decoded->h != declared->height) {
    *reason = fmt::format("picture declares {}x{} pixels but holds {}x{}", declared->width,
                          declared->height, decoded->w, decoded->h);
    return false;
  }
  const DeclaredSize shown = FitWithin(decoded->w, decoded->h, limits.shown_pixels);
  SurfacePtr scaled =
      shown.width == decoded->w && shown.height == decoded->h
          ? std::move(decoded)
          : BoxScaled(decoded.get(), static_cast<int>(shown.width), static_cast<int>(shown.height));
  if (!scaled || !EncodePng(scaled.get(), &out->png)) {
    *reason = fmt::format("picture could not be prepared ({})", SDL_GetError());
    return false;
  }
  out->width = scaled->w;
  out->height = scaled->h;
  out->source = *declared;
  return true;
}

}  // namespace services
