// The remote "AdSettings" document: reading never throws, and a document that was read
// writes out as one that reads back to the same settings.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "engine/core/json_text.h"
#include "game/AdsManager/ad_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = Vantora::AdSettingsDocument::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size));
  const auto* settings = std::get_if<Vantora::AdSettingsDocument>(&read);
  if (!settings) return 0;
  const std::string written = engine::json_text::Dump(settings->ToJson());
  const auto again = Vantora::AdSettingsDocument::Parse(written);
  const auto* reread = std::get_if<Vantora::AdSettingsDocument>(&again);
  if (!reread || engine::json_text::Dump(reread->ToJson()) != written) std::abort();
  return 0;
}
