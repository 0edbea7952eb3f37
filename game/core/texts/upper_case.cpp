/*
 * Changes letters in place; the byte count stays the same because both cases of each letter
 * handled here have equal length.
 */
#include "game/core/texts/upper_case.h"

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0..U+00FE are the lower-case partners of U+00C0..U+00DE, except U+00F7 (÷).
      const auto next = static_cast<unsigned char>(out[i + 1]);
      // For example é is C3 A9, and A9 - 20 = 89 gives É, C3 89.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return out;
}
