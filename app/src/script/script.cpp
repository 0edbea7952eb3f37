#include "app/src/script/script.h"

#include <map>
#include <sstream>

namespace app {
namespace {

struct Arity {
  int min;
  int max;
};

// Verb -> how many words it takes.
const std::map<std::string, Arity>& Verbs() {
  static const std::map<std::string, Arity> verbs = {
      {"wait", {1, 1}},               // seconds of game time
      {"frames", {1, 1}},             // a number of frames
      {"tap", {1, 1}},                // object path
      {"drag", {2, 3}},               // object path, then object path or "x,y" world point [steps]
      {"set-int", {2, 2}},            // key value
      {"set-string", {2, 2}},         // key value
      {"delete-key", {1, 1}},         // key
      {"dump-prefs", {0, 0}},         //
      {"screenshot", {1, 1}},         // file.png
      {"assert-text", {2, 2}},        // object path, expected text
      {"assert-active", {2, 2}},      // object path, true|false
      {"assert-int", {2, 2}},         // key, expected value
      {"assert-scene", {1, 1}},       // build index or name
      {"load-scene", {1, 1}},         // build index
      {"ads", {1, 1}},                // "force-anr": block the loop until the watchdog catches it
      {"ads-fill", {2, 2}},           // ad format, share of loads that fill (0 to 1)
      {"assert-ad-network", {1, 1}},  // the network start-up chose: admob, levelplay, none
      {"ad-back", {0, 0}},            // close the full-screen ad now (the back gesture)
      {"assert-ad", {1, 1}},         // the full-screen ad on screen: rewarded, interstitial... none
      {"assert-ads-shown", {1, 1}},  // how many full-screen ads were shown in the run
      {"assert-opened", {1, 1}},     // an address the game asked the system to open
      {"log", {1, 1}},               // a note in the output
  };
  return verbs;
}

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
    if (c == '#' && !inWord) break;
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '"') {
      quoted = true;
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
    const auto it = Verbs().find(words[0]);
    if (it == Verbs().end()) {
      out.error = ScriptParseError{number, "unknown command '" + words[0] + "'"};
      return out;
    }
    const int n = static_cast<int>(words.size()) - 1;
    if (n < it->second.min || n > it->second.max) {
      out.error = ScriptParseError{
          number,
          "'" + words[0] + "' takes " + std::to_string(it->second.min) +
              (it->second.max != it->second.min ? " to " + std::to_string(it->second.max) : "") +
              " argument(s), got " + std::to_string(n)};
      return out;
    }
    out.lines.push_back({number, words[0], {words.begin() + 1, words.end()}});
  }
  return out;
}

}  // namespace app
