/*
 * Gives the step handlers their lookups and conversions, turning a failed one into a
 * ScriptStepError that the runner records. Object relies on Lookup, which it asks a second time
 * with inactive objects included just to word its error. Preferences come straight from the shared
 * store, not from the session.
 */
#include "app/src/script/script_session.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/device/desktop_device_info.h"
#include "engine/prefs/player_prefs.h"

namespace app {

bool ParseScriptNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // strtod must stop at the terminator, so "12s" fails; an empty text would stop there too and is
  // refused separately.
  return end && *end == '\0' && !text.empty();
}

const std::vector<std::string>& ScriptSession::OpenedAddresses() const {
  return host_.device().requested_urls();
}

nlohmann::ordered_json PrefsAsJson() {
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  for (const auto& [key, value] : engine::PlayerPrefs::Store().Entries()) {
    if (const int* i = std::get_if<int>(&value))
      prefs[key] = *i;
    else
      prefs[key] = std::get<std::string>(value);
  }
  return prefs;
}

double ScriptSession::Number(const std::string& text, const char* what) {
  double value = 0;
  if (!ParseScriptNumber(text, value))
    throw ScriptStepError{std::string(what) + ": not a number: " + text};
  return value;
}

engine::GameObject* ScriptSession::Lookup(const std::string& path, bool includeInactive) {
  engine::GameObject* found = world().FindByPath(path, includeInactive);
  // A bare name that is no path is searched among the objects at every depth, and the first match
  // in visiting order wins.
  if (!found && path.find('/') == std::string::npos) {
    world().ForEachObject(
        [&](engine::GameObject& o) {
          if (!found && o.name() == path && (includeInactive || o.activeInHierarchy())) found = &o;
        },
        includeInactive);
  }
  return found;
}

engine::GameObject& ScriptSession::Object(const std::string& path) {
  engine::GameObject* found = Lookup(path, false);
  if (!found) {
    engine::GameObject* hidden = Lookup(path, true);
    throw ScriptStepError{path + (hidden ? ": inactive" : ": no such object")};
  }
  return *found;
}

}  // namespace app
