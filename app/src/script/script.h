#pragma once
// Automation scripts: one command per line, words separated by spaces, "double quotes" around
// a word with spaces, '#' starts a comment. The commands are the rows of
// ScriptVerbs() (script_verbs.h), listed in docs/automation.md.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptVerb;

struct ScriptLine {
  int number = 0;  // 1-based line in the file
  std::string verb;
  std::vector<std::string> args;
  const ScriptVerb* row = nullptr;  // the command's row in ScriptVerbs()
};

struct ScriptParseError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::optional<ScriptParseError> error;
};

// Splits the text into commands; stops at the first line it cannot read (an unclosed quote,
// an unknown verb, a wrong number of words).
ParsedScript ParseScript(const std::string& text);

}  // namespace app
