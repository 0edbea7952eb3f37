/*
 * Reads the desktop review settings from JSON text. Fields are checked in a fixed order and the
 * first bad one ends the parse, so a result with an error may already carry the fields read before
 * it.
 */
#include "services/review/review_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace services {
namespace {

std::string FieldError(std::string_view source, std::string_view field, std::string_view want) {
  return std::string(source) + ": field '" + std::string(field) + "' must be " + std::string(want);
}

}  // namespace

ReviewConfigResult ParseReviewConfig(std::string_view json, std::string_view source) {
  ReviewConfigResult out;
  const auto parsed = engine::json_text::Parse(json);
  const nlohmann::json& doc = parsed.value;
  if (!parsed.ok() || !doc.is_object()) {
    out.error = std::string(source) + ": not a JSON object";
    return out;
  }
  const auto readInt = [&](const char* field, int& target) {
    const auto it = doc.find(field);
    if (it == doc.end()) return true;
    // A number written as 2.0 is a float to the JSON library and is refused too.
    if (!it->is_number_integer()) {
      out.error = FieldError(source, field, "an integer");
      return false;
    }
    // Read as a wider type first, so 2147483648 is reported as out of range instead of being
    // narrowed to a wrong int.
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) {
      out.error = FieldError(source, field, "a 32-bit integer");
      return false;
    }
    target = static_cast<int>(value);
    return true;
  };
  if (!readInt("request_error", out.config.requestError)) return out;
  if (!readInt("launch_error", out.config.launchError)) return out;
  if (const auto it = doc.find("show_dialog"); it != doc.end()) {
    if (!it->is_boolean()) {
      out.error = FieldError(source, "show_dialog", "true or false");
      return out;
    }
    out.config.showDialog = it->get<bool>();
  }
  return out;
}

}  // namespace services
