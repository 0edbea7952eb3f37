#pragma once
// Helpers for the content readers (level files): strict object checks and messages that name
// the field ("elements[2].type: unknown field"). Readers throw FieldError internally and turn
// it into "file: field: reason" at their boundary.
#include <initializer_list>
#include <nlohmann/json.hpp>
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
// Throws unless `value` is an object whose fields are all among `known`.
void ExpectObject(const nlohmann::json& value, const std::string& path,
                  std::initializer_list<std::string_view> known);

}  // namespace json_fields
