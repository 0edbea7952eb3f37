/*
 * Feeds tables of texts to the JSON wrapper and checks that trouble comes back as a result with
 * ok() and an error message. One table probes the nesting limit from both sides, the other looks
 * for the part of the message that tells a reader what went wrong or where. Dump is checked with a
 * string that isn't valid UTF-8.
 */
#include "engine/core/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::json_text::Parse;

// Nested(2) gives "[[1]]". An object passed as inner adds one level of its own.
std::string Nested(int depth, std::string_view inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner) +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonText, NestingIsMeasuredOutsideStringsAndCommentsOnly) {
  using engine::json_text::kMaxDepth;
  struct Case {
    std::string text;
    bool comments;
    bool ok;
  };
  const std::vector<Case> cases = {
      {Nested(kMaxDepth), false, true},
      {Nested(kMaxDepth + 1), false, false},
      {Nested(kMaxDepth - 1, R"({"a": 1})"), false, true},
      {Nested(kMaxDepth, R"({"a": 1})"), false, false},
      // Brackets inside a string or a comment open nothing.
      {R"({"a": ")" + std::string(500, '[') + R"(\"[["})", false, true},
      {"// " + std::string(500, '{') + "\n[/* " + std::string(500, '[') + " */ 1]", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const auto parsed = Parse(c.text, {.ignoreComments = c.comments});
    EXPECT_EQ(parsed.ok(), c.ok) << parsed.error;
  }
}

TEST(JsonText, EveryParserExceptionBecomesAMessageWithItsPlace) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {R"({"n": 1e400})", "number overflow"},  // out_of_range, not a parse error
      {"{\n  \"a\": tru}", "line 2"},
      {"{\"a\": \"\xff\"}", "invalid string"},
      {"\n" + Nested(100000), "line 2, column 65: nested deeper than 64 levels"},
      {"", "unexpected end of input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const auto parsed = Parse(c.text);
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
    // The library starts its messages with a "json.exception" tag, which must not reach the
    // reader.
    EXPECT_EQ(parsed.error.find("json.exception"), std::string::npos) << parsed.error;
  }
}

TEST(JsonText, DumpReplacesBytesThatAreNotUtf8) {
  // The lone byte 0xff becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(engine::json_text::Dump(nlohmann::json("a\xff")), "\"a\xef\xbf\xbd\"");
}

}  // namespace
