/*
 * Parses the whole script before a game starts, so a syntax error returns exit code 2 without
 * creating a host. One session on a headless host then plays the steps in order through their
 * rows' handlers. The final report joins those steps with the scene, opened addresses and
 * preferences as they stand at the end.
 */
#include "app/src/script/script_runner.h"

#include "app/src/game_host.h"
#include "app/src/script/script.h"
#include "app/src/script/script_session.h"
#include "app/src/script/script_verbs.h"

namespace app {

ScriptResult RunScript(const AppOptions& options, const std::string& scriptText,
                       const std::string& scriptName) {
  ScriptResult result;
  const ParsedScript parsed = ParseScript(scriptText);
  if (parsed.error) {
    result.exitCode = 2;
    result.report["error"] =
        scriptName + ":" + std::to_string(parsed.error->line) + ": " + parsed.error->message;
    return result;
  }
  HostOptions hostOptions;
  hostOptions.headless = true;
  GameHost host(options, hostOptions);
  if (!host.ok()) {
    result.exitCode = 1;
    result.report["error"] = "no headless display: " + host.error();
    return result;
  }
  host.Open(0);
  ScriptSession session(host);
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (const auto& line : parsed.lines) {
    nlohmann::ordered_json step;
    step["line"] = line.number;
    step["command"] = line.verb;
    step["args"] = line.args;
    session.stepFields = nlohmann::ordered_json::object();
    try {
      step["ok"] = true;
      step["detail"] = line.row->run(session, line.args);
      // Reached only when the handler returns; a handler that throws loses the fields it had set.
      step.update(session.stepFields);
    } catch (const ScriptStepError& e) {
      step["ok"] = false;
      step["detail"] = e.message;
      result.exitCode = 1;
    }
    steps.push_back(step);
    // The failed step is already in the list, so the report ends with it and its message.
    if (result.exitCode != 0) break;
  }
  result.report["script"] = scriptName;
  result.report["result"] = result.exitCode == 0 ? "passed" : "failed";
  result.report["steps"] = steps;
  result.report["scene"] = host.world().activeScene().name();
  result.report["opened"] = session.OpenedAddresses();
  result.report["prefs"] = PrefsAsJson();
  return result;
}

}  // namespace app
