/*
 * Turns sound files and raw samples into clips, and clips into chunks the mixer can play. Load
 * decodes by one of two routes, depending on whether the output is open, and both end in
 * FromSamples, which checks the layout before a clip exists. Playback goes the other way: chunk()
 * converts the floats to the device's format on first request and keeps the result. Both
 * directions ask AudioDevice::Get(), so a first load or play may open the output.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Converts between PCM layouts with SDL's own converter (rate, format and channels at once).
bool Convert(const void* in, std::size_t inBytes, SDL_AudioFormat inFmt, int inCh, int inRate,
             SDL_AudioFormat outFmt, int outCh, int outRate, std::vector<unsigned char>& out) {
  SDL_AudioStream* stream = SDL_NewAudioStream(inFmt, static_cast<Uint8>(inCh), inRate, outFmt,
                                               static_cast<Uint8>(outCh), outRate);
  if (!stream) return false;
  bool ok = inBytes == 0 || SDL_AudioStreamPut(stream, in, static_cast<int>(inBytes)) == 0;
  // The flush pushes out samples the converter holds back while waiting for more input; without it
  // the end of the sound could be missing.
  ok = ok && SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got =
        out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    ok = got >= 0;
    if (ok) out.resize(static_cast<std::size_t>(got));
  }
  SDL_FreeAudioStream(stream);
  return ok;
}

std::vector<float> ToFloats(const std::vector<unsigned char>& bytes) {
  // Whole floats only: 10 bytes give 2 floats, and the last 2 bytes are dropped.
  std::vector<float> f(bytes.size() / sizeof(float));
  if (!f.empty()) SDL_memcpy(f.data(), bytes.data(), f.size() * sizeof(float));
  return f;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int rate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), rate_(rate), channels_(channels) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);  // the bytes are ours; this frees the header only
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                    int channels) {
  // frames() and length() divide by these values, so neither may be zero in a finished clip.
  if (sampleRate <= 0 || channels <= 0 || channels > 8) {
    log::Errorf("Audio clip '{}': sample rate {} and channel count {} are not usable", name,
                sampleRate, channels);
    return nullptr;
  }
  // For example, 5 samples in 2 channels leave a remainder of 1 and are refused.
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    log::Errorf("Audio clip '{}': {} samples do not fill whole frames of {} channels", name,
                samples.size(), channels);
    return nullptr;
  }
  return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), sampleRate, channels));
}

AudioClipPtr AudioClip::Load(const std::string& path) {
  AudioDevice& device = AudioDevice::Get();
  std::vector<unsigned char> bytes;
  int rate = 0, channels = 0;
  if (device.open()) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 makes the mixer close rw, even when decoding fails.
    Mix_Chunk* decoded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!decoded) {
      log::Errorf("Sound file '{}' could not be read: {}", path, Mix_GetError());
      return nullptr;
    }
    // The mixer has already brought the sound to the output's rate and channel count, so only the
    // sample format is left to convert.
    rate = device.sampleRate();
    channels = device.channels();
    const bool ok = Convert(decoded->abuf, decoded->alen, device.format(), channels, rate,
                            AUDIO_F32SYS, channels, rate, bytes);
    Mix_FreeChunk(decoded);
    if (!ok) {
      log::Errorf("Sound file '{}' could not be converted: {}", path, SDL_GetError());
      return nullptr;
    }
  } else {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
      log::Errorf("Sound file '{}' could not be read: {}", path, SDL_GetError());
      return nullptr;
    }
    // SDL's own loader keeps the file's rate and channel count, so they come from the file here.
    rate = spec.freq;
    channels = spec.channels;
    const bool ok =
        Convert(buffer, length, spec.format, channels, rate, AUDIO_F32SYS, channels, rate, bytes);
    SDL_FreeWAV(buffer);
    if (!ok) {
      log::Errorf("Sound file '{}' could not be converted: {}", path, SDL_GetError());
      return nullptr;
    }
  }
  return FromSamples(path, ToFloats(bytes), rate, channels);
}

Mix_Chunk* AudioClip::chunk() const {
  if (chunk_built_) return chunk_;
  // Set before anything can fail, so each clip is tried once: a failed conversion is logged once
  // and later calls return nullptr at once.
  chunk_built_ = true;
  AudioDevice& device = AudioDevice::Get();
  if (!device.open() || samples_.empty()) return nullptr;
  // One second of mono floats at 22050 Hz is 88200 bytes; for a 16-bit stereo output at 44100 Hz
  // it becomes about 176400.
  if (!Convert(samples_.data(), samples_.size() * sizeof(float), AUDIO_F32SYS, channels_, rate_,
               device.format(), device.channels(), device.sampleRate(), device_bytes_) ||
      device_bytes_.empty()) {
    log::Errorf("Audio clip '{}' could not be prepared for the output: {}", name_, SDL_GetError());
    return nullptr;
  }
  // The chunk points into device_bytes_ without copying, so that vector must not change while
  // chunk_ exists.
  chunk_ = Mix_QuickLoad_RAW(device_bytes_.data(), static_cast<Uint32>(device_bytes_.size()));
  return chunk_;
}

}  // namespace engine
