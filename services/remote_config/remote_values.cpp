/*
 * Turns a JSON object into string values by key. Text that does not parse, or parses to something
 * else, returns early with an error and no values.
 */
#include "services/remote_config/remote_values.h"

#include <fmt/format.h>

#include "engine/core/json_text.h"

namespace services {

RemoteValues ParseRemoteValues(std::string_view text, std::string_view origin) {
  RemoteValues out;
  auto parsed = engine::json_text::Parse(text);
  if (!parsed.ok()) {
    out.error = fmt::format("{} is not JSON: {}", origin, parsed.error);
    return out;
  }
  const nlohmann::json& document = parsed.value;
  if (!document.is_object()) {
    out.error = fmt::format("{} holds a JSON {}, not an object", origin, document.type_name());
    return out;
  }
  for (const auto& [key, value] : document.items()) {
    // get leaves out the JSON quotes and escapes of a string.
    out.values[key] = value.is_string() ? value.get<std::string>() : engine::json_text::Dump(value);
  }
  out.ok = true;
  return out;
}

}  // namespace services
