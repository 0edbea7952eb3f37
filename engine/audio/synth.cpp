/*
 * Builds sound samples from formulas, then shapes and measures the finished buffers. Render walks
 * a tone frame by frame, multiplying an oscillator by an envelope while it advances a phase, and
 * AddTone mixes the result into a longer buffer through MixInto. The normalising functions scale a
 * buffer by what Peak and Loudness measure in it. Nothing is kept between calls; the noise state
 * is a local of Render.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

// Phase counts cycles, so only its fraction matters. The triangle starts at -1, crosses 0 at p =
// 0.25 and reaches 1 at p = 0.5. Noise ignores the phase and advances the caller's state instead.
float Oscillator(Wave wave, double phase, std::uint32_t& noise) {
  const double p = phase - std::floor(phase);  // 0..1
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
    case Wave::Square:
      return p < 0.5 ? 1.f : -1.f;
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Noise:
      noise ^= noise << 13;  // xorshift32
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<float>(noise) / 2147483648.f - 1.f;
  }
  return 0.f;
}

}  // namespace

float EnvelopeAt(const Envelope& env, float t, float hold) {
  auto held = [&](float at) {
    if (at < 0) return 0.f;
    if (at < env.attack) return at / env.attack;
    const float d = at - env.attack;
    if (d < env.decay) return 1.f - (1.f - env.sustain) * (d / env.decay);
    return env.sustain;
  };
  if (t < hold) return held(t);
  // Fading from the level reached at release avoids a jump when a note ends during its attack:
  // with attack 0.005 and hold 0.0025 the fade starts from 0.5, not from the sustain level.
  const float from = held(hold);
  const float r = t - hold;
  if (env.release <= 0 || r >= env.release) return 0.f;
  return from * (1.f - r / env.release);
}

float ToneLength(const Tone& tone) {
  return tone.hold + std::max(tone.envelope.release, 0.f);
}

std::vector<float> Render(const Tone& tone, int sampleRate) {
  const float length = ToneLength(tone);
  const auto frames = static_cast<std::size_t>(std::lround(length * sampleRate));
  std::vector<float> out(frames);
  const double f0 = tone.frequency;
  const double f1 = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  // Xorshift never leaves state 0, so a zero seed becomes 1.
  std::uint32_t noise = tone.seed ? tone.seed : 1;
  double phase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    out[i] =
        tone.gain * EnvelopeAt(tone.envelope, t, tone.hold) * Oscillator(tone.wave, phase, noise);
    // Exponential glide: equal musical steps per second sound like one smooth slide.
    const double u = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0;
    // Halfway from 440 to 880 Hz, u is 0.5 and f is about 622 Hz.
    double f = f0 * std::pow(f1 / f0, u);
    if (tone.vibratoDepth != 0.f)
      f *= 1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
    // Accumulating the phase keeps the wave continuous while glide and vibrato change f; computing
    // it as f * t would make it jump.
    phase += f / sampleRate;
  }
  return out;
}

float NoteHz(float midiNote) {
  return 440.f * std::pow(2.f, (midiNote - 69.f) / 12.f);
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t offset, float gain,
             bool wrap) {
  // With 4 frames in dst and offset 3, three source frames land on 3, 0 and 1. An empty dst would
  // make the modulo divide by zero, so it grows instead.
  if (wrap && !dst.empty()) {
    for (std::size_t i = 0; i < src.size(); ++i) dst[(offset + i) % dst.size()] += gain * src[i];
    return;
  }
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

void AddTone(std::vector<float>& dst, const Tone& tone, float atSeconds, bool wrap,
             int sampleRate) {
  const auto offset = static_cast<std::size_t>(std::lround(std::max(atSeconds, 0.f) * sampleRate));
  MixInto(dst, Render(tone, sampleRate), offset, 1.f, wrap);
}

void LowPass(std::vector<float>& samples, float cutoffHz, int sampleRate, bool wrap) {
  const float dt = 1.f / static_cast<float>(sampleRate);
  const float rc = 1.f / (2.f * std::numbers::pi_v<float> * cutoffHz);
  const float a = dt / (rc + dt);
  float y = 0;
  if (wrap)  // one silent lap to find the state the loop really starts in
    for (float s : samples) y += a * (s - y);
  for (float& s : samples) {
    y += a * (s - y);
    s = y;
  }
}

void FadeEdges(std::vector<float>& samples, float seconds, int sampleRate) {
  // Capping at half the buffer keeps the two fades from overlapping.
  const auto n = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * sampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

float Peak(const std::vector<float>& samples) {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

float Rms(const std::vector<float>& samples) {
  if (samples.empty()) return 0.f;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Loudness(const std::vector<float>& samples, float window, int sampleRate) {
  const auto w = std::max<std::size_t>(1, static_cast<std::size_t>(window * sampleRate));
  if (samples.size() <= w) return Rms(samples);
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    // The sum slides along: each new square enters and the one leaving the window is subtracted,
    // so the cost does not depend on the window's length.
    if (i >= w) sum -= static_cast<double>(samples[i - w]) * samples[i - w];
    if (i + 1 >= w) best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(w)));
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  const float p = Peak(samples);
  if (p <= 0) return;
  for (float& s : samples) s *= peak / p;
}

void NormalizeLoudness(std::vector<float>& samples, float loudness, float maxPeak, int sampleRate) {
  const float l = Loudness(samples, 0.05f, sampleRate);
  if (l <= 0) return;
  float gain = loudness / l;
  const float p = Peak(samples);
  // With loudness 0.1, target 0.3 and peak 0.5, the gain of 3 would give a peak of 1.5; a maxPeak
  // of 0.9 cuts it to 1.8, leaving the loudness at 0.18.
  if (p * gain > maxPeak) gain = maxPeak / p;
  for (float& s : samples) s *= gain;
}

}  // namespace engine::synth
