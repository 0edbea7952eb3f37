/*
 * Turns script text into checked commands line by line: a line is split into words, its first word
 * is looked up in the verb table, and its argument count is tested against that row. Commands read
 * before a failure stay in the result, so callers test the error first. Blank and comment lines
 * still advance the line number.
 */
#include "app/src/script/script.h"

#include <sstream>

#include "app/src/script/script_verbs.h"

namespace app {
namespace {

bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  std::string word;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
        word += '"';
        ++i;
      } else {
        word += c;
      }
      continue;
    }
    // A '#' inside a word is kept: a#b is one word, while a #b leaves only a.
    if (c == '#' && !inWord) break;
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '"') {
      quoted = true;
      // An opening quote starts a word even if nothing follows it, so "" gives an empty argument.
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    error = "unclosed quote";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::string error;
    if (!SplitWords(line, words, error)) {
      out.error = ScriptParseError{number, error};
      return out;
    }
    if (words.empty()) continue;
    const ScriptVerb* verb = FindScriptVerb(words[0]);
    if (!verb) {
      out.error = ScriptParseError{number, "unknown command '" + words[0] + "'"};
      return out;
    }
    // The verb itself is not an argument: drag A B 5 has four words and n = 3.
    const int n = static_cast<int>(words.size()) - 1;
    if (n < verb->minArgs || n > verb->maxArgs) {
      out.error = ScriptParseError{
          number,
          "'" + words[0] + "' takes " + std::to_string(verb->minArgs) +
              (verb->maxArgs != verb->minArgs ? " to " + std::to_string(verb->maxArgs) : "") +
              " argument(s), got " + std::to_string(n)};
      return out;
    }
    out.lines.push_back({number, words[0], {words.begin() + 1, words.end()}, verb});
  }
  return out;
}

}  // namespace app
