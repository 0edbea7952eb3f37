/*
 * Tests DataManager against a temporary content folder, an empty preference store and a fake
 * device, so nothing of the real machine is read or changed. Progress lives in the store under
 * keys made of category, tematica and level, while the number of levels in a stage comes from the
 * files in the content folder. The getters can create missing keys as they read, so the order of
 * calls matters in tests that look at which keys exist.
 */
#include "game/core/data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

// A content folder with `levels` level files in stage (1, 3), and a fresh memory store.
class DataManagerTest : public ::testing::Test {
 protected:
  // The folder name holds the process id and the test name, so tests that run at the same time do
  // not share a folder. The old store and device are kept for the destructor to put back.
  DataManagerTest() {
    root_ = fs::temp_directory_path() /
            ("pasito-dm-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "levels/1/3");
    for (int i = 0; i < 8; ++i)
      std::ofstream(root_ / ("levels/1/3/0" + std::to_string(i) + ".json")) << "{}";
    engine::Resources::SetRoot(root_);
    previousPrefs_ = engine::PlayerPrefs::Replace(nullptr);
    auto fake = std::make_unique<engine::FakeDeviceInfo>();
    // Keeps a plain pointer to the fake before ownership moves to Device, so that tests can still
    // change it. It is valid only until the destructor swaps the device back.
    device_ = fake.get();
    previousDevice_ = engine::Device::Replace(std::move(fake));
  }
  // The globals are restored before the folder is deleted. The world is a member, so it and its
  // objects are still alive while this body runs.
  ~DataManagerTest() override {
    engine::Resources::SetRoot({});
    engine::PlayerPrefs::Replace(std::move(previousPrefs_));
    engine::Device::Replace(std::move(previousDevice_));
    fs::remove_all(root_);
  }
  DataManager* Make() {
    auto* dm = engine::GameObject::Create("Data")->AddComponent<DataManager>();
    return dm;
  }

  fs::path root_;
  engine::World world;
  engine::FakeDeviceInfo* device_ = nullptr;
  std::unique_ptr<engine::PreferenceStore> previousPrefs_;
  std::unique_ptr<engine::DeviceInfo> previousDevice_;
};

}  // namespace

TEST_F(DataManagerTest, FreshStoreGettersLogCreateAndReturnZero) {
  auto* dm = Make();
  engine::log::LogCapture capture;
  EXPECT_EQ(dm->GetCurrentCategory(), 0);
  EXPECT_EQ(dm->GetCurrentTematica(), 0);
  EXPECT_EQ(dm->GetCurrentLevel(), 0);
  // One message for each of the three keys. Reading the level a second time logs nothing, because
  // the first read stored the key.
  EXPECT_EQ(capture.Count("no key"), 3u);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("CurrentCategory"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("CurrentTematica"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("CurrentLevel"));
  capture.Clear();
  dm->GetCurrentLevel();
  EXPECT_EQ(capture.Count("no key"), 0u);
}

TEST_F(DataManagerTest, StageCounterCountsSolvedLevelsAndCreatesEveryKey) {
  auto* dm = Make();
  for (int level : {0, 1, 5}) dm->SaveLevelProgress(1, 3, level, 1);
  // The first number is the solved levels plus one, limited to the size of the stage: three solved
  // of eight gives 4, and all eight solved gives 8 rather than 9.
  EXPECT_EQ(dm->GetTematicaProgress(1, 3), engine::Vector2(4, 8));
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DataManager::LevelKey(1, 3, i)));
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("category:1,tematica:3,level:2", -1), 0);
  for (int i = 0; i < 8; ++i) dm->SaveLevelProgress(1, 3, i, 1);
  EXPECT_EQ(dm->GetTematicaProgress(1, 3), engine::Vector2(8, 8));
  // A fresh stage shows (1, n); a stage without templates (0, 0) and writes no key.
  EXPECT_EQ(dm->GetTematicaProgress(2, 0), engine::Vector2(0, 0));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("category:2,tematica:0,level:0"));
}

TEST_F(DataManagerTest, SettersStoreAndRewardedUsesCurrentCategoryAndStage) {
  auto* dm = Make();
  // On an empty store the current level counts as 0, so the next one is 1.
  dm->SetNextLevel();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 1);
  dm->SetCurrentCategory(2);
  dm->SetCurrentTematica(3);
  dm->SetCurrentLevel(4);
  // Takes the level and the value, and fills in category 2 and tematica 3 from the current ones.
  // The SaveLevelProgress call with one argument takes only the value and writes it to the current
  // level, 4.
  dm->SaveLevelRewarded(3, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("category:2,tematica:3,level:3"), 1);
  dm->SaveLevelProgress(1);
  EXPECT_EQ(dm->GetLevelProgress(4), 1);
}

TEST_F(DataManagerTest, LanguageFromTheDeviceAndTextsFromTheTable) {
  struct Case {
    const char* system;
    LanguageCode expected;
  };
  // Catalan and German have no language of their own here and fall back to English.
  for (const Case& c : {Case{"Portuguese", LanguageCode::PT}, Case{"Catalan", LanguageCode::EN},
                        Case{"German", LanguageCode::EN}, Case{"Spanish", LanguageCode::ES}}) {
    device_->system_language = c.system;
    EXPECT_EQ(DataManager::GetSystemLanguage(), c.expected) << c.system;
  }
  device_->system_language = "French";
  // The language is chosen while the component is created, so the device has to be set before this
  // line.
  auto* dm = engine::GameObject::Create("Data")->AddComponent<DataManager>();
  EXPECT_EQ(dm->language_, LanguageCode::FR);
  EXPECT_EQ(DataManager::current(), dm);
  EXPECT_EQ(device_->sleep_timeout, engine::kSleepNever);
  EXPECT_EQ(dm->Text("nivel"), "nivel Key Not Found");  // no table assigned in this scene
}

TEST_F(DataManagerTest, AGrownUpsLanguageChoiceWinsOverTheDeviceAndOutlivesTheInstance) {
  device_->system_language = "Spanish";
  auto* first = Make();
  EXPECT_EQ(first->language_, LanguageCode::ES);
  first->SetLanguage(LanguageCode::IT);
  EXPECT_EQ(first->language_, LanguageCode::IT);
  // The choice is stored as the text of the language code, under a key that the next instance
  // reads when it is created.
  EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::INTERFACE_LANGUAGE), "IT");

  // The next start reads the choice, whatever the device says.
  auto* next = Make();
  EXPECT_EQ(next->language_, LanguageCode::IT);

  // A value that names no language falls back to the device, with a word in the log.
  engine::PlayerPrefs::SetString(DataManager::INTERFACE_LANGUAGE, "Klingon");
  // The capture has to be in place before Make, because the message is logged during creation.
  engine::log::LogCapture capture;
  EXPECT_EQ(Make()->language_, LanguageCode::ES);
  EXPECT_TRUE(capture.Contains("is not a language"));
}

TEST_F(DataManagerTest, ResettingACategoryForgetsItsLevelsAsOnAFreshInstallAndOnlyThose) {
  auto* dm = Make();
  dm->SaveLevelProgress(1, 3, 0, 1);
  dm->SaveLevelProgress(1, 3, 5, 1);
  // A level stored with 0 is unsolved but still has a key, which the reset must remove too.
  dm->SaveLevelProgress(1, 0, 2, 0);
  // Stage (1, 3) has files for levels 0 to 7 only, so a reset that went through the present files
  // would leave this key behind.
  dm->SaveLevelProgress(1, 3, 12, 1);  // a level the content no longer has
  dm->SaveLevelProgress(2, 3, 0, 1);
  dm->SaveLevelProgress(0, 3, 1, 1);
  dm->SetCurrentCategory(1);
  // Counts levels 0 and 5 but not 12, which has no file, and does not add the one that
  // GetTematicaProgress adds.
  EXPECT_EQ(dm->SolvedLevels(1, 3), 2);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(DataManager::LevelKey(1, 3, 1)))
      << "counting for the parents creates no key";

  dm->ResetCategoryProgress(1);
  // The comma closes the number in the prefix, so a key of category 10 would not match. This loop
  // has to come before GetTematicaProgress below, which creates keys for the stage again.
  for (const auto& [key, value] : engine::PlayerPrefs::Store().Entries())
    EXPECT_FALSE(key.starts_with("category:1,")) << key;
  EXPECT_EQ(dm->SolvedLevels(1, 3), 0);
  EXPECT_EQ(dm->GetTematicaProgress(1, 3), (engine::Vector2{1, 8})) << "the map's fresh 1/8";
  // The same stage in category 2 and a level in category 0 keep their progress.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::LevelKey(2, 3, 0)), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::LevelKey(0, 3, 1)), 1);
  EXPECT_EQ(dm->GetCurrentCategory(), 1) << "where the child is stays";
}
