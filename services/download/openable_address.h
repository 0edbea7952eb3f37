#pragma once
// Which addresses the game may hand to the system to open (the cross-promotion link comes
// from the remote configuration, so it is outside input).
#include <string_view>

namespace services {

// True only for https://, http:// and market:// addresses (scheme in any letter case) with
// something after them and no spaces or control characters. The one rule for every link the
// game opens (cross-promotion, parental links).
bool IsOpenableAddress(std::string_view url);

}  // namespace services
