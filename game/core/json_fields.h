#pragma once
// Helpers for the content readers (level files): strict object checks and messages that name
// the field ("elements[2].type: unknown field"). Readers throw FieldError internally and turn
// it into "file: field: reason" at their boundary.
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace json_fields {

struct FieldError {
  std::string field;
  std::string reason;
};

// "a.b", or "b" at the top.
std::string Join(std::string_view path, std::string_view key);
// "a[3]".
std::string Index(std::string_view path, std::size_t i);
// A value as it stands in the file, shortened when long, for "expected ..., found ..." messages.
std::string Shown(const nlohmann::json& value);
// Parses a document (comments allowed) and hands its root to `read`, which throws FieldError
// where a field is wrong. Whatever goes wrong (text that is not JSON, a FieldError, a value of
// another type than expected) comes back as one message naming the file and the field:
// "file: field: reason" ("file: reason" for the document as a whole); nothing when all went well.
std::optional<std::string> ReadDocument(std::string_view text, std::string_view fileName,
                                        const std::function<void(const nlohmann::json&)>& read);

// Throws unless `value` is an object whose fields are all among `known`.
void ExpectObject(const nlohmann::json& value, const std::string& path,
                  std::initializer_list<std::string_view> known);

}  // namespace json_fields
