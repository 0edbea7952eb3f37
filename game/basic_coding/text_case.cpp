/*
 * Copies the text byte by byte, changing only ASCII letters and letters led by the byte 0xC3, so
 * the result has as many bytes as the input.
 */
#include "game/basic_coding/text_case.h"

namespace BasicCoding {

std::string UpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // U+00E0..U+00FE (but not U+00F7, the division sign) map to U+00C0..U+00DE.
      const auto next = static_cast<unsigned char>(text[i + 1]);
      out += text[i];
      // The lead byte stays and only the second one moves: é is C3 A9, and A9 - 20 = 89 gives É,
      // C3 89.
      out += static_cast<char>(next >= 0xA0 && next <= 0xBE && next != 0xB7 ? next - 0x20 : next);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace BasicCoding
