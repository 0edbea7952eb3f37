#pragma once
// Every command an automation script can use, one row each: its name, how many words it
// takes, what those words are (for errors and docs/automation.md) and the function that
// plays it. The parser checks a line against its row; the runner calls the row's handler.
// A new command is one row in script_verbs.cpp plus its handler.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ScriptSession;

using ScriptArgs = std::vector<std::string>;
// Returns a short description of what the step did; throws ScriptStepError when it failed.
using ScriptVerbHandler = std::string (*)(ScriptSession& session, const ScriptArgs& args);

struct ScriptVerb {
  std::string_view name;
  int minArgs = 0;
  int maxArgs = 0;
  std::string_view usage;  // the words after the name, as docs/automation.md writes them
  ScriptVerbHandler run = nullptr;
};

std::span<const ScriptVerb> ScriptVerbs();
// nullptr for a name no row has.
const ScriptVerb* FindScriptVerb(std::string_view name);

}  // namespace app
