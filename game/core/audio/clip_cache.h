#pragma once
// The game's synthesised clips kept in the disk cache (engine/resources/disk_cache.h): a run
// reads back what an earlier run of the same build made, under a key that holds a hash of the
// code that synthesises them, so changed code never plays a stale sound.
#include <string>

#include "engine/audio/audio_clip.h"

namespace game_audio {

// The clip `name` as `make` synthesises it (44.1 kHz mono), from the cache when it is there.
engine::AudioClipPtr CachedClip(const std::string& name, engine::AudioClipPtr (*make)());

}  // namespace game_audio
