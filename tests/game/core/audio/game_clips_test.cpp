/*
 * Measures the generated game sounds instead of listening to them: length, loudness, peak, the
 * samples at both ends and the loop point of the music. All clips are built once for the whole
 * suite and shared by the tests, which only read them. Effects pairs each effect with its allowed
 * length, so a new effect added there is covered by every test that loops over it.
 */
#include "game/core/audio/game_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"

using namespace game_audio;
using engine::synth::Loudness;
using engine::synth::Peak;

namespace {

class GameClipsTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the clips are not built again for each test.
  static void SetUpTestSuite() { clips = new GameClips(BuildGameClips()); }
  static void TearDownTestSuite() {
    delete clips;
    clips = nullptr;
  }
  static GameClips* clips;

  struct Effect {
    const char* name;
    engine::AudioClipPtr clip;
    float minLength, maxLength;
  };
  // Builds the list on each call, because the clips do not exist until SetUpTestSuite has run.
  static std::vector<Effect> Effects() {
    return {{"click", clips->click, 0.02f, 0.12f},
            {"celebration", clips->celebration, 0.6f, 1.6f},
            {"pick up", clips->pickUp, 0.05f, 0.25f},
            {"put down", clips->putDown, 0.08f, 0.3f},
            {"execute step", clips->executeStep, 0.02f, 0.1f},
            {"splash", clips->splash, 1.5f, 2.5f},
            {"defeat", clips->defeat, 0.3f, 0.9f}};
  }
};
GameClips* GameClipsTest::clips = nullptr;

}  // namespace

TEST_F(GameClipsTest, EveryEffectLastsAsLongAsItsKindShould) {
  for (const auto& e : Effects()) {
    ASSERT_TRUE(e.clip) << e.name;
    EXPECT_GE(e.clip->length(), e.minLength) << e.name;
    EXPECT_LE(e.clip->length(), e.maxLength) << e.name;
  }
  ASSERT_TRUE(clips->music);
  EXPECT_GE(clips->music->length(), 8.f);
  EXPECT_LE(clips->music->length(), 40.f);
}

TEST_F(GameClipsTest, NoEffectIsMuchLouderThanTheMusicAndNothingClips) {
  const float music = Loudness(clips->music->samples());
  // The limits for the effects are relative to the music, so the music itself must first be
  // clearly audible.
  EXPECT_GT(music, 0.05f);
  EXPECT_LT(Peak(clips->music->samples()), 0.9f);
  for (const auto& e : Effects()) {
    const float loud = Loudness(e.clip->samples());
    // A factor of 1.26 is about 2 dB and 0.5 about 6 dB down: with music at 0.10, an effect may
    // lie between 0.05 and 0.126.
    EXPECT_LE(loud, music * 1.26f) << e.name << " is more than 2 dB over the music";
    EXPECT_GE(loud, music * 0.5f) << e.name << " would be lost under the music";
    EXPECT_LT(Peak(e.clip->samples()), 0.9f) << e.name;
  }
}

TEST_F(GameClipsTest, EffectsStartAndEndAtRest) {
  // A sound that starts or stops mid-wave clicks.
  for (const auto& e : Effects()) {
    const auto& s = e.clip->samples();
    EXPECT_LT(std::fabs(s.front()), 1e-3f) << e.name;
    EXPECT_LT(std::fabs(s.back()), 1e-3f) << e.name;
  }
}

TEST_F(GameClipsTest, TheMusicLoopsWithoutASeam) {
  const auto& s = clips->music->samples();
  float steepest = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    steepest = std::max(steepest, std::fabs(s[i] - s[i - 1]));
  // When the loop wraps, the last sample is followed by the first. That jump may be no larger than
  // the steepest step found inside the music, so it does not stand out as a click.
  EXPECT_LE(std::fabs(s.front() - s.back()), steepest) << "the jump from the end to the start";
  // Nor does it fade out or in at its ends: a quiet stretch there is a gap at every lap.
  const auto window =
      static_cast<std::size_t>(0.05f * static_cast<float>(clips->music->frequency()));
  // Takes the first and the last 0.05 s. Each must reach at least 0.3 of the average level of the
  // whole piece.
  const std::vector<float> head(s.begin(), s.begin() + window), tail(s.end() - window, s.end());
  const float level = engine::synth::Rms(s);
  EXPECT_GT(engine::synth::Rms(head), 0.3f * level);
  EXPECT_GT(engine::synth::Rms(tail), 0.3f * level);
}
