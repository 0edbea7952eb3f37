// The menu's notice for a store that cannot save, on the real menu scene: shown while saves
// fail, in the player's language, never in the way of a tap, gone once a save reaches the
// file. With PASITO_SHOT_DIR set the menu with the notice is written as PNGs (EN, ES).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/graphic.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "game/core/data_manager.h"
#include "scenes/scene_registry.h"
#include "tests/app/headless_app_test.h"
#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kNotice = "Canvas/SaveProblem/Notice";

class SaveProblemNoticeScene : public HeadlessAppTest<> {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    scenes::RegisterAllScenes(world);
    // The store's folder cannot be made: a plain file stands where it should be.
    std::ofstream(blocker()) << "not a folder";
  }
  fs::path blocker() const { return temp.path() / "data"; }
  void UseStore(const fs::path& dir) {
    engine::PlayerPrefs::Replace(engine::PreferenceStore::Open(dir));
    engine::PlayerPrefs::SetInt("PP_NoShow", 1);  // no rating popup over the menu
  }
  void OpenMenu(LanguageCode language = LanguageCode::EN) {
    ASSERT_TRUE(world.LoadSceneNow(1));
    DataManager::current()->language_ = language;
    ASSERT_TRUE(world.LoadSceneNow(1));  // built again, now in `language`
    world.RunFor(0.5);
  }
  bool NoticeShown() {
    engine::GameObject* notice = world.FindByPath(kNotice, true);
    EXPECT_NE(notice, nullptr);
    return notice != nullptr && notice->activeInHierarchy();
  }
  std::string Line(const std::string& key) {
    engine::GameObject* line = world.FindByPath(std::string(kNotice) + "/" + key, true);
    EXPECT_NE(line, nullptr) << key;
    return line ? line->GetComponent<engine::Text>()->text : "";
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("PASITO_SHOT_DIR");
    if (!dir || !*dir) return;
    fs::create_directories(dir);
    EXPECT_TRUE(world.System<engine::RenderSystem>().SaveScreenshot(std::string(dir) + "/" + name));
  }

  services_test::TempDir temp;
};

}  // namespace

TEST_F(SaveProblemNoticeScene, ShownWhileSavesFailNeverTakesATapAndGoesOnceASaveWorks) {
  UseStore(blocker());
  ASSERT_FALSE(engine::PlayerPrefs::Store().saveProblem().empty());
  OpenMenu();
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(Line("save_problem"), "Progress can’t be saved right now");
  EXPECT_EQ(Line("save_problem_hint"), "Check the storage of this device");
  engine::GameObject* notice = world.FindByPath(kNotice);
  ASSERT_NE(notice->transform().Find("Icon"), nullptr);
  EXPECT_NE(notice->transform().Find("Icon")->gameObject().GetComponent<engine::Image>()->sprite,
            nullptr);
  for (engine::Graphic* graphic : notice->GetComponentsInChildren<engine::Graphic>())
    EXPECT_FALSE(graphic->raycastTarget) << graphic->gameObject().name() << " would take taps";
  Shot("save_problem_en.png");

  // A tap on the notice does nothing; play goes on around it: a category still opens.
  pointer->TapAt(*notice);
  world.RunFor(0.5);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  engine::PlayerPrefs::SetInt("notice_test", 2);
  pointer->TapAt(*world.FindByPath("Canvas/Categories/Bucles"));
  world.RunFor(1);
  EXPECT_EQ(world.activeScene().buildIndex(), 2);

  // The parent frees the folder: the next save goes through and the notice is gone.
  fs::remove(blocker());
  fs::create_directories(blocker());
  OpenMenu();
  EXPECT_TRUE(NoticeShown()) << "nothing has been saved yet";
  ASSERT_TRUE(engine::PlayerPrefs::Save()) << engine::PlayerPrefs::Store().saveProblem();
  world.RunFrames(2);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(engine::PreferenceStore::Open(blocker())->GetInt("notice_test"), 2)
      << "the run's progress reached the file";
}

TEST_F(SaveProblemNoticeScene, SpeaksThePlayersLanguage) {
  UseStore(blocker());
  OpenMenu(LanguageCode::ES);
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(Line("save_problem"), "Ahora no se puede guardar el progreso");
  EXPECT_EQ(Line("save_problem_hint"), "Revisa el almacenamiento del dispositivo");
  Shot("save_problem_es.png");
}

TEST_F(SaveProblemNoticeScene, AStoreThatSavesShowsNothing) {
  UseStore(temp.path() / "working");
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  OpenMenu();
  EXPECT_FALSE(NoticeShown());
}
