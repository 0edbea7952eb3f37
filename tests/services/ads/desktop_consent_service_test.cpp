/*
 * Checks how consent settings are parsed and how the desktop consent flow behaves with a state
 * file in a temporary directory. Parsing yields either settings or an error string, and the error
 * cases look for the file and field in that string. The flow case runs two service objects in turn
 * on the same file, so the first one's answer can reach the second only through disk.
 */
#include "services/ads/desktop_consent_service.h"

#include <gtest/gtest.h>

#include <thread>

#include "../temp_dir.h"

using namespace services;
using services_test::TempDir;

TEST(ConsentSettings, BadSettingsNameTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "consent.json: a JSON object is expected"},
      {R"({"privacyOptions": "Maybe"})", "consent.json: field \"privacyOptions\""},
      {R"({"formRequired": 1})", "consent.json: field \"formRequired\": true or false"},
      {R"({"updateError": {"message": "x"}})", "consent.json: field \"updateError.code\""},
      {R"({"loadFormError": {"code": 1, "times": -1}})", "field \"loadFormError.times\""},
      {R"({"choice": "maybe"})", "consent.json: field \"choice\""},
  };
  for (auto [text, message] : cases) {
    SCOPED_TRACE(text);
    auto parsed = ConsentSettings::Parse(text, "consent.json");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    // A fragment is enough here: two of the expected texts leave out the file name.
    EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

TEST(DesktopConsentService, RequiredFormIsShownOnceAndItsAnswerKeptAcrossRuns) {
  TempDir dir;
  const auto state = dir.path() / "consent.json";
  ConsentSettings settings;
  settings.formRequired = true;
  int presented = 0;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id dismissedOn;
  {
    DesktopConsentService service(settings, state);
    service.SetFormPresenter([&](std::function<void(ConsentChoice)> answer) {
      ++presented;
      answer(ConsentChoice::Rejected);
    });
    service.UpdateConsentInformation({true}, [](auto) {});
    service.LoadAndShowConsentFormIfRequired(
        [&](auto) { dismissedOn = std::this_thread::get_id(); });
    // The callbacks run on another thread, so the captured locals may be read only after this
    // wait.
    service.WaitForDeliveries();
    EXPECT_TRUE(service.underAgeTagRecorded());
    EXPECT_EQ(service.choice(), ConsentChoice::Rejected);
  }
  EXPECT_EQ(presented, 1);
  EXPECT_NE(dismissedOn, mainThread);
  DesktopConsentService nextRun(settings, state);
  // This presenter never calls its answer function, so a dismissal here must come from the stored
  // choice.
  nextRun.SetFormPresenter([&](auto) { ++presented; });
  bool dismissed = false;
  nextRun.LoadAndShowConsentFormIfRequired([&](auto) { dismissed = true; });
  nextRun.WaitForDeliveries();
  EXPECT_EQ(presented, 1);
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(nextRun.choice(), ConsentChoice::Rejected);
}
