// Program text (command line, level files): what parses prints as a canonical text that
// parses to the same items and prints the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/sequences/program_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first byte picks the area: the function body refuses F, the main program does not.
  const auto area =
      size > 0 && (data[0] & 1) ? Sequences::ProgramArea::Function : Sequences::ProgramArea::Main;
  const auto parsed = Sequences::ParseProgramText(text, area);
  if (!parsed.ok()) return 0;
  const std::string printed = Sequences::PrintProgramText(parsed.items);
  const auto again = Sequences::ParseProgramText(printed, area);
  if (!again.ok() || Sequences::PrintProgramText(again.items) != printed) std::abort();
  return 0;
}
