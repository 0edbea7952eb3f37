/*
 * Follows a label's text from choosing its key, through the lookup in a table that may not be
 * loaded yet, to preparing line breaks for display.
 */
#include "game/core/texts/set_text_lookup.h"

#include <gtest/gtest.h>

namespace {
const Texts& Table() {
  // The doubled backslashes put the typed characters \r\n into the table, not real line breaks, so
  // typed_break stays on one line.
  static const Texts texts(
      "Code,EN,ES\n"
      "zona_parental,Parents,Padres\n"
      "only_en,Hello,\n"
      "typed_break,One\\r\\nTwo,Uno\\r\\nDos\n");
  return texts;
}
}  // namespace

TEST(SetTextLookup, EmptyKeyUsesTheObjectName) {
  const std::string key = SetTextLookup::ResolveKey("", "zona_parental");
  EXPECT_EQ(SetTextLookup::Lookup(&Table(), LanguageCode::ES, key), "Padres");
  EXPECT_EQ(SetTextLookup::ResolveKey("only_en", "zona_parental"), "only_en");
}

TEST(SetTextLookup, ShowsTheEmptyTextWhileNoTableIsLoaded) {
  EXPECT_EQ(SetTextLookup::Lookup(nullptr, LanguageCode::EN, "zona_parental"), "");
}

TEST(SetTextLookup, EnglishOnlyKeyShowsNoTextFoundOnASpanishDevice) {
  EXPECT_EQ(SetTextLookup::Lookup(&Table(), LanguageCode::EN, "only_en"), "Hello");
  EXPECT_EQ(SetTextLookup::Lookup(&Table(), LanguageCode::ES, "only_en"), "NoTextFound");
}

TEST(SetTextLookup, TypedBreakInTheTableArrivesAsLettersButFromCodeBecomesCrLf) {
  const std::string from_table = SetTextLookup::Lookup(&Table(), LanguageCode::EN, "typed_break");
  // Loading the table already dropped the backslashes, leaving the letters rn, so there is no
  // typed break left for PrepareForLabel to convert. Other backslashes, as in the last check, pass
  // through it unchanged.
  EXPECT_EQ(SetTextLookup::PrepareForLabel(from_table), "OnernTwo");
  EXPECT_EQ(SetTextLookup::PrepareForLabel("One\\r\\nTwo\\r\\n"), "One\r\nTwo\r\n");
  EXPECT_EQ(SetTextLookup::PrepareForLabel("back\\slash"), "back\\slash");
}
