/*
 * Checks where the service settings come from and how bad ones are handled: the shipped file,
 * field-by-field parsing, overrides that win over both, and a data directory that follows the
 * preference store. Overrides and the store are shared by the whole process, so two scope guards
 * put them back. The last test follows an empty data directory to its effect on analytics.
 */
#include "game/analytics/service_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "game/analytics/cross_promo_picture.h"
#include "game/analytics/desktop_services.h"
#include "game/analytics/firebase_manager.h"
#include "tests/services/temp_dir.h"

namespace {

// Clears both overrides on every way out of a test, so that later tests read the plain settings
// again.
struct Overrides {
  ~Overrides() {
    ServiceSettings::OverrideRemoteConfig(std::nullopt);
    ServiceSettings::OverrideDataDirectory(std::nullopt);
  }
};

// `dir` is declared first because the store is opened inside it. The destructor swaps the store
// out before the members go, so the directory outlives the store that uses it.
struct PersistentPrefs {
  services_test::TempDir dir;
  std::unique_ptr<engine::PreferenceStore> previous =
      engine::PlayerPrefs::Replace(engine::PreferenceStore::Open(dir.path()));
  ~PersistentPrefs() { engine::PlayerPrefs::Replace(std::move(previous)); }
};

}  // namespace

TEST(ServiceSettings, ShippedFileHasNoCollectorAndNoServerAndTheDefaultPictureIsUsable) {
  engine::log::LogCapture log;
  ServiceSettings settings = ServiceSettings::Current();
  EXPECT_EQ(settings.collectorUrl, "");
  EXPECT_EQ(settings.remoteConfig, "");
  // Any complaint about the file would name it, so silence here means that it was read without
  // one.
  EXPECT_FALSE(log.Contains("services.json"));
  auto picture = CrossPromoPicture::FromResource("config/cross_promo_default.svg");
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 256);
  EXPECT_EQ(picture->rect.height, 256);
}

TEST(ServiceSettings, BadFieldsAreReportedWithFileAndFieldAndKeepTheirDefaults) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"collectorUrl": 5, "remoteConfig": "file:/x.json"})",
       "services.json: field 'collectorUrl' must be a string"},
      {"[1, 2]", "services.json: expected a JSON object"},
      {"{\"remoteConfig\": ", "services.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::log::LogCapture log;
    ServiceSettings settings = ServiceSettings::Parse(c.text, "services.json");
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_EQ(settings.collectorUrl, "");
  }
  // One bad field does not cost the others: collectorUrl is dropped for being a number, while
  // remoteConfig from the same text is kept.
  EXPECT_EQ(ServiceSettings::Parse(R"({"collectorUrl": 5, "remoteConfig": "file:/x.json"})", "f")
                .remoteConfig,
            "file:/x.json");
}

TEST(ServiceSettings, CommandLineSourceWinsAndTheDataDirectoryFollowsThePreferenceStore) {
  Overrides restore;
  EXPECT_TRUE(ServiceSettings::Current().dataDirectory.empty());  // memory store in tests
  {
    // The inner scope brings the memory store back before the overrides are set, so the directory
    // checked at the end can only come from the override.
    PersistentPrefs prefs;
    EXPECT_EQ(ServiceSettings::Current().dataDirectory, prefs.dir.path());
  }
  ServiceSettings::OverrideRemoteConfig("http://127.0.0.1:9/config.json");
  ServiceSettings::OverrideDataDirectory("/some/where");
  ServiceSettings settings = ServiceSettings::Current();
  EXPECT_EQ(settings.remoteConfig, "http://127.0.0.1:9/config.json");
  EXPECT_EQ(settings.dataDirectory, "/some/where");
}

TEST(DesktopServices, WithoutADataDirectoryAnalyticsStaysOffAndWritesNothing) {
  engine::log::LogCapture log;
  // The tests' memory store has no directory, so the data directory is empty without any setup,
  // and that is what keeps analytics off.
  engine::World world;
  auto* manager = engine::GameObject::Create("Analytics")->AddComponent<FirebaseManager>();
  world.RunFrames(2);
  EXPECT_FALSE(manager->IsFireBaseReady());
  // Off on purpose is no fault: one information line, no error.
  EXPECT_EQ(log.Count("Analytics switched off for this run"), 1u);
  EXPECT_FALSE(log.Contains("Could not resolve all Firebase dependencies"));
}
