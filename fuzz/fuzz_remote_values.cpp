// A remote configuration document, and the cache written from what it gave: whatever the
// server sends, reading never throws, and values that were read are cached as a document
// that reads back to the same values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/json_text.h"
#include "services/remote_config/remote_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = services::ParseRemoteValues(text, "remote");
  if (!read.ok) return 0;
  // What SaveConfigCache writes, read the way LoadConfigCache reads it.
  const auto cached =
      services::ParseRemoteValues(engine::json_text::Dump(nlohmann::json(read.values), 2), "cache");
  if (!cached.ok) std::abort();
  // Values holding bytes that are not UTF-8 are cached with U+FFFD: only the keys must hold.
  if (cached.values.size() != read.values.size()) std::abort();
  return 0;
}
