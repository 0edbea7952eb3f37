#pragma once
// Plays an automation script against a headless game and reports what happened as JSON.
#include <nlohmann/json.hpp>
#include <string>

#include "app/src/app_options.h"

namespace app {

struct ScriptResult {
  int exitCode = 0;  // 0 all went well, 1 a step failed, 2 the script could not be read
  nlohmann::ordered_json report;
};

ScriptResult RunScript(const AppOptions& options, const std::string& scriptText,
                       const std::string& scriptName);

}  // namespace app
