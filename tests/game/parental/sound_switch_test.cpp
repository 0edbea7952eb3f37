/*
 * Flips a sound switch off and on again and checks that the choice is stored and that the sound
 * player follows it. The fake preferences and the world come first, then both audio sources are
 * wired into the manager, so the toggle has something to mute. The switch and the manager hold no
 * reference to each other here; the stored value and the two mute flags show the effect.
 */
#include "game/parental/sound_switch.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/player_prefs_int_prefs.h"
#include "tests/game/parental/parental_fixture.h"

using engine::GameObject;

TEST(SoundSwitch, StoresOneOrZeroAndTheSoundPlayerFollows) {
  parental_testing::FakeDeviceAndPrefs fake;
  engine::World world;
  auto* root = GameObject::Create("Managers");
  auto* music =
      GameObject::Create("Music", &root->transform())->AddComponent<engine::AudioSource>();
  auto* effects =
      GameObject::Create("Effects", &root->transform())->AddComponent<engine::AudioSource>();
  auto* audio = root->AddComponent<AudioManager>();
  audio->backGroundMusicAudioSource = music;
  audio->soundsAudioSource = effects;
  audio->prefs = std::make_shared<PlayerPrefsIntPrefs>();
  auto* label = GameObject::CreateUI("Label", nullptr)->AddComponent<engine::Text>();
  auto* soundSwitch = GameObject::Create("Sound")->AddComponent<SoundSwitch>();
  soundSwitch->label = label;

  EXPECT_TRUE(SoundSwitch::SoundIsOn()) << "no stored choice means on";
  ASSERT_TRUE(soundSwitch->CallOperation("Toggle"));
  // The default of -1 differs from both stored values, so a toggle that wrote nothing cannot pass
  // as a 0 here or as a 1 below.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::SOUNDACTIVE, -1), 0);
  EXPECT_TRUE(music->mute);
  EXPECT_TRUE(effects->mute);
  EXPECT_EQ(label->text, "sound_off") << "the key, as no text table is loaded";

  soundSwitch->Toggle();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::SOUNDACTIVE, -1), 1);
  EXPECT_FALSE(music->mute);
  EXPECT_FALSE(effects->mute);
}
