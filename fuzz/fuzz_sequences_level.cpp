// A sequences level file as a content author (or a damaged download) may write it.
#include <cstdint>
#include <string_view>

#include "game/sequences/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read =
      Sequences::ParseLevel(std::string_view(reinterpret_cast<const char*>(data), size), "f.json");
  (void)read;
  return 0;
}
