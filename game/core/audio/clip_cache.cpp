// Synthesised clips read from the disk cache when an earlier run made them with the same
// recipe, else made now and stored for the next run.
#include "game/core/audio/clip_cache.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/synth.h"
#include "engine/resources/disk_cache.h"
#include "game/core/audio/game_clips.h"

#ifndef PASITO_CLIP_RECIPE_HASH
#define PASITO_CLIP_RECIPE_HASH "unversioned"
#endif

namespace game_audio {

namespace {

engine::AudioClipPtr ReadOrMake(const std::string& name, engine::AudioClipPtr (*make)()) {
  // The recipe's source hash, the compiler and the format: anything that could change a
  // sample makes a different key.
  const std::string key = name + "|recipe " + PASITO_CLIP_RECIPE_HASH + "|" + __VERSION__ +
                          "|mono float " + std::to_string(engine::synth::kSampleRate) + " Hz";
  const std::string slot = "clip:" + name;
  if (auto cached = engine::DiskCache::Load(slot, key);
      cached && !cached->empty() && cached->size() % sizeof(float) == 0) {
    std::vector<float> samples(cached->size() / sizeof(float));
    std::memcpy(samples.data(), cached->data(), cached->size());
    if (auto clip =
            engine::AudioClip::FromSamples(name, std::move(samples), engine::synth::kSampleRate))
      return clip;
  }
  engine::AudioClipPtr made = make();
  if (made && made->channels() == 1 && made->frequency() == engine::synth::kSampleRate) {
    const auto& samples = made->samples();
    engine::DiskCache::Store(slot, key,
                             std::span(reinterpret_cast<const std::uint8_t*>(samples.data()),
                                       samples.size() * sizeof(float)));
  }
  return made;
}

}  // namespace

engine::AudioClipPtr CachedClip(const std::string& name, engine::AudioClipPtr (*make)()) {
  if (!engine::AudioDevice::Silenced()) return ReadOrMake(name, make);
  // A process that plays no sound (a headless command) builds a world per level it plays,
  // and each asks for the same clips: they are read once and shared, as clips are immutable
  // and, without a device, never get a mixer copy.
  static std::mutex mutex;
  static std::map<std::pair<std::string, engine::AudioClipPtr (*)()>, engine::AudioClipPtr> read;
  const std::lock_guard lock(mutex);
  engine::AudioClipPtr& clip = read[{name, make}];
  if (!clip) clip = ReadOrMake(name, make);
  return clip;
}

engine::AudioClipPtr LoadMusicLoop() {
  return CachedClip("music", MakeMusicLoop);
}

}  // namespace game_audio
