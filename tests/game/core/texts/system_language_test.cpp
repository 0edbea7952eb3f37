/*
 * Checks how a system language name leads to one of the supported codes, with English for anything
 * unknown, and how codes convert to and from their names.
 */
#include "game/core/texts/system_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SystemLanguage, PicksTheFirstKnownLanguageNamedElseEnglish) {
  struct Case {
    std::string name;
    LanguageCode code;
  };
  // The name only has to contain a known language, which is why "Portuguese (Brazil)" still gives
  // PT.
  const std::vector<Case> cases = {
      {"Spanish", LanguageCode::ES},
      {"French", LanguageCode::FR},
      {"Italian", LanguageCode::IT},
      {"Portuguese", LanguageCode::PT},
      {"Portuguese (Brazil)", LanguageCode::PT},
      {"English", LanguageCode::EN},
      {"Catalan", LanguageCode::EN},
      {"German", LanguageCode::EN},
      {"Unknown", LanguageCode::EN},
      {"", LanguageCode::EN},
      // Case-sensitive, and Spanish is tested before the others.
      {"spanish", LanguageCode::EN},
      {"French Spanish", LanguageCode::ES},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageCodeForSystemLanguage(c.name), c.code) << c.name;
  }
}

TEST(LanguageCode, NamesRoundTripAndAreCaseSensitive) {
  for (LanguageCode code : kAllLanguageCodes) {
    EXPECT_EQ(LanguageCodeFromName(LanguageCodeName(code)), code);
  }
  // Pins the number behind PT, so inserting or reordering codes before it fails here.
  EXPECT_EQ(static_cast<int>(LanguageCode::PT), 4);
  EXPECT_FALSE(LanguageCodeFromName("en").has_value());
  // "Code" heads the key column of the text tables and must not pass for a language.
  EXPECT_FALSE(LanguageCodeFromName("Code").has_value());
}
