#pragma once
// A tiny synthesiser for building clips at load: oscillators, ADSR envelopes, pitch sweeps,
// mixing, filtering and level measurement. Everything is mono float PCM (-1..1) and
// deterministic (noise comes from a seeded generator), so a clip is the same on every run.
#include <cstdint>
#include <vector>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Noise };

// Attack, decay and release in seconds; sustain is a level 0..1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;
};
// Envelope level at `t` seconds for a note held `hold` seconds (the release starts there,
// from whatever level the note had reached).
float EnvelopeAt(const Envelope& env, float t, float hold);

struct Tone {
  Wave wave = Wave::Sine;
  float frequency = 440.f;   // Hz at the start
  float endFrequency = 0.f;  // Hz at the end of the note; 0 keeps the pitch
  float hold = 0.1f;         // seconds before the release
  Envelope envelope;
  float gain = 1.f;
  // Pitch wobble: rate in Hz and depth as a fraction of the frequency (0.05 = ±5 %).
  float vibratoHz = 0.f;
  float vibratoDepth = 0.f;
  std::uint32_t seed = 1;  // noise only
};
// Seconds a tone lasts, release included.
float ToneLength(const Tone& tone);
std::vector<float> Render(const Tone& tone, int sampleRate = kSampleRate);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midiNote);

// Adds `src` × gain into `dst` from frame `offset`. Past the end, `dst` grows, or with
// wrap the overflow lands at the start (for loops whose tails must ring into lap two).
void MixInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t offset,
             float gain = 1.f, bool wrap = false);
// Renders `tone` into `dst` at `atSeconds`.
void AddTone(std::vector<float>& dst, const Tone& tone, float atSeconds, bool wrap = false,
             int sampleRate = kSampleRate);

// One-pole low-pass: softens square and noise edges. With wrap the filter starts from the
// state the end of the buffer leaves, so a loop stays seamless.
void LowPass(std::vector<float>& samples, float cutoffHz, int sampleRate = kSampleRate,
             bool wrap = false);
// Short linear fades against clicks at the very start and end of an effect.
void FadeEdges(std::vector<float>& samples, float seconds, int sampleRate = kSampleRate);

float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);
// The RMS of the loudest `window`-second stretch: how loud a sound feels, fair to both
// short effects and long music.
float Loudness(const std::vector<float>& samples, float window = 0.05f,
               int sampleRate = kSampleRate);
// Scales so the peak is `peak` (silence stays silence).
void NormalizePeak(std::vector<float>& samples, float peak);
// Scales so Loudness() is `loudness`, then lowers it if that would push the peak past
// `maxPeak`.
void NormalizeLoudness(std::vector<float>& samples, float loudness, float maxPeak,
                       int sampleRate = kSampleRate);

}  // namespace engine::synth
