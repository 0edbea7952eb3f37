// The persistent root owns its music load: every world loads its own, and a run that has gone
// silent loads none, whatever an earlier world in the same process did. (Going silent cannot
// be undone in a process; ctest runs each test in a process of its own.)
#include "scenes/persistent_root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/audio/audio_manager.h"

namespace {

AudioManager& Audio() {
  AudioManager* audio = AudioManager::current.get();
  EXPECT_NE(audio, nullptr);
  return *audio;
}

TEST(PersistentRoot, EachWorldLoadsItsOwnMusicAndASilentRunLoadsNone) {
  auto previousPrefs = engine::PlayerPrefs::Replace(nullptr);
  {
    engine::World sounding;
    scenes::EnsurePersistentRoot();
    // The loop is made on a worker thread; it joins the music source on a frame after it is
    // ready. The deadline is only a guard against a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!Audio().backgroundAudioClip && std::chrono::steady_clock::now() < deadline) {
      sounding.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(Audio().backgroundAudioClip, nullptr);
    EXPECT_EQ(Audio().backGroundMusicAudioSource->clip, Audio().backgroundAudioClip);
  }

  scenes::PlayNoSound();
  {
    engine::World silent;
    scenes::EnsurePersistentRoot();
    silent.RunFrames(3);
    // Once the music lived for the whole process, and this root picked up the earlier one's.
    EXPECT_EQ(Audio().backgroundAudioClip, nullptr);
    EXPECT_EQ(Audio().backGroundMusicAudioSource->clip, nullptr);
    EXPECT_NE(Audio().clickAudioClip, nullptr);  // the effects keep the timing of their sounds
  }
  engine::PlayerPrefs::Replace(std::move(previousPrefs));
}

}  // namespace
