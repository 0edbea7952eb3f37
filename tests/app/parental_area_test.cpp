// The parents' corner as the menu holds it, driven by taps the way a parent would, with a
// fake device recording every address the system is asked to open. With PASITO_SHOT_DIR set,
// the gate, the panel and the rating popup are also written as PNGs in English and Spanish.
#include "scenes/parental_area.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/text.h"
#include "game/analytics/remote_config_manager.h"
#include "game/core/data_manager.h"
#include "game/parental/calendar_clock.h"
#include "game/parental/publisher_links.h"
#include "scenes/menu_extras.h"
#include "scenes/persistent_root.h"
#include "scenes/ui_kit.h"
#include "tests/app/headless_app_test.h"

using engine::GameObject;

namespace {

// Plays the parents' corner through taps: a button opens a gate that asks for a birth year, and an
// adult's year leads on to the links panel, the review dialog or the promoted game, whichever was
// asked for. The fixture pins the calendar year, sets up the persistent root and then a canvas,
// and reaches objects by path. Outcomes are read from active objects, label texts, stored
// preferences and the addresses the fake device recorded. A preference that steers the first
// screen has to be set before the canvas is built.
class ParentalAreaScene : public HeadlessAppTest<> {
 protected:
  // Ages at the gate are reckoned from this year and not from today's date, so 2007 stays 18 (2025
  // - 2007) and is refused whenever the tests run.
  ScopedCalendarYear year{2025};

  // The order matters: DataManager::current() is used once the persistent root is there, and the
  // language is set before the canvas because labels get their words as they are built.
  void Build(LanguageCode language, bool withCrossPromotion = false) {
    scenes::EnsurePersistentRoot();
    DataManager::current()->language_ = language;
    BuildCanvas("Canvas", withCrossPromotion);
  }
  // The menu corner as the next scene would build it, in whatever language is in use.
  void BuildCanvas(const std::string& name, bool withCrossPromotion = false) {
    engine::World::ConstructionScope scope(world);
    scenes::MakeCamera(engine::Color::FromBytes(150, 212, 245));
    GameObject* canvas = scenes::MakeCanvas(name);
    engine::Image* background =
        scenes::MakeImage("Background", &canvas->transform(), scenes::UiSprite("menu_background"),
                          scenes::kCenter, {}, {1920, 1080});
    background->preserveAspect = false;
    background->rectTransform().Stretch();
    // The picture covers the whole canvas, so it must not count as a target for taps.
    background->raycastTarget = false;
    // The menu extras bring the parents' corner with them, which is why the cross-promotion test
    // finds a gate on this branch too.
    if (withCrossPromotion)
      scenes::AddMenuExtras(&canvas->transform());
    else
      scenes::AddParentalArea(&canvas->transform());
  }
  // Tries the path inside ParentalArea first and then directly under Canvas. The `true` makes the
  // search include inactive objects; without it a closed panel would look missing and Active could
  // not answer false. A canvas of another name is out of its reach.
  GameObject& At(const std::string& path) {
    GameObject* o = world.FindByPath("Canvas/ParentalArea/" + path, true);
    if (!o) o = world.FindByPath("Canvas/" + path, true);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool Active(const std::string& path) { return At(path).activeInHierarchy(); }
  // The two frames let the tap's effects settle, so a check can follow at once.
  void Tap(const std::string& path) {
    pointer->TapAt(At(path));
    world.RunFrames(2);
  }
  // Presses one gate key per digit and may be given part of a year: "19" and later "84" add up to
  // 1984, with the half-filled gate in view between the calls.
  void TypeYear(const std::string& year) {
    for (const char digit : year) Tap(std::string("Gate/Key") + digit);
  }
  // Does nothing when PASITO_SHOT_DIR is unset or empty, so a plain test run writes no pictures.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("PASITO_SHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    world.RunFrames(2);
    EXPECT_TRUE(world.System<engine::RenderSystem>().SaveScreenshot(std::string(dir) + "/" + name));
  }
};

}  // namespace

TEST_F(ParentalAreaScene, EveryLinkSitsBehindTheGateAndOpensItsAddress) {
  Build(LanguageCode::EN);
  world.RunFrames(2);
  EXPECT_FALSE(Active("Gate"));
  EXPECT_FALSE(Active("RatePopup")) << "never on the first start";

  Tap("ParentsButton");
  ASSERT_TRUE(Active("Gate"));
  EXPECT_FALSE(Active("Panel"));
  TypeYear("2007");  // 18 in 2025
  EXPECT_TRUE(Active("Gate"));
  EXPECT_FALSE(Active("Panel"));
  TypeYear("19");
  // The refused 2007 must have been cleared: the new 1 and 9 fill Slot0 and Slot1, where leftover
  // digits would still show 0 in Slot1.
  EXPECT_EQ(At("Gate/Slot1/Digit").GetComponent<engine::Text>()->text, "9");
  Shot("gate_en.png");
  // Completes 1984, an age of 41, and the fourth digit alone opens the panel; there is no confirm
  // key to press.
  TypeYear("84");
  ASSERT_TRUE(Active("Panel"));
  EXPECT_FALSE(Active("Gate"));
  EXPECT_TRUE(device->opened_urls.empty()) << "nothing opens before a link is pressed";
  Shot("panel_en.png");

  // The taps follow the order of the expected list below, so a link wired to the wrong address
  // shows up as a mismatch.
  for (const char* link : {"Panel/Links/RateApp", "Panel/Links/MoreGames", "Panel/Links/Website",
                           "Panel/Links/Privacy", "Panel/Twitter", "Panel/Facebook",
                           "Panel/Instagram", "Panel/Tiktok"})
    Tap(link);
  const PublisherLinks& links = PublisherLinks::Shipped();
  // Comparing the whole list also catches an address opened twice or one that nobody asked for.
  // The store address is made from the fake device's package id.
  EXPECT_EQ(device->opened_urls,
            (std::vector<std::string>{"market://details?id=" + device->package_id, links.moreGames,
                                      links.website, links.privacySettings, links.twitter,
                                      links.facebook, links.instagram, links.tiktok}));
  EXPECT_EQ(At("Panel/Version").GetComponent<engine::Text>()->text, device->version);

  Tap("Panel/Sound");
  // The default of -1 tells a switch that stored nothing from one that stored 0 for off.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundActive", -1), 0);
  Tap("Panel/Sound");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundActive", -1), 1);

  Tap("Panel/Close");
  EXPECT_FALSE(Active("Panel"));
  EXPECT_FALSE(Active("Backdrop"));
  Tap("ParentsButton");
  EXPECT_TRUE(Active("Gate")) << "the panel never opens without the gate";
  // An empty first slot shows that the digits of the earlier pass are gone, so the next person has
  // to type a whole year.
  EXPECT_EQ(At("Gate/Slot0/Digit").GetComponent<engine::Text>()->text, "");
}

TEST_F(ParentalAreaScene, RatingAsksForTheGateThenRunsTheReviewDialog) {
  // Set before Build, since a store without this key counts as a first start and keeps the popup
  // away.
  engine::PlayerPrefs::SetInt("PP_TRIEDSHOW", 1);  // a later start
  Build(LanguageCode::EN);
  world.RunFrames(2);
  ASSERT_TRUE(Active("RatePopup"));
  Shot("rate_en.png");
  Tap("RatePopup/Rate");
  EXPECT_FALSE(Active("RatePopup"));
  ASSERT_TRUE(Active("Gate"));
  TypeYear("1990");
  world.RunFrames(5);
  ASSERT_TRUE(Active("ReviewDialog")) << "the stand-in store dialog comes up";
  // Already stored while the dialog is still up, before any star is tapped.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PP_NoShow"), 1);
  Tap("ReviewDialog/Star4");
  world.RunFor(1.0);
  EXPECT_FALSE(Active("ReviewDialog"));
  EXPECT_TRUE(device->opened_urls.empty()) << "the dialog came up: no store page";
}

TEST_F(ParentalAreaScene, ScreensInSpanish) {
  engine::PlayerPrefs::SetInt("PP_TRIEDSHOW", 1);
  Build(LanguageCode::ES);
  world.RunFrames(2);
  EXPECT_EQ(At("RatePopup/Later/Label").GetComponent<engine::Text>()->text, "Más tarde");
  Shot("rate_es.png");
  // Later closes the popup without asking for the gate, which leaves the parents' button free to
  // tap.
  Tap("RatePopup/Later");
  Tap("ParentsButton");
  TypeYear("19");
  Shot("gate_es.png");
  TypeYear("75");
  ASSERT_TRUE(Active("Panel"));
  Shot("panel_es.png");
}

TEST_F(ParentalAreaScene, ParentsSeeProgressResetOneCategoryAndChooseTheLanguage) {
  Build(LanguageCode::EN);
  DataManager* data = DataManager::current();
  // Three levels of category 1, stage 0 are saved before the view opens, so its cell must read
  // 3/8; the single level in category 2, stage 4 is there to show that a reset of category 1
  // leaves it alone.
  for (int level : {0, 1, 2}) data->SaveLevelProgress(1, 0, level, 1);
  data->SaveLevelProgress(2, 4, 7, 1);
  world.RunFrames(2);
  Tap("ParentsButton");
  TypeYear("1984");
  ASSERT_TRUE(Active("Panel"));
  EXPECT_FALSE(Active("Panel/ProgressView"));
  Tap("Panel/ProgressButton");
  ASSERT_TRUE(Active("Panel/ProgressView"));
  // Looks the label up anew on each call, so the same cell can be compared before and after a
  // reset.
  auto cell = [&](int c, int s) {
    return At("Panel/ProgressView/Cell" + std::to_string(c) + "_" + std::to_string(s) + "/Count")
        .GetComponent<engine::Text>()
        ->text;
  };
  EXPECT_EQ(cell(1, 0), "3/8");
  EXPECT_EQ(cell(2, 4), "1/8");
  EXPECT_EQ(cell(0, 0), "0/8");
  Shot("progress_en.png");

  // A stray tap on a reset erases nothing: it asks first.
  Tap("Panel/ProgressView/Reset1");
  ASSERT_TRUE(Active("Panel/ProgressView/Confirm"));
  EXPECT_EQ(At("Panel/ProgressView/Confirm/Category").GetComponent<engine::Text>()->text,
            "Sequences");
  Tap("Panel/ProgressView/Confirm/Keep");
  EXPECT_FALSE(Active("Panel/ProgressView/Confirm"));
  EXPECT_EQ(cell(1, 0), "3/8");
  Tap("Panel/ProgressView/Reset1");
  Shot("reset_en.png");
  Tap("Panel/ProgressView/Confirm/Erase");
  EXPECT_FALSE(Active("Panel/ProgressView/Confirm"));
  EXPECT_EQ(cell(1, 0), "0/8");
  // The reset removes the stored key itself; a count of 0/8 alone would not prove that.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(DataManager::LevelKey(1, 0, 0)));
  EXPECT_EQ(cell(2, 4), "1/8") << "the other categories keep their progress";

  Tap("Panel/ProgressView/LanguageFR");
  EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::INTERFACE_LANGUAGE), "FR");
  Tap("Panel/ProgressView/Close");
  EXPECT_FALSE(Active("Panel/ProgressView"));
  EXPECT_TRUE(Active("Panel")) << "back on the parents' panel";

  // The next scene speaks French.
  BuildCanvas("NextScene");
  world.RunFrames(2);
  // At searches under "Canvas" only, so this canvas needs its full path, and `true` because its
  // panel is still closed.
  GameObject* title = world.FindByPath("NextScene/ParentalArea/Panel/Title", true);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Espace parents");
}

TEST_F(ParentalAreaScene, ProgressViewInSpanish) {
  Build(LanguageCode::ES);
  DataManager::current()->SaveLevelProgress(3, 7, 0, 1);
  world.RunFrames(2);
  Tap("ParentsButton");
  TypeYear("1975");
  Tap("Panel/ProgressButton");
  // The label of the category that reads "Sequences" in the English test.
  EXPECT_EQ(At("Panel/ProgressView/Category1").GetComponent<engine::Text>()->text, "Secuencias");
  Shot("progress_es.png");
  Tap("Panel/ProgressView/Reset3");
  Shot("reset_es.png");
}

TEST_F(ParentalAreaScene, CrossPromotionIsHiddenWithoutALinkAndItsLinkOpensBehindTheGate) {
  Build(LanguageCode::EN, /*withCrossPromotion=*/true);
  world.RunFrames(2);
  EXPECT_FALSE(Active("CrossPromotion/CrossPromoButton")) << "the shipped services have no link";

  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  ASSERT_NE(remote, nullptr);
  // Stands in for a fetched configuration: link, picture and loaded flag are all filled in before
  // the event is raised, so that listeners find them complete.
  remote->m_cross_promo_linkURL = "https://pasito.example/other-game";
  remote->m_crossPromoSprite = remote->m_defaultCrossPromoImage_Android;
  remote->m_crossPromoInfoLoaded = true;
  RemoteConfigManager::OnRemoteConfigReady.Raise();
  world.RunFrames(2);
  ASSERT_TRUE(Active("CrossPromotion/CrossPromoButton"));

  Tap("CrossPromotion/CrossPromoButton");
  ASSERT_TRUE(Active("Gate"));
  EXPECT_TRUE(device->opened_urls.empty()) << "one tap never leaves the game";
  TypeYear("2007");  // 18 in 2025
  EXPECT_TRUE(device->opened_urls.empty());
  // The gate remembers what was asked for across the refused 2007, so this accepted year opens the
  // link with no second tap on the promotion.
  TypeYear("1984");
  EXPECT_EQ(device->opened_urls, std::vector<std::string>{"https://pasito.example/other-game"});
  EXPECT_FALSE(Active("Gate"));
  EXPECT_FALSE(Active("Backdrop"));
  EXPECT_FALSE(Active("Panel")) << "the gate led to the link, not to the parents' panel";
}
