#pragma once
// Breaks styled runs into lines: "\r\n" and "\n" force a break, and with a positive
// `maxWidth` words wrap at spaces (a word wider than a line is cut between characters).
// Pure: widths come from `measure`, so the layout is the same for any font back end.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ui/rich_text.h"

namespace engine {

struct LaidOutLine {
  std::vector<TextRun> runs;
  float width = 0;
  std::string Plain() const;
};

struct TextLayout {
  std::vector<LaidOutLine> lines;
  float width = 0;   // widest line
  float height = 0;  // lines x lineHeight
};

using MeasureText = std::function<float(std::string_view)>;

TextLayout LayOutText(const std::vector<TextRun>& runs, float maxWidth, float lineHeight,
                      const MeasureText& measure);

}  // namespace engine
