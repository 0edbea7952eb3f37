/*
 * Opens the sound output once and lends out its mixer channels. The constructor, run by the first
 * Get(), either stays closed, opens a real driver or falls back to the dummy one; the rest of the
 * class then works from open_ and turns into no-ops when it is false. free_ records which channels
 * are lent, and a voice takes one with AcquireChannel, uses it by number and gives it back with
 * ReleaseChannel. StaySilent has to come before the first Get(), since opening is decided there.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
// A request only: the rate actually obtained is read back in TryOpen.
constexpr int kPreferredRate = 44100;
constexpr int kInitialChannels = 16;
// Enough for every one-shot a busy scene can overlap; beyond this a voice plays silently.
constexpr int kMaxChannels = 64;
std::atomic<bool> staySilent{false};
}  // namespace

void AudioDevice::StaySilent() {
  staySilent = true;
}

bool AudioDevice::Silenced() {
  return staySilent;
}

AudioDevice& AudioDevice::Get() {
  static AudioDevice device;
  return device;
}

namespace {
// Whether anything could play sound: a sound server's socket or an ALSA card. Without one,
// trying the real drivers only fills the log with the sound library's own complaints.
bool SoundOutputPossible() {
  // A driver or server named in the environment is taken at its word; a variable that is set but
  // empty counts as unset.
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return true;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path dir(runtime);
    // With an error code, a folder that cannot be examined counts as having no socket instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
        std::filesystem::exists(dir / "pipewire-0", ec))
      return true;
  }
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  // Only the first line matters; a missing or empty list also means no card.
  return cards && std::getline(cards, line) && line.find("no soundcards") == std::string::npos;
}
}  // namespace

AudioDevice::AudioDevice() {
  if (staySilent) return;
  if (!SoundOutputPossible()) {
    log::Warning("No sound card or sound server found; the game plays silently");
    // The driver is chosen when the audio subsystem starts, so the hint must precede TryOpen.
    // Override priority lets it win over the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    TryOpen(/*quiet=*/true);
    return;
  }
  if (TryOpen()) return;
  log::Warningf("Audio output unavailable ({}); sound stays silent", SDL_GetError());
  // A machine without a sound card can still decode and time sounds through the dummy
  // driver; only when even that fails do clips fall back to what SDL alone can read.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  TryOpen();
}

bool AudioDevice::TryOpen(bool quiet) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
  if (Mix_OpenAudio(kPreferredRate, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
    // Undoes the init above, so a second TryOpen starts the subsystem afresh and picks up the new
    // driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&rate_, &format_, &channels_);
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  // The mixer's answer, not the request, sets the size of free_, which keeps one byte for each
  // channel that exists.
  allocated_ = Mix_AllocateChannels(kInitialChannels);
  free_.assign(static_cast<std::size_t>(allocated_), 1);
  open_ = true;
  if (!quiet) log::Infof("Audio open: driver {}, {} Hz, {} channels", driver_, rate_, channels_);
  return true;
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Lends the lowest free channel and doubles the pool when none is left: 16, 32, then 64. With all
// 16 taken, the next call grows to 32 and returns channel 16.
int AudioDevice::AcquireChannel() {
  if (!open_) return -1;
  auto it = std::find(free_.begin(), free_.end(), 1);
  if (it == free_.end()) {
    if (allocated_ >= kMaxChannels) return -1;
    const int grown = std::min(allocated_ * 2, kMaxChannels);
    allocated_ = Mix_AllocateChannels(grown);
    free_.resize(static_cast<std::size_t>(allocated_), 1);
    it = std::find(free_.begin(), free_.end(), 1);
    if (it == free_.end()) return -1;
  }
  *it = 0;
  return static_cast<int>(it - free_.begin());
}

void AudioDevice::ReleaseChannel(int channel) {
  // Accepts -1, so a voice that never got a channel can be released like any other.
  if (!open_ || channel < 0 || channel >= allocated_) return;
  Mix_HaltChannel(channel);
  free_[static_cast<std::size_t>(channel)] = 1;
}

void AudioDevice::Play(int channel, Mix_Chunk* chunk, int loops) {
  // To the mixer, channel -1 means "pick one yourself", which would bypass free_.
  if (!open_ || channel < 0 || !chunk) return;
  if (Mix_PlayChannel(channel, chunk, loops) < 0)
    log::Warningf("Audio channel {} could not play: {}", channel, Mix_GetError());
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (!open_ || channel < 0) return;
  const float v = std::clamp(volume, 0.f, 1.f);
  // The mixer counts in whole steps up to 128: 0.3 becomes 38, and Volume() then reads back about
  // 0.297.
  Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

float AudioDevice::Volume(int channel) const {
  if (!open_ || channel < 0) return 0.f;
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

bool AudioDevice::Sounding(int channel) const {
  return open_ && channel >= 0 && Mix_Playing(channel) != 0;
}

void AudioDevice::Pause(int channel) {
  // Here -1 would pause every channel, so a voice without one must be stopped at this check.
  if (open_ && channel >= 0) Mix_Pause(channel);
}

void AudioDevice::Resume(int channel) {
  if (open_ && channel >= 0) Mix_Resume(channel);
}

}  // namespace engine
