#pragma once
// The size a picture file declares in its header, read without decoding. Decoders allocate
// the whole surface up front, so a small file that declares an enormous size must be turned
// away before it reaches them.
#include <cstdint>
#include <optional>
#include <vector>

namespace services {

struct DeclaredSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Known for PNG and JPEG; nothing for other formats or a header that is cut short.
std::optional<DeclaredSize> ReadDeclaredSize(const std::vector<std::uint8_t>& bytes);

}  // namespace services
