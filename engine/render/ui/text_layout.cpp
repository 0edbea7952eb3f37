/*
 * Turns coloured runs into measured lines in one pass. LayOutText walks the bytes, gathering a
 * pending word and the spaces before it, and hands both to a Builder, which fits them on the open
 * line, starts a new one or cuts the word. Break moves the open line into the result, so a last
 * Break is needed to keep the final line. Widths are sums of separately measured pieces.
 */
#include "engine/render/ui/text_layout.h"

namespace engine {
namespace {

// A word: pieces of text, each with its run's colour.
using Pieces = std::vector<TextRun>;

// The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
// continuation byte counts as one, so the cutting loop still advances.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Merging equal colours lets a word fed in byte by byte end up as one piece per colour, measured
// whole.
void AddPiece(Pieces& p, std::string_view text, const std::optional<Color>& c) {
  if (text.empty()) return;
  if (!p.empty() && p.back().color == c)
    p.back().text += text;
  else
    p.push_back({std::string(text), c});
}

struct Builder {
  float maxWidth, lineHeight;
  const MeasureText& measure;
  TextLayout out;
  LaidOutLine line;
  bool lineHasWord = false;

  float Width(const Pieces& p) const {
    float w = 0;
    for (const auto& r : p) w += measure(r.text);
    return w;
  }
  void Push(const Pieces& p, float w) {
    for (const auto& r : p) AddPiece(line.runs, r.text, r.color);
    line.width += w;
  }
  void Break() {
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
    line = {};
    lineHasWord = false;
  }
  // Appends a word and the spaces before it, wrapping when it would not fit.
  void Word(const Pieces& spaces, const Pieces& word) {
    const float ws = Width(spaces), ww = Width(word);
    // With maxWidth 100, a line at 60, a space of 5 and a word of 40 make 105, so the word moves
    // down and the spaces are dropped. A line without a word is not broken here, which would leave
    // it blank.
    if (maxWidth > 0 && lineHasWord && line.width + ws + ww > maxWidth) {
      Break();
      Long(word, ww);
      return;
    }
    Push(spaces, ws);
    Long(word, ww);
  }
  // A word wider than a whole line is cut between characters.
  void Long(const Pieces& word, float ww) {
    if (maxWidth <= 0 || line.width + ww <= maxWidth) {
      Push(word, ww);
      if (!word.empty()) lineHasWord = true;
      return;
    }
    for (const auto& r : word) {
      for (std::size_t i = 0; i < r.text.size();) {
        const std::size_t n =
            std::min(Utf8Length(static_cast<unsigned char>(r.text[i])), r.text.size() - i);
        const std::string_view ch(r.text.data() + i, n);
        const float cw = measure(ch);
        // Without lineHasWord, a character wider than the line would first push out an empty line.
        if (lineHasWord && line.width + cw > maxWidth) Break();
        Push({{std::string(ch), r.color}}, cw);
        lineHasWord = true;
        i += n;
      }
    }
  }
};

}  // namespace

std::string LaidOutLine::Plain() const {
  std::string s;
  for (const auto& r : runs) s += r.text;
  return s;
}

TextLayout LayOutText(const std::vector<TextRun>& runs, float maxWidth, float lineHeight,
                      const MeasureText& measure) {
  Builder b{maxWidth, lineHeight, measure, {}, {}, false};
  Pieces spaces, word;
  auto flushWord = [&] {
    if (!word.empty()) {
      b.Word(spaces, word);
      spaces.clear();
      word.clear();
    }
  };
  for (const auto& run : runs) {
    const std::string& t = run.text;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      // The '\n' that follows makes the break, so the pair counts once.
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
      if (c == '\n' || c == '\r') {
        flushWord();
        // Spaces at the end of a line are kept only if nothing wraps them.
        if (b.maxWidth <= 0) b.Push(spaces, b.Width(spaces));
        spaces.clear();
        b.Break();
        continue;
      }
      if (c == ' ' || c == '\t') {
        flushWord();
        AddPiece(spaces, " ", run.color);
        continue;
      }
      AddPiece(word, std::string_view(&t[i], 1), run.color);
    }
  }
  flushWord();
  if (b.maxWidth <= 0 && !spaces.empty()) b.Push(spaces, b.Width(spaces));
  // Runs even when nothing is pending: empty text gives one empty line, and "a\n" gives two.
  b.Break();
  b.out.height = static_cast<float>(b.out.lines.size()) * lineHeight;
  return std::move(b.out);
}

}  // namespace engine
