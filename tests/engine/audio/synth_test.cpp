/*
 * Measures rendered sample buffers directly, with no audio device involved. Pitch is taken by
 * counting zero crossings, level through Rms, Loudness and Peak, and mixing by comparing tiny
 * buffers value by value.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::synth;

namespace {

// Upward zero crossings per second over [from, to) seconds: the pitch of a plain wave.
float CrossingsHz(const std::vector<float>& s, float from, float to) {
  const auto a = static_cast<std::size_t>(from * kSampleRate);
  const auto b = std::min(s.size(), static_cast<std::size_t>(to * kSampleRate));
  // Counting starts at a + 1 because each step looks one sample back. A plain wave crosses upwards
  // once a period: 440 Hz over 0.4 s gives about 176 crossings, and one more or less shifts the
  // result by 2.5 Hz.
  int n = 0;
  for (std::size_t i = a + 1; i < b; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  return static_cast<float>(n) / (to - from);
}

}  // namespace

TEST(SynthEnvelope, RisesDecaysSustainsAndReleasesFromWhereItIs) {
  // In order: attack time, decay time, sustain level, release time. At t = 0.15 the decay from 1
  // to 0.5 is half done, giving 0.75; at 1.1, with the hold ending at 1, the release from 0.5 is
  // half done, giving 0.25.
  const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float t, hold, level;
  } cases[] = {{0.f, 1.f, 0.f},      {0.05f, 1.f, 0.5f}, {0.1f, 1.f, 1.f}, {0.15f, 1.f, 0.75f},
               {0.5f, 1.f, 0.5f},    {1.1f, 1.f, 0.25f}, {1.2f, 1.f, 0.f}, {1.5f, 1.f, 0.f},
               {0.15f, 0.05f, 0.25f}};  // released during the attack: from 0.5 halfway down
  for (const auto& c : cases)
    EXPECT_NEAR(EnvelopeAt(env, c.t, c.hold), c.level, 1e-4f) << "t=" << c.t << " hold=" << c.hold;
}

TEST(SynthTone, LastsHoldPlusReleaseAtThePitchAsked) {
  Tone tone;
  tone.frequency = 440;
  tone.hold = 0.4f;
  tone.envelope = {0.001f, 0.01f, 1.f, 0.1f};
  const auto s = Render(tone);
  // 0.4 s of hold plus 0.1 s of release.
  EXPECT_EQ(s.size(), static_cast<std::size_t>(0.5f * kSampleRate));
  EXPECT_NEAR(CrossingsHz(s, 0.f, 0.4f), 440.f, 5.f);
  for (Wave w : {Wave::Square, Wave::Triangle}) {
    tone.wave = w;
    EXPECT_NEAR(CrossingsHz(Render(tone), 0.f, 0.4f), 440.f, 5.f);
  }
}

TEST(SynthTone, SweepGlidesFromTheStartToTheEndFrequency) {
  Tone tone;
  tone.frequency = 200;
  tone.endFrequency = 800;
  tone.hold = 1.f;
  tone.envelope = {0.001f, 0.01f, 1.f, 0.f};
  const auto s = Render(tone);
  // The centres fit a glide by equal ratios: 200 * 4^0.05 is about 214 and 800 / 4^0.05 about 746.
  // In a window of 0.1 s one crossing counts for 10 Hz, hence the wide tolerances.
  EXPECT_NEAR(CrossingsHz(s, 0.f, 0.1f), 215.f, 20.f);
  EXPECT_NEAR(CrossingsHz(s, 0.9f, 1.f), 750.f, 60.f);
}

TEST(SynthTone, NoiseIsRepeatableForOneSeedAndDiffersBetweenSeeds) {
  Tone noise;
  noise.wave = Wave::Noise;
  noise.seed = 7;
  const auto a = Render(noise), b = Render(noise);
  noise.seed = 8;
  EXPECT_EQ(a, b);
  EXPECT_NE(a, Render(noise));
  EXPECT_GT(Rms(a), 0.1f);
}

TEST(SynthMix, OverflowGrowsTheBufferOrWrapsToTheStart) {
  std::vector<float> grow(4, 0.f), wrap(4, 0.f);
  // Three samples placed at index 3 of a buffer of 4 reach index 5. Growing makes the buffer 6
  // long; wrapping puts the last two at 0 and 1.
  MixInto(grow, {1, 1, 1}, 3, 0.5f);
  MixInto(wrap, {1, 1, 1}, 3, 0.5f, true);
  EXPECT_EQ(grow, (std::vector<float>{0, 0, 0, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(wrap, (std::vector<float>{0.5f, 0.5f, 0, 0.5f}));
}

TEST(SynthLevels, LoudnessNormalisationNeverPushesThePeakPastItsCap) {
  Tone tone;
  tone.hold = 0.3f;
  auto s = Render(tone);
  NormalizeLoudness(s, 0.2f, 0.9f);
  EXPECT_NEAR(Loudness(s), 0.2f, 1e-3f);
  NormalizeLoudness(s, 0.9f, 0.9f);  // a sine cannot reach RMS 0.9 under a 0.9 peak
  EXPECT_NEAR(Peak(s), 0.9f, 1e-4f);
  std::vector<float> silence(100, 0.f);
  // Silence has no level to scale from, so it has to stay at zero.
  NormalizeLoudness(silence, 0.5f, 0.9f);
  EXPECT_EQ(Peak(silence), 0.f);
}
