#pragma once
// Rich-text colour tags: `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `<color=name>` ... `</color>`,
// nestable. A tag that is not well formed stays in the text as written, so an author sees it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view text);
// Runs of the text with no tag processing.
std::vector<TextRun> PlainText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
// magenta, orange, purple, grey/gray, brown, lime, navy...).
std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
