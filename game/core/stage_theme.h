#pragma once
// The eight stages' theme names, the one list of them: the stem of each stage's pictures
// (sprites/stages/<name>.svg, <name>_background.svg) and of its sequences art folder
// (sprites/sequences/stages/<name>/). A stage out of 0..7 reads as stage 0.
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 8> kStageThemes = {
    "acuapark", "laboratorio", "barcopirata", "mono", "topo", "ninja", "rana", "submarino"};

inline std::string_view StageTheme(int stage) {
  return kStageThemes[stage >= 0 && stage < static_cast<int>(kStageThemes.size())
                          ? static_cast<std::size_t>(stage)
                          : 0];
}
