#include "engine/render/ui/font_match.h"

#include <filesystem>

namespace engine {

// The page has no font configuration: its package carries DejaVu Sans, the game's one family,
// in /fonts (scripts/web.sh), and every family falls back to it as fontconfig would.
std::string MatchFontFile(const std::string& /*family*/, bool bold) {
  const char* file = bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
  return std::filesystem::exists(file) ? file : std::string();
}

}  // namespace engine
