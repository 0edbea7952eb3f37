// The background music: eight bars of a slow I-vi-IV-V in C major, a soft pad, a round bass
// and a simple bell melody. Every note is written with wrap-around, so the tails of the last
// bar ring on into the first and the loop has no seam.
#include <vector>

#include "engine/audio/synth.h"
#include "game/core/audio/game_clips.h"

namespace game_audio {
namespace {

using engine::synth::Envelope;
using engine::synth::NoteHz;
using engine::synth::Tone;
using engine::synth::Wave;

constexpr float kBeat = 0.6f;  // 100 beats per minute
constexpr int kBars = 8;
constexpr float kBar = 4 * kBeat;

struct Chord {
  float bass;
  float notes[3];
};
constexpr Chord kChords[4] = {
    {48, {60, 64, 67}},  // C
    {45, {57, 60, 64}},  // Am
    {41, {57, 60, 65}},  // F
    {43, {55, 59, 62}},  // G
};

struct MelodyNote {
  float midi, beat, beats;  // beat counted from the start of the loop
};
// Pentatonic-leaning, stepwise, with room to breathe.
constexpr MelodyNote kMelody[] = {
    {76, 0, 1},  {79, 1, 1},  {81, 2, 1},  {79, 3, 1},  {76, 4, 2},  {72, 6, 1},  {74, 7, 1},
    {72, 8, 1},  {74, 9, 1},  {77, 10, 1}, {81, 11, 1}, {79, 12, 3}, {76, 16, 1}, {79, 17, 1},
    {84, 18, 1}, {79, 19, 1}, {81, 20, 1}, {79, 21, 1}, {76, 22, 2}, {77, 24, 1}, {76, 25, 1},
    {74, 26, 1}, {72, 27, 1}, {74, 28, 2}, {71, 30, 1}, {74, 31, 1},
};

void Add(std::vector<float>& out, Wave wave, float midi, float at, float hold, Envelope env,
         float gain) {
  Tone t;
  t.wave = wave;
  t.frequency = NoteHz(midi);
  t.hold = hold;
  t.envelope = env;
  t.gain = gain;
  engine::synth::AddTone(out, t, at, /*wrap=*/true);
}

}  // namespace

engine::AudioClipPtr MakeMusicLoop() {
  const auto frames =
      static_cast<std::size_t>(kBars * kBar * static_cast<float>(engine::synth::kSampleRate));
  std::vector<float> pad(frames, 0.f), rest(frames, 0.f);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar % 4];
    const float start = static_cast<float>(bar) * kBar;
    for (float n : chord.notes)
      Add(pad, Wave::Triangle, n, start, kBar - 0.3f, {0.35f, 0.6f, 0.7f, 0.6f}, 0.12f);
    for (int half = 0; half < 2; ++half)
      Add(rest, Wave::Sine, chord.bass, start + static_cast<float>(half) * 2 * kBeat,
          2 * kBeat - 0.25f, {0.01f, 0.3f, 0.6f, 0.3f}, 0.35f);
  }
  // The pad's triangle edges are rounded off so it sits behind the melody.
  engine::synth::LowPass(pad, 1200.f, engine::synth::kSampleRate, /*wrap=*/true);
  for (const auto& m : kMelody) {
    const float at = m.beat * kBeat;
    const float hold = m.beats * kBeat * 0.8f;
    Add(rest, Wave::Sine, m.midi, at, hold, {0.01f, 0.15f, 0.5f, 0.35f}, 0.28f);
    Add(rest, Wave::Triangle, m.midi + 12, at, hold, {0.01f, 0.1f, 0.3f, 0.25f}, 0.03f);
  }
  engine::synth::MixInto(rest, pad, 0);
  engine::synth::NormalizeLoudness(rest, kMusicLoudness, kMusicMaxPeak);
  return engine::AudioClip::FromSamples("music", std::move(rest), engine::synth::kSampleRate);
}

}  // namespace game_audio
