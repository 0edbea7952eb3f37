/*
 * Builds the sound effects as buffers of samples, with nothing read from disk. Each maker mixes
 * one or more tones into an empty buffer at start times in seconds, filters it where needed, and
 * passes it to Finish, which sets the level and wraps the samples in a clip. Gains inside a maker
 * therefore only balance its parts against each other; the final loudness comes from Finish.
 */
#include "game/core/audio/game_clips.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace game_audio {
namespace {

using engine::synth::Envelope;
using engine::synth::NoteHz;
using engine::synth::Tone;
using engine::synth::Wave;

// Fades before normalising, so the loudness is set on the samples as they will play. Takes the
// buffer over, so callers move theirs in.
engine::AudioClipPtr Finish(std::string name, std::vector<float> samples) {
  engine::synth::FadeEdges(samples, 0.002f);
  engine::synth::NormalizeLoudness(samples, kEffectLoudness, kEffectMaxPeak);
  return engine::AudioClip::FromSamples(std::move(name), std::move(samples),
                                        engine::synth::kSampleRate);
}

Tone Note(Wave wave, float midi, float hold, Envelope env, float gain = 1.f) {
  Tone t;
  t.wave = wave;
  t.frequency = NoteHz(midi);
  t.hold = hold;
  t.envelope = env;
  t.gain = gain;
  return t;
}

// A bell-like note: a sine with a quiet triangle an octave up for sparkle.
void AddBell(std::vector<float>& out, float midi, float at, float hold, float release, float gain) {
  const Envelope env{0.008f, 0.12f, 0.45f, release};
  engine::synth::AddTone(out, Note(Wave::Sine, midi, hold, env, gain), at);
  engine::synth::AddTone(out, Note(Wave::Triangle, midi + 12, hold, env, gain * 0.15f), at);
}

}  // namespace

engine::AudioClipPtr MakeClick() {
  // The 0 is only a placeholder pitch: the frequency set next replaces it, gliding from 1250 to
  // 850 Hz.
  Tone body = Note(Wave::Sine, 0, 0.008f, {0.002f, 0.006f, 0.3f, 0.035f});
  body.frequency = 1250.f;
  body.endFrequency = 850.f;
  Tone tap = Note(Wave::Triangle, 0, 0.004f, {0.001f, 0.003f, 0.2f, 0.015f}, 0.25f);
  tap.frequency = 2600.f;
  std::vector<float> s;
  engine::synth::AddTone(s, body, 0.f);
  engine::synth::AddTone(s, tap, 0.f);
  return Finish("click", std::move(s));
}

engine::AudioClipPtr MakePickUp() {
  Tone pop = Note(Wave::Sine, 0, 0.045f, {0.003f, 0.03f, 0.6f, 0.06f});
  pop.frequency = 380.f;
  pop.endFrequency = 980.f;
  std::vector<float> s;
  engine::synth::AddTone(s, pop, 0.f);
  return Finish("pop", std::move(s));
}

engine::AudioClipPtr MakePutDown() {
  Tone plop = Note(Wave::Sine, 0, 0.06f, {0.004f, 0.05f, 0.5f, 0.09f});
  plop.frequency = 720.f;
  plop.endFrequency = 230.f;
  // A short puff of softened noise gives the drop its body.
  Tone puff = Note(Wave::Noise, 0, 0.01f, {0.002f, 0.01f, 0.3f, 0.03f}, 0.2f);
  puff.seed = 11;
  // Filtered in a buffer of its own, or the low-pass would dull the plop as well.
  std::vector<float> noise;
  engine::synth::AddTone(noise, puff, 0.f);
  engine::synth::LowPass(noise, 900.f);
  std::vector<float> s;
  engine::synth::AddTone(s, plop, 0.f);
  engine::synth::MixInto(s, noise, 0);
  return Finish("plop", std::move(s));
}

engine::AudioClipPtr MakeExecuteStep() {
  Tone tick = Note(Wave::Triangle, 0, 0.006f, {0.001f, 0.005f, 0.3f, 0.03f});
  tick.frequency = 1500.f;
  std::vector<float> s;
  engine::synth::AddTone(s, tick, 0.f);
  engine::synth::LowPass(s, 4000.f);
  return Finish("tick", std::move(s));
}

engine::AudioClipPtr MakeCelebration() {
  // C major, climbing to the top C and ringing there with its third and fifth.
  std::vector<float> s;
  // Three notes start at 0, 0.09 and 0.18 s, and the chord at 0.27 s, where a fourth note would
  // have come.
  const float step = 0.09f;
  int i = 0;
  for (float midi : {72.f, 76.f, 79.f})
    AddBell(s, midi, step * static_cast<float>(i++), 0.08f, 0.12f, 0.8f);
  const float top = step * 3.f;
  // Bells add up in the buffer, so the third and fifth enter at 0.35 to leave the top C at 0.8 in
  // front.
  for (float midi : {84.f, 79.f, 76.f})
    AddBell(s, midi, top, 0.35f, 0.45f, midi == 84.f ? 0.8f : 0.35f);
  return Finish("yeah", std::move(s));
}

engine::AudioClipPtr MakeSplash() {
  // A friendly four-note call that settles on a warm chord.
  std::vector<float> s;
  const float step = 0.2f;
  int i = 0;
  for (float midi : {67.f, 72.f, 76.f, 79.f})
    AddBell(s, midi, step * static_cast<float>(i++), 0.16f, 0.2f, 0.7f);
  const float chord = step * 4.f;
  for (float midi : {72.f, 76.f, 79.f, 84.f}) AddBell(s, midi, chord, 0.75f, 0.55f, 0.3f);
  engine::synth::AddTone(s, Note(Wave::Sine, 48, 0.75f, {0.02f, 0.2f, 0.6f, 0.55f}, 0.35f), chord);
  return Finish("splash", std::move(s));
}

engine::AudioClipPtr MakeDefeat() {
  Tone boing = Note(Wave::Sine, 0, 0.34f, {0.005f, 0.1f, 0.6f, 0.2f});
  boing.frequency = 330.f;
  boing.endFrequency = 160.f;
  boing.vibratoHz = 11.f;
  boing.vibratoDepth = 0.07f;
  // Copied after the pitch settings, so both waves glide and wobble together.
  Tone body = boing;
  body.wave = Wave::Triangle;
  body.gain = 0.2f;
  std::vector<float> s;
  engine::synth::AddTone(s, boing, 0.f);
  engine::synth::AddTone(s, body, 0.f);
  engine::synth::LowPass(s, 2500.f);
  return Finish("boing", std::move(s));
}

GameClips BuildGameClips() {
  // Positional: the order must match the fields of GameClips, which share one type, so a swapped
  // pair would still compile. The music is synthesised here, not taken from the cache as
  // LoadMusicLoop does.
  return {MakeClick(),       MakeCelebration(), MakePickUp(), MakePutDown(),
          MakeExecuteStep(), MakeSplash(),      MakeDefeat(), MakeMusicLoop()};
}

}  // namespace game_audio
