/*
 * Pins down how the ad settings document is read from JSON, corrected, written back and queried.
 * Parse returns either a document or an error text, so each test first checks which of the two it
 * holds before taking it out. Clamping negatives is a separate step that the caller runs on a
 * parsed document; parsing itself accepts them.
 */
#include "game/AdsManager/ad_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using Vantora::AdSettingsDocument;

// Keys in lower and upper case still find their fields, an unknown key is ignored, and fields
// without a key equal those of a fresh document. An explicit 0 counts as given and replaces the
// default.
TEST(AdSettingsDocument, MissingKeysKeepDefaultsAndKeysMatchIgnoringCase) {
  auto parsed = AdSettingsDocument::Parse(
      R"({"TimeNoAds": 0, "timehighcpm": 7, "TIMEBETWEENFULLSCREENADS": 12.5, "Other": "x"})");
  ASSERT_TRUE(std::holds_alternative<AdSettingsDocument>(parsed));
  AdSettingsDocument expected;
  expected.TimeNoAds = 0;
  expected.TimeHighCPM = 7;
  expected.TimeBetweenFullScreenAds = 12.5f;
  EXPECT_EQ(std::get<AdSettingsDocument>(parsed), expected);
}

TEST(AdSettingsDocument, RemoveNegativesClampsTheTimesAndTheLimitOnly) {
  auto parsed = AdSettingsDocument::Parse(
      R"({"TimeNoAds": -1, "TimeHighCPM": -2, "TimeMediumCPM": -3, "RAM_Limit_GB": -4,
          "LowEndTimeNoAds": -5, "LowEndTimeHighCPM": -6, "LowEndTimeMediumCPM": -7,
          "TimeBetweenFullScreenAds": -8, "ActionWithANR": -9, "NativeAdOrder": -10})");
  ASSERT_TRUE(std::holds_alternative<AdSettingsDocument>(parsed));
  AdSettingsDocument doc = std::get<AdSettingsDocument>(parsed);
  doc.RemoveNegatives();
  // Comparing the dumped text also fixes the order and spelling of the written keys. The last
  // three fields keep their negative values, and the float is written as -8.0.
  EXPECT_EQ(doc.ToJson().dump(),
            R"({"TimeNoAds":0,"TimeHighCPM":0,"TimeMediumCPM":0,"RAM_Limit_GB":0,)"
            R"("LowEndTimeNoAds":0,"LowEndTimeHighCPM":0,"LowEndTimeMediumCPM":0,)"
            R"("TimeBetweenFullScreenAds":-8.0,"ActionWithANR":-9,"NativeAdOrder":-10})");
}

// Wrong types are refused and not converted: the string "100" is no number, and 1.5 is not rounded
// for a whole-number field.
TEST(AdSettingsDocument, MalformedDocumentsNameTheProblem) {
  const std::pair<const char*, const char*> cases[] = {
      {"{not json", "not JSON"},
      {"[1, 2]", "a JSON object is expected"},
      {R"({"TimeNoAds": "100"})", "field \"TimeNoAds\": a number is expected, not string"},
      {R"({"ActionWithANR": 1.5})", "field \"ActionWithANR\": a whole number is expected"},
      {R"({"TimeBetweenFullScreenAds": "30"})", "field \"TimeBetweenFullScreenAds\""},
      {R"({"RAM_Limit_GB": 99999999999})", "field \"RAM_Limit_GB\": out of range"},
      // Beyond a float: it would be infinity, written back as null.
      {R"({"TimeBetweenFullScreenAds": 4.9999907e41})",
       "field \"TimeBetweenFullScreenAds\": out of range"},
      {R"({"TimeBetweenFullScreenAds": -1e39})",
       "field \"TimeBetweenFullScreenAds\": out of range"},
      {R"({"NativeAdOrder": null})", "field \"NativeAdOrder\": a number is expected"},
  };
  for (auto [text, message] : cases) {
    SCOPED_TRACE(text);
    auto parsed = AdSettingsDocument::Parse(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    // Only a part of the error is looked for, so a case may name just the field or leave out the
    // detail that follows.
    EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

// The flag picks the low-end field or the ordinary one. The last two checks read fields the test
// never set, so 200 and 100 are their defaults.
TEST(AdSettingsDocument, LowEndFieldsServeLowMemoryDevices) {
  AdSettingsDocument doc;
  doc.TimeNoAds = 1;
  doc.LowEndTimeNoAds = 2;
  EXPECT_EQ(doc.GetTimeNoAds(false), 1);
  EXPECT_EQ(doc.GetTimeNoAds(true), 2);
  EXPECT_EQ(doc.GetTimeHighCPM(true), 200);
  EXPECT_EQ(doc.GetTimeMediumCPM(false), 100);
}
