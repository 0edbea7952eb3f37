#pragma once
// Reading JSON that comes from outside the program (remote documents, caches, content files,
// settings). nlohmann's parser throws several kinds of exception (a number beyond double range
// is out_of_range, not parse_error) and leaves nesting unbounded, while dump() and every
// reader that walks a value recurse. One entry point turns all of that into a message.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json_text {

// Deeper than any document the game reads; shallow enough for every recursive walk.
inline constexpr int kMaxDepth = 64;

struct Options {
  bool ignoreComments = false;
  int maxDepth = kMaxDepth;
};

struct Parsed {
  nlohmann::json value;
  std::string error;  // "line 3, column 7: ..." without nlohmann's exception id; empty when ok
  bool ok() const { return error.empty(); }
};

// Never throws. Nesting is measured on the text before the parser builds anything.
Parsed Parse(std::string_view text, Options options = {});

// The readable part of a nlohmann exception ("[json.exception.type_error.302] " removed).
std::string Message(const nlohmann::json::exception& error);

// `value` as JSON text; bytes that are not UTF-8 become U+FFFD instead of throwing (a stored
// preference or a script line may hold any bytes).
std::string Dump(const nlohmann::json& value, int indent = -1);
std::string Dump(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace engine::json_text
