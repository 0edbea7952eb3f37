/*
 * Checks JSON content strictly and turns failures into one-line messages. ReadDocument parses the
 * text and runs the caller's reader on the root; a FieldError thrown inside, for example by
 * ExpectObject, unwinds to ReadDocument, which puts the file name in front. Readers extend the
 * path with Join and Index as they descend, so the error carries its full position.
 */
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
  // Counted in bytes: a 50-byte dump becomes its first 40 bytes plus the dots, 43 in all.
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

std::optional<std::string> ReadDocument(std::string_view text, std::string_view fileName,
                                        const std::function<void(const nlohmann::json&)>& read) {
  const auto parsed = engine::json_text::Parse(text, {.ignoreComments = true});
  if (!parsed.ok()) return fmt::format("{}: {}", fileName, parsed.error);
  try {
    // Exceptions other than FieldError and the JSON library's own pass through to the caller.
    read(parsed.value);
  } catch (const FieldError& e) {
    if (e.field.empty()) return fmt::format("{}: {}", fileName, e.reason);
    return fmt::format("{}: {}: {}", fileName, e.field, e.reason);
  } catch (const nlohmann::json::exception& e) {
    return fmt::format("{}: {}", fileName, engine::json_text::Message(e));
  }
  return std::nullopt;
}

}  // namespace json_fields
