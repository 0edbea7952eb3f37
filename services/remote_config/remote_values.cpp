#include "services/remote_config/remote_values.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace services {

RemoteValues ParseRemoteValues(std::string_view text, std::string_view origin) {
  RemoteValues out;
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    out.error = fmt::format("{} is not JSON: {}", origin, e.what());
    return out;
  }
  if (!document.is_object()) {
    out.error = fmt::format("{} holds a JSON {}, not an object", origin, document.type_name());
    return out;
  }
  for (const auto& [key, value] : document.items()) {
    out.values[key] = value.is_string()
                          ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  out.ok = true;
  return out;
}

}  // namespace services
