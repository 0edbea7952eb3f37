#pragma once
// The size a picture file declares in its header, read without decoding. Decoders allocate
// the whole surface up front, so a small file that declares an enormous size must be turned
// away before it reaches them.
#include <cstdint>
#include <optional>
#include <vector>

namespace services {

// The formats a downloaded picture may have. Others (SVG, BMP, GIF, TIFF, QOI...) are refused
// before any decoder sees them: each has its own ways to declare an enormous size.
enum class PictureFormat { Png, Jpeg };

struct DeclaredSize {
  PictureFormat format = PictureFormat::Png;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Nothing for other formats or a header that is cut short.
std::optional<DeclaredSize> ReadDeclaredSize(const std::vector<std::uint8_t>& bytes);

}  // namespace services
