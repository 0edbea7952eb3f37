#pragma once
// Reads a configuration document: a JSON object whose members become string values.
// Members that are not strings keep their JSON text (a nested settings document stays
// readable as one string).
#include <map>
#include <string>
#include <string_view>

namespace services {

struct RemoteValues {
  bool ok = false;
  std::map<std::string, std::string> values;
  std::string error;  // set when !ok
};

// `origin` names the document in the error text.
RemoteValues ParseRemoteValues(std::string_view text, std::string_view origin);

}  // namespace services
