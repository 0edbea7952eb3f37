// A downloaded picture: header, declared size, decode and scaling. The limits are small so
// each run is quick; the checks are the same at any size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/download/shown_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  (void)services::ReadDeclaredSize(bytes);
  services::PictureLimits limits;
  limits.max_dimension = 1024;
  limits.max_pixels = 256 * 256;
  limits.shown_pixels = 64;
  services::ShownPicture shown;
  std::string reason;
  if (!services::PrepareShownPicture(bytes, limits, &shown, &reason)) return 0;
  if (shown.width < 1 || shown.height < 1 || shown.width > 64 || shown.height > 64) std::abort();
  return 0;
}
