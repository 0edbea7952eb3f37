#pragma once
// The real game scene 4, headless, on a memory preference store, driven with the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "game/AdsManager/ads_manager.h"
#include "tests/support/fake_ads_system.h"
#include "game/basic_coding/button_action.h"
#include "game/basic_coding/end_level_canvas.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/level_file.h"
#include "game/basic_coding/player.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "scenes/scene_registry.h"

namespace basic_scene_test {

using namespace BasicCoding;

// A silent clip long enough to keep sounding for the whole test, and one that ends at once,
// so the effects source's sounding one-shots count the plays of one sound.
inline engine::AudioClipPtr Clip(float seconds) {
  const auto samples = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * 8000));
  return engine::AudioClip::FromSamples("test", std::vector<float>(samples, 0.f), 8000, 1);
}

class BasicProgramingScene : public ::testing::Test {
 protected:
  BasicProgramingScene() : previous_(engine::PlayerPrefs::Replace(nullptr)) {
    world.System<engine::RenderSystem>();
    scenes::RegisterAllScenes(world);
  }
  ~BasicProgramingScene() override {
    world.RunFrames(1);
    engine::PlayerPrefs::Replace(std::move(previous_));
  }

  // Opens the scene on a level with a repeatable panel and runs its first frame.
  void Open(int stage, int level) {
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    ASSERT_TRUE(world.LoadSceneNow(4));
    GameManager::current()->shuffleSeed = 7;
    world.Step();
    ASSERT_NE(GameManager::current()->levelObject(), nullptr);
  }

  GameManager& game() { return *GameManager::current(); }
  Socket& socket(std::size_t i) { return *game()._sockets.at(i).get(); }
  // The panel button of the piece that stood at path index i.
  ButtonAction& button(std::size_t i) {
    engine::GameObject* o = engine::GameObject::Find("ButtonTrack" + std::to_string(i));
    EXPECT_NE(o, nullptr) << "ButtonTrack" << i;
    return *o->GetComponent<ButtonAction>();
  }
  Track& piece(std::size_t i) { return *button(i).track(); }
  engine::Vector3 at(Socket& s) { return s.transform().position(); }

  // From the panel into socket `s`.
  void PlaceFromPanel(std::size_t pieceIndex, std::size_t s) {
    driver.DragBetween(button(pieceIndex).gameObject(), socket(s).gameObject());
  }
  // Carries a piece out of its button and releases it with the piece exactly at `where`.
  void ReleaseAt(std::size_t pieceIndex, engine::Vector3 where) {
    const engine::Vector2 from = driver.ScreenOf(button(pieceIndex).gameObject());
    driver.Press(from);
    driver.Move({from.x - 60, from.y});
    piece(pieceIndex).transform().SetPosition(where);
    driver.Release({from.x - 60, from.y});
  }
  void PlaceAllRight() {
    for (std::size_t i = 0; i < game()._sockets.size(); ++i) PlaceFromPanel(i, i);
  }

  // Only `counted` keeps sounding; every other effect ends at once.
  void CountSound(engine::AudioClipPtr AudioManager::*counted) {
    AudioManager* audio = AudioManager::current.get();
    ASSERT_NE(audio, nullptr);
    for (auto member : {&AudioManager::cogerPieza, &AudioManager::dejarPieza,
                        &AudioManager::executeAction, &AudioManager::yeahAudioClip})
      audio->*member = Clip(0.0001f);
    audio->*counted = Clip(1000);
    world.RunFrames(2);
  }
  int SoundsPlayed() { return AudioManager::current->soundsAudioSource->playingOneShots(); }

  Vantora::FakeAdsSystem& AttachFakeAds() {
    auto* ads = Vantora::AdsManager::Instance();
    auto* fake = ads->gameObject().AddComponent<Vantora::FakeAdsSystem>();
    ads->AttachBackend(fake);
    return *fake;
  }

  int Progress(int stage, int level) {
    return engine::PlayerPrefs::GetInt(DataManager::LevelKey(0, stage, level));
  }
  EndLevelCanvas& endCanvas() { return *world.FindObjectOfType<EndLevelCanvas>(); }
  bool VictoryTextShown() { return endCanvas().victoryText->gameObject().activeInHierarchy(); }

  engine::World world;
  engine::PointerDriver driver{world};

 private:
  std::unique_ptr<engine::PreferenceStore> previous_;
};

}  // namespace basic_scene_test
