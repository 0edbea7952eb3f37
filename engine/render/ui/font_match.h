#pragma once
// Finds the font file of a family and weight on this platform: fontconfig on the desktop,
// the fonts packed with the page in the web build. Empty when there is none.
#include <string>

namespace engine {

std::string MatchFontFile(const std::string& family, bool bold);

}  // namespace engine
