/*
 * Reads a picture's format and size from its header bytes without decoding pixels, trying PNG
 * first and then JPEG. The size is as declared, with no check for zero or huge values.
 */
#include "services/download/picture_header.h"

#include <array>
#include <cstring>

namespace services {
namespace {

// The caller must make sure that `at` + 3 is within the buffer.
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}
std::uint32_t Be16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]};
}

std::optional<DeclaredSize> PngSize(const std::vector<std::uint8_t>& b) {
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width at 16 and height at
  // 20.
  if (b.size() < 24 || std::memcmp(b.data(), kSignature.data(), kSignature.size()) != 0 ||
      std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  return DeclaredSize{PictureFormat::Png, Be32(b, 16), Be32(b, 20)};
}

std::optional<DeclaredSize> JpegSize(const std::vector<std::uint8_t>& b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // no length field
      i += 2;
      continue;
    }
    const std::size_t length = Be16(b, i + 2);
    // C4, C8 and CC lie in the same range but do not start a frame, so they are skipped by length.
    const bool start_of_frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (start_of_frame) {
      if (i + 9 > b.size()) return std::nullopt;
      // JPEG stores the height before the width.
      return DeclaredSize{PictureFormat::Jpeg, Be16(b, i + 7), Be16(b, i + 5)};
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next marker at 20.
    if (length < 2) return std::nullopt;
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeclaredSize> ReadDeclaredSize(const std::vector<std::uint8_t>& bytes) {
  if (auto size = PngSize(bytes)) return size;
  return JpegSize(bytes);
}

}  // namespace services
