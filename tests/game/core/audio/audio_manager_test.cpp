/*
 * Drives an AudioManager in a small simulated world and checks the sources, the stored sound
 * setting and the shared current instance. SwitchSound reads the setting, mutes or unmutes both
 * sources and starts the music when sound is on, while the Play methods start one-shots on the
 * effects source. The tests move time on with the world's Step and RunFor, then read play
 * positions and counts of running one-shots, so clip lengths and waiting times belong together.
 */
#include "game/core/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::GameObject;
using engine::World;

namespace {

// At 1000 samples a second one sample is one millisecond, so 0.1 s makes 100 samples.
AudioClipPtr Clip(float seconds) {
  return AudioClip::FromSamples(
      "clip", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.2f), 1000);
}

// The sound player as a scene holds it: music and effects sources on children.
AudioManager* MakeManager(const char* name = "AudioManager") {
  auto* root = GameObject::Create(name);
  auto* music = GameObject::Create("Music", &root->transform())->AddComponent<AudioSource>();
  auto* sounds = GameObject::Create("Sounds", &root->transform())->AddComponent<AudioSource>();
  music->clip = Clip(10.f);
  music->loop = true;
  auto* manager = root->AddComponent<AudioManager>();
  manager->backGroundMusicAudioSource = music;
  manager->soundsAudioSource = sounds;
  // Every effect gets a length of its own, because the tests tell the clips apart by how long they
  // play.
  manager->clickAudioClip = Clip(0.1f);
  manager->yeahAudioClip = Clip(0.2f);
  manager->cogerPieza = Clip(0.3f);
  manager->dejarPieza = Clip(0.4f);
  manager->executeAction = Clip(0.5f);
  return manager;
}

// The world is declared before the manager because members are initialised in that order, and
// MakeManager creates its game objects when the world is already there.
class AudioManagerTest : public ::testing::Test {
 protected:
  World world;
  AudioManager* manager = MakeManager();
  AudioSource& music() { return *manager->backGroundMusicAudioSource; }
  AudioSource& sounds() { return *manager->soundsAudioSource; }
};

}  // namespace

TEST_F(AudioManagerTest, FirstStartStoresSoundOnUnmutesAndStartsTheMusicOnlyOnce) {
  // Both sources start muted, so that the unmuting can be seen.
  music().mute = sounds().mute = true;
  ASSERT_TRUE(manager->CallOperation("SwitchSound"));  // as the scenes bind it
  EXPECT_TRUE(manager->prefs->HasKey(AudioManager::SOUNDACTIVE));
  EXPECT_EQ(manager->prefs->GetInt("SoundActive"), 1);
  EXPECT_FALSE(music().mute);
  EXPECT_FALSE(sounds().mute);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(manager->musicPlaying);

  // After one second of music, neither a second SwitchSound nor a direct PlayMusic may start it
  // again: the position has to stay at 1 s, where a restart would put it back to 0.
  world.RunFor(1.0);
  manager->SwitchSound();
  manager->PlayMusic();
  EXPECT_NEAR(music().time(), 1.f, 1e-3f) << "the music was restarted";
}

TEST_F(AudioManagerTest, StoredSoundOffMutesBothSourcesAndLeavesTheMusicOff) {
  // A stored 2 is treated like 0, as sound off, and it stays 2 in the store.
  for (int stored : {0, 2}) {
    manager->prefs->SetInt("SoundActive", stored);
    manager->SwitchSound();
    EXPECT_TRUE(music().mute) << stored;
    EXPECT_TRUE(sounds().mute) << stored;
    EXPECT_FALSE(music().isPlaying()) << stored;
    EXPECT_FALSE(manager->musicPlaying) << stored;
    EXPECT_EQ(manager->prefs->GetInt("SoundActive"), stored) << "only ever applied, not rewritten";
  }
  // Effects still run their course, silently.
  manager->PlayClick();
  world.Step();
  ASSERT_EQ(sounds().playingOneShots(), 1);
  // Looks at the volume on the device for each channel, so the silence is checked where the sound
  // comes out and not just on the mute flag.
  for (int ch : sounds().mixerChannels()) EXPECT_EQ(engine::AudioDevice::Get().Volume(ch), 0.f);
}

// Half a second with sound and half a second muted add up to a position of 1 s. Music that was
// stopped or paused while muted would show less.
TEST_F(AudioManagerTest, TurningSoundOffLaterKeepsTheMusicRunningSilentlyInPlace) {
  manager->SwitchSound();
  world.RunFor(0.5);
  manager->prefs->SetInt("SoundActive", 0);
  manager->SwitchSound();
  EXPECT_TRUE(music().mute);
  EXPECT_TRUE(music().isPlaying());
  world.RunFor(0.5);
  manager->prefs->SetInt("SoundActive", 1);
  manager->SwitchSound();
  EXPECT_FALSE(music().mute);
  EXPECT_NEAR(music().time(), 1.f, 1e-3f);
}

TEST_F(AudioManagerTest, EachEffectPlaysItsOwnClipOnceOnTheEffectsSource) {
  struct Case {
    const char* name;
    std::function<void()> play;
    float length;
  } cases[] = {
      {"PlayClick", [&] { manager->PlayClick(); }, 0.1f},
      {"PlayCelebration", [&] { manager->PlayCelebration(); }, 0.2f},
      {"PlayCogerPieza", [&] { manager->PlayCogerPieza(); }, 0.3f},
      {"PlayDejarPieza", [&] { manager->PlayDejarPieza(); }, 0.4f},
      {"PlayExecuteAction", [&] { manager->PlayExecuteAction(); }, 0.5f},
      {"PlaySound", [&] { manager->PlaySound(Clip(0.6f)); }, 0.6f},
  };
  // Each clip is looked at 0.05 s before and 0.05 s after its expected end. For the 0.3 s clip
  // that is at 0.25 and 0.35 s, where a 0.2 s clip would already be over and a 0.4 s one still be
  // playing, so a mix-up with a neighbour shows.
  for (const auto& c : cases) {
    c.play();
    EXPECT_EQ(sounds().playingOneShots(), 1) << c.name;
    world.RunFor(c.length - 0.05);
    EXPECT_EQ(sounds().playingOneShots(), 1) << c.name << " ended early";
    world.RunFor(0.1);
    EXPECT_EQ(sounds().playingOneShots(), 0) << c.name << " ran long";
    EXPECT_FALSE(music().isPlaying()) << c.name << " touched the music";
  }
}

TEST_F(AudioManagerTest, EffectsOverlapWithoutInterruptingEachOther) {
  manager->PlayCogerPieza();
  world.RunFor(0.1);
  manager->PlayDejarPieza();
  manager->PlayExecuteAction();
  EXPECT_EQ(sounds().playingOneShots(), 3);
  // The first effect has now run for 0.35 s, the other two for 0.25 s of their 0.4 and 0.5 s.
  world.RunFor(0.25);  // the pick-up (0.3 s) is over, the others are not
  EXPECT_EQ(sounds().playingOneShots(), 2);
}

TEST_F(AudioManagerTest, TheFirstLiveInstanceStaysInCharge) {
  ASSERT_EQ(AudioManager::current.get(), manager);
  AudioManager* second = MakeManager("SecondAudioManager");
  EXPECT_EQ(AudioManager::current.get(), manager);

  // The check comes after a step of the world, once the destruction has been carried out. The
  // second manager is still alive but does not move up: the place stays empty until the third one
  // is created and takes it.
  GameObject::Destroy(&manager->gameObject());
  world.Step();
  EXPECT_FALSE(AudioManager::current) << "a destroyed instance is seen as gone";
  AudioManager* third = MakeManager("ThirdAudioManager");
  EXPECT_EQ(AudioManager::current.get(), third);
  EXPECT_NE(AudioManager::current.get(), second);
}

// With both sources null the calls must return normally, and musicPlaying stays false because
// there is nothing to start.
TEST_F(AudioManagerTest, MissingSourcesAreReportedNotFatal) {
  manager->backGroundMusicAudioSource = nullptr;
  manager->soundsAudioSource = nullptr;
  manager->SwitchSound();
  manager->PlayClick();
  EXPECT_FALSE(manager->musicPlaying);
}
