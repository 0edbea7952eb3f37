/*
 * Turns a POSIX locale name into an English language name and a region code. The environment
 * lookup yields the raw name; the parser cuts off codeset and modifier, normalises the case of
 * both parts, then looks up the language. The two public functions share no state, so the parser
 * can be run on any string without touching the environment.
 */
#include "engine/device/system_locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// ISO 639-1 codes to the English names the rest of the game expects.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},         {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},     {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},
}};

// The cast to unsigned char matters: std::tolower is undefined for negative char values, which
// non-ASCII bytes can be.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool AllLetters(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

// Expects a lower-case code and an upper-case country, as the parser prepares them. The country
// matters only for "zh": with "TW" it gives ChineseTraditional, with an empty country
// ChineseSimplified.
std::string LanguageName(const std::string& code, const std::string& country) {
  if (code == "vi") return "Vietnamese";
  if (code == "zh") {
    // Taiwan, Hong Kong and Macau write traditional characters.
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional"
                                                                 : "ChineseSimplified";
  }
  for (const auto& [iso, name] : kLanguages) {
    if (iso == code) return std::string(name);
  }
  return "Unknown";
}

}  // namespace

LocaleFacts ParsePosixLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  // Tested after the suffix is cut, so "C.UTF-8" counts as "C" and gives English.
  if (locale.empty() || name == "C" || name == "POSIX") return {"English", ""};
  const std::size_t underscore = name.find('_');
  const std::string code = Lower(name.substr(0, underscore));
  std::string country;
  if (underscore != std::string_view::npos) {
    const std::string_view territory = name.substr(underscore + 1);
    // A territory that fails this test is dropped while the language is kept: "es_419" gives
    // {"Spanish", ""}.
    if (AllLetters(territory) && territory.size() <= 3) {
      for (char c : territory)
        country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  // Also catches an empty code: ".UTF-8" is not an empty locale, but nothing is left before the
  // dot, so the language is "Unknown".
  if (!AllLetters(code)) return {"Unknown", country};
  return {LanguageName(code, country), country};
}

std::string MessagesLocaleFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to an empty string counts as unset and the next one is tried.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace engine
