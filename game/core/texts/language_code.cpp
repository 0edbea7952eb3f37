/*
 * Maps language codes to names and back; the reverse lookup runs the forward one over
 * kAllLanguageCodes, so a new code needs both a case in the switch and a place in that array.
 */
#include "game/core/texts/language_code.h"

std::string_view LanguageCodeName(LanguageCode code) {
  switch (code) {
    case LanguageCode::EN:
      return "EN";
    case LanguageCode::ES:
      return "ES";
    case LanguageCode::FR:
      return "FR";
    case LanguageCode::IT:
      return "IT";
    case LanguageCode::PT:
      return "PT";
  }
  return "";
}

std::optional<LanguageCode> LanguageCodeFromName(std::string_view name) {
  for (LanguageCode code : kAllLanguageCodes) {
    if (LanguageCodeName(code) == name) return code;
  }
  return std::nullopt;
}
