#include "game/core/json_fields.h"

#include <fmt/format.h>

#include "engine/core/json_text.h"

namespace json_fields {

std::string Join(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string Index(std::string_view path, std::size_t i) {
  return fmt::format("{}[{}]", path, i);
}

std::string Shown(const nlohmann::json& value) {
  std::string text = engine::json_text::Dump(value);
  constexpr std::size_t kMax = 40;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

void ExpectObject(const nlohmann::json& value, const std::string& path,
                  std::initializer_list<std::string_view> known) {
  if (!value.is_object()) throw FieldError{path, "expected an object, found " + Shown(value)};
  for (const auto& [key, unused] : value.items()) {
    bool isKnown = false;
    for (auto k : known) isKnown = isKnown || key == k;
    if (!isKnown) throw FieldError{Join(path, key), "unknown field"};
  }
}

}  // namespace json_fields
