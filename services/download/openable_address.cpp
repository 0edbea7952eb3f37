/*
 * Checks an address by its text alone: forbidden bytes first, then the scheme against a fixed
 * list.
 */
#include "services/download/openable_address.h"

#include <array>
#include <cctype>

namespace services {

bool IsOpenableAddress(std::string_view url) {
  // Unsigned, so bytes above 0x7f don't turn negative and count as control characters.
  for (const unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon + 3 >= url.size()) return false;
  const std::string_view scheme = url.substr(0, colon);
  constexpr std::array<std::string_view, 3> kAllowed = {"https", "http", "market"};
  for (auto allowed : kAllowed) {
    if (scheme.size() != allowed.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(scheme[i])) == allowed[i];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace services
