/*
 * Checks which addresses the game agrees to open and that the parents' panels open the configured
 * ones. The fake device records each opened address in order, so a test compares that list instead
 * of leaving the app. The link file is covered both as shipped and with deliberate mistakes. The
 * last tests look at the version label and at the state the parental panel takes when it is
 * switched on and off.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/parental/external_link.h"
#include "game/parental/parental_controller.h"
#include "game/parental/publisher_links.h"
#include "game/parental/settings.h"
#include "tests/game/parental/parental_fixture.h"

using parental_testing::FakeDeviceAndPrefs;

TEST(ExternalLink, OpensOnlyWebAndStoreAddresses) {
  struct Case {
    const char* address;
    bool opens;
  };
  // The scheme is matched without regard to case, but it is not enough by itself: an empty
  // remainder, a space or a line break also gets the address refused.
  for (const Case c :
       {Case{"https://www.example.com/", true}, Case{"HTTP://example.com", true},
        Case{"market://details?id=com.pasito.game", true},
        Case{"mailto:someone@example.com", false}, Case{"file:///etc/passwd", false},
        Case{"intent://x", false}, Case{"javascript:alert(1)", false},
        Case{"/usr/bin/xterm", false}, Case{"--help", false}, Case{"https://", false},
        Case{"https://a b", false}, Case{"https://a\nb", false}, Case{"", false}}) {
    SCOPED_TRACE(c.address);
    // A new device and a new log for each case keep an earlier address or message from satisfying
    // a later check.
    FakeDeviceAndPrefs fake;
    engine::log::LogCapture log;
    EXPECT_EQ(OpenExternalLink(c.address, "test link"), c.opens);
    EXPECT_EQ(fake.opened().size(), c.opens ? 1u : 0u);
    if (!c.opens) {
      EXPECT_TRUE(log.Contains("Link 'test link'")) << "a refusal is logged";
    }
  }
}

TEST(PublisherLinks, ShippedFileHasEveryKindOfAddressAndNoProblem) {
  const auto text = engine::Resources::LoadText(kPublisherLinksFile);
  // The text is dereferenced next, so the test has to stop here if the file cannot be loaded.
  ASSERT_TRUE(text);
  const PublisherLinksResult result = ParsePublisherLinks(*text, kPublisherLinksFile);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  for (const std::string* link :
       {&result.links.moreGames, &result.links.twitter, &result.links.facebook,
        &result.links.instagram, &result.links.tiktok, &result.links.website,
        &result.links.privacySettings, &result.links.privacyParental, &result.links.storePageWeb})
    EXPECT_TRUE(IsOpenableLink(*link)) << *link;
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
  EXPECT_EQ(result.links.moreGames.rfind("market://search?q=pub:", 0), 0u);
  // The panel test below tells the two privacy buttons apart by this difference.
  EXPECT_NE(result.links.privacySettings, result.links.privacyParental);
}

TEST(PublisherLinks, BadFieldsAreNamedAndLeaveOnlyThatLinkEmpty) {
  // One document holds four mistakes: a number for twitter, a file address for facebook, no
  // privacy_parental and an unknown extra field. Parsing must carry on past each of them to report
  // them all.
  const PublisherLinksResult result = ParsePublisherLinks(
      R"({"more_games": "market://search?q=pub:X", "twitter": 7, "facebook": "file:///x",
          "instagram": "https://i", "tiktok": "https://t", "website": "https://w",
          "privacy_settings": "https://p", "store_page_web": "https://s?id=", "extra": 1})",
      "links.json");
  // Looks for the fragment in any message, so the order of the problems is not part of the
  // contract.
  const auto has = [&](const std::string& fragment) {
    for (const auto& p : result.problems)
      if (p.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("links.json: field 'twitter' must be a text"));
  EXPECT_TRUE(has("links.json: field 'privacy_parental' is missing"));
  EXPECT_TRUE(has("links.json: field 'facebook' is not an https, http or market address"));
  EXPECT_TRUE(has("links.json: unknown field 'extra'"));
  // The rejected field is left empty while a valid neighbour keeps its value.
  EXPECT_EQ(result.links.twitter, "");
  EXPECT_EQ(result.links.instagram, "https://i");
  // A root that is not an object and text that is cut short both come back as problems in the
  // result, so a caller has to look at the list.
  EXPECT_TRUE(
      ParsePublisherLinks("[1,2]", "links.json").problems.front().starts_with("links.json"));
  EXPECT_FALSE(ParsePublisherLinks("{", "links.json").problems.empty());
}

TEST(ParentsPanels, EveryLinkOpensItsConfiguredAddress) {
  FakeDeviceAndPrefs fake;
  // RateApp builds its address from the package id of the device, so this value must reappear in
  // the market address.
  fake.device->package_id = "org.example.pasito";
  engine::World world;
  const PublisherLinks& links = PublisherLinks::Shipped();
  auto* settings = engine::GameObject::Create("Settings")->AddComponent<Settings>();
  // The names stand in the same order as the expected addresses below, because the opened list is
  // compared as a sequence.
  for (const char* op : {"RateApp", "MoreGames", "OpenTwitter", "OpenFacebook", "OpenInstagram",
                         "OpenTiktok", "OpenPellora", "OpenPrivacy"})
    ASSERT_TRUE(settings->CallOperation(op)) << op;
  EXPECT_EQ(fake.opened(),
            (std::vector<std::string>{"market://details?id=org.example.pasito", links.moreGames,
                                      links.twitter, links.facebook, links.instagram, links.tiktok,
                                      links.website, links.privacySettings}));

  // Emptied so that the second comparison covers just what the parental controller opens.
  fake.opened().clear();
  auto* controller = engine::GameObject::Create("Parental")->AddComponent<ParentalController>();
  controller->RateApp();
  controller->OpenPrivacy();
  EXPECT_EQ(fake.opened(), (std::vector<std::string>{"market://details?id=org.example.pasito",
                                                     links.privacyParental}));
}

TEST(ParentsPanels, AnAddressSetToSomethingElseIsRefused) {
  FakeDeviceAndPrefs fake;
  engine::World world;
  auto* settings = engine::GameObject::Create("Settings")->AddComponent<Settings>();
  settings->URL_TWITTER = "file:///home/user/.ssh/id_rsa";
  settings->URL_PELLORA = "";
  engine::log::LogCapture log;
  settings->OpenTwitter();
  settings->OpenPellora();
  EXPECT_TRUE(fake.opened().empty());
  // The two outcomes are worded differently: a set address that may not be opened is refused,
  // while an empty one is reported as having none.
  EXPECT_TRUE(log.Contains("Link 'twitter' refused"));
  EXPECT_TRUE(log.Contains("Link 'web site' has no address"));
}

TEST(ParentsPanels, SettingsShowsTheVersionThePlatformReports) {
  FakeDeviceAndPrefs fake;
  // Set before the step, since the label is filled while the world runs and not when Settings is
  // created.
  fake.device->version = "2.3.4";
  engine::World world;
  auto* label = engine::GameObject::CreateUI("Version", nullptr)->AddComponent<engine::Text>();
  auto* settings = engine::GameObject::Create("Settings")->AddComponent<Settings>();
  settings->version = label;
  world.Step();
  EXPECT_EQ(label->text, "2.3.4");
}

TEST(ParentsPanels, ParentalControllerOpensOnTheKeypadWithAnEmptyAnswerAndRelaysOut) {
  FakeDeviceAndPrefs fake;
  engine::World world;
  auto* panel = engine::GameObject::Create("Panel");
  auto* numeros = engine::GameObject::Create("Numeros", &panel->transform());
  auto* info = engine::GameObject::Create("Info", &panel->transform());
  auto* answer =
      engine::GameObject::CreateUI("Answer", &panel->transform())->AddComponent<engine::Text>();
  auto* column = engine::GameObject::CreateUI("Column", &panel->transform());
  auto* hlg = column->AddComponent<engine::VerticalLayoutGroup>();
  // The panel is off while the controller is added and wired, so its references are complete when
  // it is first switched on.
  panel->SetActive(false);
  auto* controller = panel->AddComponent<ParentalController>();
  controller->numeros = numeros;
  controller->info = info;
  controller->solution = answer;
  controller->hlg = hlg;

  // Leftover values from an imagined earlier visit: switching the panel on must clear the answer
  // and bring the column back from 300 to 0.
  answer->text = "42";
  column->rectTransform()->anchoredPosition = {0, 300};
  controller->isAdult = true;  // as the scene's animation would while open
  panel->SetActive(true);
  EXPECT_EQ(answer->text, "");
  EXPECT_EQ(column->rectTransform()->anchoredPosition.y, 0.f);
  // isAdult was true at the moment of switching on, so info is shown in place of numeros.
  EXPECT_FALSE(numeros->activeSelf());
  EXPECT_TRUE(info->activeSelf());

  // The column is switched off for one frame and back on.
  world.Step();
  EXPECT_FALSE(hlg->enabled());
  world.Step();
  EXPECT_TRUE(hlg->enabled());

  // Switching off resets isAdult, which is why the next opening shows numeros again.
  panel->SetActive(false);
  EXPECT_FALSE(controller->isAdult);
  panel->SetActive(true);
  EXPECT_TRUE(numeros->activeSelf());
  EXPECT_FALSE(info->activeSelf());
}
