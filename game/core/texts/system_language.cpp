#include "game/core/texts/system_language.h"

#include <array>
#include <utility>

LanguageCode LanguageCodeForSystemLanguage(std::string_view systemLanguage) {
  // "Portu" rather than "Portuguese" so that regional names ("Portuguese (Brazil)") and any
  // shortened platform name still match.
  static constexpr std::array<std::pair<std::string_view, LanguageCode>, 4> kMatches = {{
      {"Spanish", LanguageCode::ES},
      {"French", LanguageCode::FR},
      {"Italian", LanguageCode::IT},
      {"Portu", LanguageCode::PT},
  }};
  for (const auto& [fragment, code] : kMatches) {
    if (systemLanguage.find(fragment) != std::string_view::npos) return code;
  }
  return LanguageCode::EN;
}
