#pragma once
// Writes a clip as a 16-bit PCM WAV file, so a synthesised sound can be listened to or
// inspected with any audio tool.
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Returns false (and logs, naming the file) when the file cannot be written.
bool SaveWav(const AudioClip& clip, const std::string& path);

}  // namespace engine
