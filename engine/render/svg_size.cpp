/*
 * Finds an SVG's size by scanning the text of its root tag, without parsing the XML.
 * DeclaredSvgSize cuts the tag out, looks up width and height in it, and takes whichever is absent
 * from the viewBox. A form that is not understood ends the search with no result, so a doubtful
 * size is not guessed. The helpers pass views into the caller's text and copy nothing.
 */
#include "engine/render/svg_size.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The root element's text, "<svg ...>", past the XML declaration, comments and a doctype.
std::optional<std::string_view> RootTag(std::string_view text) {
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const std::string_view rest = text.substr(at);
    std::string_view close;
    // Comments are told apart from other declarations first; taken as a plain declaration, a
    // comment would end at the first closing bracket inside it.
    if (rest.starts_with("<?"))
      close = "?>";
    else if (rest.starts_with("<!--"))
      close = "-->";
    else if (rest.starts_with("<!"))
      close = ">";
    else
      break;
    const std::size_t end = text.find(close, at);
    if (end == std::string_view::npos) return std::nullopt;
    at = end + close.size();
  }
  const std::string_view rest = text.substr(at);
  // The character after the name must end it, so "svgx" is refused; the size test keeps rest[4] in
  // range.
  if (!rest.starts_with("<svg") || rest.size() < 5 || !(IsSpace(rest[4]) || rest[4] == '>'))
    return std::nullopt;
  const std::size_t end = rest.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  return rest.substr(0, end);
}

// The value of attribute `name` in `tag`, quoted with ' or ".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Whitespace must come before the name. In stroke-width="2" width="64" the first "width"
    // follows a hyphen and is passed over, and the second gives 64.
    const bool starts = at > 0 && IsSpace(tag[at - 1]);
    std::size_t p = at + name.size();
    at = p;
    if (!starts) continue;
    while (p < tag.size() && IsSpace(tag[p])) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && IsSpace(tag[p])) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
    const std::size_t end = tag.find(tag[p], p + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// A number at the start of `text` (whatever the C locale says of decimal points); `text`
// moves past it.
std::optional<float> Number(std::string_view& text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// A width or height: a plain number or pixels. Zero when absent (the viewBox decides).
std::optional<float> Length(std::string_view tag, std::string_view name) {
  const auto value = Attribute(tag, name);
  if (!value) return 0.f;
  std::string_view text = *value;
  const auto number = Number(text);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // A written zero or negative length is refused, which leaves 0 free to mean "absent". "64px"
  // leaves "px" after the number and passes; "50%" leaves "%" and does not.
  if (!number || *number <= 0 || !(text.empty() || text == "px")) return std::nullopt;
  return *number;
}

}  // namespace

std::optional<Vector2> DeclaredSvgSize(std::string_view svg) {
  const auto tag = RootTag(svg);
  if (!tag) return std::nullopt;
  auto width = Length(*tag, "width");
  auto height = Length(*tag, "height");
  if (!width || !height) return std::nullopt;
  if (*width == 0 || *height == 0) {
    const auto box = Attribute(*tag, "viewBox");
    if (!box) return std::nullopt;
    std::string_view text = *box;
    // The calls run left to right and each moves text past its number, so the order of the names
    // matters: "0 0 24 16" gives w = 24 and h = 16.
    const auto x = Number(text), y = Number(text), w = Number(text), h = Number(text);
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    if (*width == 0) width = *w;
    if (*height == 0) height = *h;
  }
  // With no width, a height of 48 and the viewBox "0 0 24.2 16", the result is 25 x 48.
  return Vector2{std::ceil(*width), std::ceil(*height)};
}

}  // namespace engine
