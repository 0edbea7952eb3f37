/*
 * Guards nlohmann's parser with a linear scan of the text. Parse runs TooDeep first and calls the
 * parser only if the nesting is within the limit; either failure comes back as a message beside a
 * null value. Dump goes the other way and replaces invalid bytes.
 */
#include "engine/core/json_text.h"

#include <fmt/format.h>

#include <optional>

namespace engine::json_text {
namespace {

struct Position {
  int line = 1;
  int column = 0;
};

// The position of the first bracket that opens level maxDepth + 1, if there is one. Strings
// and (when allowed) comments are skipped so their brackets do not count; a malformed text
// is left for the parser to report.
std::optional<Position> TooDeep(std::string_view text, const Options& options) {
  Position at;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++at.line;
      at.column = 0;
      continue;
    }
    ++at.column;
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Skips the escaped character, so in "a\"[" the inner quote does not end the string and
        // the bracket is not counted.
        if (text[i] == '\\') ++i;
        if (i < text.size() && text[i] == '\n') return std::nullopt;  // the parser refuses it
      }
      continue;
    }
    if (options.ignoreComments && c == '/' && i + 1 < text.size()) {
      if (text[i + 1] == '/') {
        while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        // Stops just before the newline, so the next pass counts the line.
        continue;
      }
      if (text[i + 1] == '*') {
        const auto end = text.find("*/", i + 2);
        if (end == std::string_view::npos) return std::nullopt;
        for (std::size_t j = i; j < end; ++j)
          if (text[j] == '\n') ++at.line;
        i = end + 1;
        continue;
      }
    }
    if (c == '[' || c == '{') {
      // With maxDepth 2, the third bracket of "[[[" makes depth 3 and is reported.
      if (++depth > options.maxDepth) return at;
    } else if (c == ']' || c == '}') {
      // Stray closers can take this below zero; the parser rejects such text.
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string Message(const nlohmann::json::exception& error) {
  std::string text = error.what();
  // Text without the prefix is returned whole.
  if (const auto end = text.find("] "); text.starts_with("[json.") && end != std::string::npos)
    text.erase(0, end + 2);
  return text;
}

Parsed Parse(std::string_view text, Options options) {
  Parsed out;
  if (const auto at = TooDeep(text, options)) {
    out.error = fmt::format("line {}, column {}: nested deeper than {} levels", at->line,
                            at->column, options.maxDepth);
    return out;
  }
  try {
    out.value =
        nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, options.ignoreComments);
  } catch (const nlohmann::json::exception& error) {
    out.value = nullptr;
    out.error = Message(error);
  }
  return out;
}

std::string Dump(const nlohmann::json& value, int indent) {
  // An indent of -1 gives one compact line; the false leaves non-ASCII characters unescaped.
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Dump(const nlohmann::ordered_json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json_text
