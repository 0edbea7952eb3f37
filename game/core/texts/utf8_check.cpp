/*
 * Walks the text one sequence at a time, taking the length and the allowed second byte from the
 * lead byte.
 */
#include "game/core/texts/utf8_check.h"

namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      // A continuation byte with no lead, C0 or C1 (overlong), or F5 and above.
      return i;
    }
    // The text ends in the middle of a sequence.
    if (i + length > text.size()) return i;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      // The answer is the offset of the lead, not of the byte that failed: 61 C3 62 gives 1, not
      // 2.
      if (!IsContinuation(c) || (k == 1 && (c < low || c > high))) return i;
    }
    i += length;
  }
  return std::nullopt;
}
