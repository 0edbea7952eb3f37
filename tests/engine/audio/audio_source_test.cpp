/*
 * Plays short clips on a source and checks position, end and volume by stepping a World, so
 * results depend on its clock and not on waiting for real sound. Where the mixer matters, the
 * channel numbers reported by the source are looked up on AudioDevice. Each fixture test gets a
 * fresh World holding one object named "Speaker", the name that warnings are searched for.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// A clip of exactly `seconds` at 1 kHz (frame counts divide the 60 Hz step evenly).
AudioClipPtr Beep(float seconds) {
  // A constant level is enough because the tests look at timing and channel volume, not at the
  // waveform. Half a second gives 500 samples.
  std::vector<float> s(static_cast<std::size_t>(seconds * 1000.f), 0.25f);
  return AudioClip::FromSamples("beep", std::move(s), 1000);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the World already exists when Create, which
  // is not handed one, is called.
  AudioSourceTest() {
    object = GameObject::Create("Speaker");
    source = object->AddComponent<AudioSource>();
  }
  World world;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

}  // namespace

TEST(AudioDeviceTest, OpensOnTheDummyDriverHeadless) {
  AudioDevice& device = AudioDevice::Get();
  EXPECT_TRUE(device.open());
  const char* asked = std::getenv("SDL_AUDIODRIVER");
  // The driver name is compared only when the environment asks for the dummy one. The null check
  // comes first because a std::string must not be built from a null pointer.
  if (asked && std::string(asked) == "dummy") {
    EXPECT_EQ(device.driverName(), "dummy");
  }
  EXPECT_GT(device.sampleRate(), 0);
}

TEST_F(AudioSourceTest, PlayLastsExactlyTheClipLengthOnTheFrameClock) {
  source->clip = Beep(0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  world.RunFor(0.25);
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  // At 0.45 s the clip still plays; the last 0.05 s reaches its length of 0.5 s exactly.
  world.RunFor(0.2);
  EXPECT_TRUE(source->isPlaying());
  world.RunFor(0.05);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->mixerChannels().empty()) << "a finished voice gives its channel back";
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndTimeWrapsToTheLap) {
  source->clip = Beep(0.5f);
  source->loop = true;
  source->Play();
  // Two full laps of 0.5 s plus 0.25 s of the third.
  world.RunFor(1.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutInterruptingEachOtherOrTheMainClip) {
  source->clip = Beep(2.f);
  source->Play();
  source->PlayOneShot(Beep(0.5f));
  world.RunFor(0.25);
  // Starts 0.25 s after the first one, so the two end at 0.5 s and 0.75 s. With the main clip that
  // makes three voices at this point.
  source->PlayOneShot(Beep(0.5f));
  EXPECT_EQ(source->playingOneShots(), 2);
  const auto channels = source->mixerChannels();
  ASSERT_EQ(channels.size(), 3u);
  for (int ch : channels) {
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(AudioDevice::Get().Sounding(ch)) << "channel " << ch;
  }
  world.RunFor(0.25);
  EXPECT_EQ(source->playingOneShots(), 1) << "the first one-shot ends on its own time";
  world.RunFor(0.25);
  EXPECT_EQ(source->playingOneShots(), 0);
  EXPECT_TRUE(source->isPlaying()) << "the main clip was never interrupted";
  EXPECT_NEAR(source->time(), 0.75f, 1e-3f);
}

TEST_F(AudioSourceTest, MutedSourcePlaysEveryVoiceSilentlyForItsFullLength) {
  source->clip = Beep(2.f);
  source->Play();
  // Muting between the two calls covers a voice that is already running and one started while
  // muted.
  source->mute = true;
  source->PlayOneShot(Beep(0.5f));
  world.Step();
  ASSERT_EQ(source->playingOneShots(), 1);
  for (int ch : source->mixerChannels()) EXPECT_EQ(AudioDevice::Get().Volume(ch), 0.f);
  source->mute = false;
  source->volume = 0.5f;
  // A frame is stepped after each change of mute or volume before the channels are asked for their
  // level.
  world.Step();
  for (int ch : source->mixerChannels()) EXPECT_NEAR(AudioDevice::Get().Volume(ch), 0.5f, 0.01f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumesFromIt) {
  source->clip = Beep(1.f);
  source->Play();
  world.RunFor(0.25);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // The pause outlasts the 0.75 s left in the clip, so a position that kept running would show.
  // Resuming for 0.5 s then gives 0.25 + 0.5 = 0.75 s.
  world.RunFor(2.0);
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  source->UnPause();
  world.RunFor(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.75f, 1e-3f);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipAndStopEndsEverything) {
  source->clip = Beep(1.f);
  source->Play();
  source->PlayOneShot(Beep(1.f));
  world.RunFor(0.5);
  // A second Play sends the main clip back to 0 but leaves the one-shot alone, which is halfway
  // through its second. Stop, in contrast, ends both.
  source->Play();
  EXPECT_NEAR(source->time(), 0.f, 1e-6f);
  EXPECT_EQ(source->playingOneShots(), 1);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->mixerChannels().empty());
}

TEST_F(AudioSourceTest, ManyOverlappingOneShotsAllKeepTheirTiming) {
  // More voices than the mixer has channels: the surplus plays silently, still timed.
  for (int i = 0; i < 80; ++i) source->PlayOneShot(Beep(0.5f));
  EXPECT_EQ(source->playingOneShots(), 80);
  world.RunFor(0.5);
  EXPECT_EQ(source->playingOneShots(), 0);
  // If finished voices kept their channels, this one would find none free and report a negative
  // number.
  source->PlayOneShot(Beep(0.5f));
  ASSERT_EQ(source->mixerChannels().size(), 1u);
  EXPECT_GE(source->mixerChannels()[0], 0) << "channels were given back";
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheObjectStopsItsSounds) {
  source->clip = Beep(5.f);
  source->loop = true;
  source->Play();
  // The number is saved while the source still plays, since a stopped source no longer lists its
  // channels. The same goes for `again` below, where the source must not be used after its object
  // is destroyed.
  const int channel = source->mixerChannels().at(0);
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(AudioDevice::Get().Sounding(channel));
  object->SetActive(true);
  source->Play();
  const int again = source->mixerChannels().at(0);
  GameObject::Destroy(object);
  world.Step();
  EXPECT_FALSE(AudioDevice::Get().Sounding(again));
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlayWithAWarning) {
  source->clip = Beep(1.f);
  object->SetActive(false);
  log::LogCapture capture;
  source->Play();
  source->PlayOneShot(Beep(1.f));
  EXPECT_FALSE(source->isPlaying());
  // One warning for each refused call, both naming the object.
  EXPECT_EQ(capture.Count("Speaker"), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheObjectIsCreated) {
  auto* other = GameObject::Create("Jukebox");
  {
    // Awake waits for the end of this scope. Without it the source could awake inside
    // AddComponent, before the clip and playOnAwake are set.
    World::ConstructionScope scope(world);
    auto* s = other->AddComponent<AudioSource>();
    s->clip = Beep(1.f);
    s->playOnAwake = true;
  }
  EXPECT_TRUE(other->GetComponent<AudioSource>()->isPlaying());
}
