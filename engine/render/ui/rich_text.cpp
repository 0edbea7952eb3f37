/*
 * Splits a label's text into runs of one colour each. The parser keeps a stack of open colours and
 * the start of the text not yet emitted; a recognised tag first emits that text in the colour in
 * force, then changes the stack.
 */
#include "engine/render/ui/rich_text.h"

#include <cctype>
#include <map>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Empty pieces are dropped and neighbours of equal colour merged, so "a<color=red></color>b"
// yields the single run "ab".
void Append(std::vector<TextRun>& out, std::string_view text, const std::optional<Color>& c) {
  if (text.empty()) return;
  if (!out.empty() && out.back().color == c) {
    out.back().text += text;
    return;
  }
  out.push_back({std::string(text), c});
}

}  // namespace

std::optional<Color> ParseColor(std::string_view v) {
  // Quotes are removed only as a matching pair.
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 &&
      v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    // Each pass reads the two digits after position i, so i = 0, 2, 4 fill red, green and blue,
    // and i = 6 fills alpha if present. "#FF8000" gives 255, 128, 0 with alpha left at 255.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      const int hi = HexDigit(v[i + 1]), lo = i + 2 < v.size() ? HexDigit(v[i + 2]) : -1;
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  static const std::map<std::string, Color, std::less<>> names = {
      {"red", Color::FromBytes(255, 0, 0)},      {"green", Color::FromBytes(0, 128, 0)},
      {"blue", Color::FromBytes(0, 0, 255)},     {"white", Color::FromBytes(255, 255, 255)},
      {"black", Color::FromBytes(0, 0, 0)},      {"yellow", Color::FromBytes(255, 255, 0)},
      {"cyan", Color::FromBytes(0, 255, 255)},   {"magenta", Color::FromBytes(255, 0, 255)},
      {"orange", Color::FromBytes(255, 165, 0)}, {"purple", Color::FromBytes(128, 0, 128)},
      {"grey", Color::FromBytes(128, 128, 128)}, {"gray", Color::FromBytes(128, 128, 128)},
      {"brown", Color::FromBytes(165, 42, 42)},  {"lime", Color::FromBytes(0, 255, 0)},
      {"navy", Color::FromBytes(0, 0, 128)},     {"olive", Color::FromBytes(128, 128, 0)},
      {"teal", Color::FromBytes(0, 128, 128)},   {"silver", Color::FromBytes(192, 192, 192)},
      {"maroon", Color::FromBytes(128, 0, 0)},   {"aqua", Color::FromBytes(0, 255, 255)},
      {"darkblue", Color::FromBytes(0, 0, 160)}, {"lightblue", Color::FromBytes(173, 216, 230)},
  };
  // Names match in any letter case because the table keys are lower case.
  std::string lower;
  for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (auto it = names.find(lower); it != names.end()) return it->second;
  return std::nullopt;
}

std::vector<TextRun> PlainText(std::string_view text) {
  std::vector<TextRun> out;
  Append(out, text, std::nullopt);
  return out;
}

// "a<color=red>b</color>c" gives an uncoloured "a", a red "b" and an uncoloured "c". A colour left
// open lasts to the end of the text.
std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> out;
  std::vector<Color> stack;
  std::size_t i = 0, literal = 0;
  auto current = [&]() -> std::optional<Color> {
    if (stack.empty()) return std::nullopt;
    return stack.back();
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i);
    // Without any further '>' no tag can follow, so the rest is emitted as plain text below.
    if (close == std::string_view::npos) break;
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool handled = false;
    if (tag.size() > 6 && tag.substr(0, 6) == "color=") {
      if (auto c = ParseColor(tag.substr(6))) {
        Append(out, text.substr(literal, i - literal), current());
        stack.push_back(*c);
        handled = true;
      }
    } else if (tag == "/color" && !stack.empty()) {
      // Emitted before the pop, so the enclosed text still gets the inner colour. A closing tag
      // with no open colour stays in the text.
      Append(out, text.substr(literal, i - literal), current());
      stack.pop_back();
      handled = true;
    }
    if (handled) {
      i = close + 1;
      literal = i;
    } else {
      // Advances one character instead of past the '>', so a real tag behind a stray '<' is still
      // found, as in "<<color=red>". `literal` stays put, which keeps the rejected characters in
      // the output.
      ++i;
    }
  }
  Append(out, text.substr(literal), current());
  return out;
}

}  // namespace engine
