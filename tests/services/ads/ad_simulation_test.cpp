/*
 * Covers the ad simulation's settings from text to behaviour. The first tests parse JSON documents
 * and look at either the resulting settings or the error text. The last one builds settings in
 * code, hands them to an AdDevice and checks that its load results follow the seed and the fill
 * rate.
 */
#include "services/ads/ad_simulation.h"

#include <gtest/gtest.h>

#include "services/ads/ad_device.h"

namespace services::ads {
namespace {

TEST(AdSimulation, MissingFieldsKeepTheirDefaults) {
  auto r = ParseAdSimulation(R"({"seed": 9, "formats": {"rewarded": {"fill_rate": 0,
      "load_error": "Nothing today"}}})",
                             "sim.json");
  ASSERT_TRUE(r.simulation) << r.error;
  const AdSimulation& sim = *r.simulation;
  EXPECT_EQ(sim.seed, 9u);
  // An explicit 0 has to survive, although the default for a fill rate is 1, as the interstitial
  // check below shows.
  EXPECT_EQ(sim[SimFormat::Rewarded].fillRate, 0);
  EXPECT_EQ(sim[SimFormat::Rewarded].loadError, "Nothing today");
  EXPECT_EQ(sim[SimFormat::Rewarded].duration, AdSimulation{}[SimFormat::Rewarded].duration);
  EXPECT_EQ(sim[SimFormat::Interstitial].fillRate, 1);
  EXPECT_EQ(sim.currency, "USD");
}

TEST(AdSimulation, RefusedDocumentsNameTheFileAndTheField) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1]", "sim.json: must be a JSON object"},
      {"{\"seed\": -1}", "sim.json: field 'seed'"},
      {"{\"formats\": {\"video\": {}}}", "field 'formats.video' is not a format"},
      {"{\"formats\": {\"banner\": {\"fill_rate\": 1.5}}}",
       "field 'formats.banner.fill_rate' must be between 0 and 1"},
      {"{\"formats\": {\"banner\": {\"load_error\": 3}}}",
       "field 'formats.banner.load_error' must be a text"},
      {"{\"formats\": {\"interstitial\": {\"duration\": \"5\"}}}",
       "field 'formats.interstitial.duration' must be a number"},
      {"{oops", "sim.json: not JSON"},
  };
  for (const auto& c : cases) {
    auto r = ParseAdSimulation(c.text, "sim.json");
    EXPECT_FALSE(r.simulation) << c.text;
    // Looks for a part of the message, so a case may leave out the file name or the end of the
    // sentence.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.error;
  }
}

TEST(AdSimulation, OneSeedGivesOneRunAndFormatsDoNotDisturbEachOther) {
  AdSimulation sim;
  sim.seed = 42;
  sim[SimFormat::Interstitial].fillRate = 0.5;
  auto draws = [&](bool touchRewarded) {
    // A new device for each call starts the random sequence again from the seed; reusing one would
    // continue it and the runs would differ.
    AdDevice device(sim);
    std::vector<bool> out;
    for (int i = 0; i < 40; ++i) {
      // Extra rewarded loads between the interstitial ones must not shift their results, which
      // would happen if the formats shared one sequence.
      if (touchRewarded) device.RollLoad(SimFormat::Rewarded);
      out.push_back(device.RollLoad(SimFormat::Interstitial).filled);
    }
    return out;
  };
  const auto first = draws(false);
  EXPECT_EQ(first, draws(false));
  EXPECT_EQ(first, draws(true));
  const auto fills = std::count(first.begin(), first.end(), true);
  // A rate of 0.5 over 40 loads gives about 20 fills. The wide bounds only rule out a rate that is
  // ignored.
  EXPECT_GT(fills, 5);
  EXPECT_LT(fills, 35);

  sim[SimFormat::Interstitial].fillRate = 0;
  AdDevice never(sim);
  for (int i = 0; i < 20; ++i) {
    LoadOutcome o = never.RollLoad(SimFormat::Interstitial);
    EXPECT_FALSE(o.filled);
    // The test sets no error text for this format, so this is the default.
    EXPECT_EQ(o.error, "No fill");
  }
}

}  // namespace
}  // namespace services::ads
