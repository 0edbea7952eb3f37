/*
 * Plays one main clip plus overlapping one-shots, timing them by the world's unscaled clock rather
 * than by the mixer. Play and PlayOneShot build a voice and pass it to StartVoice, which stamps
 * its start time and borrows a channel if the clip has a chunk. voices_ keeps the main voice, when
 * there is one, at the front and the one-shots behind it. Refresh drops finished voices and passes
 * volume changes on, while Stop, also used on disable and destruction, returns all channels.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

double AudioSource::Now() const {
  const World* world = World::CurrentOrNull();
  return world ? world->clock().unscaledTime : 0.0;
}

double AudioSource::Position(const Voice& v, double now) const {
  return paused_ ? v.pausedAt : now - v.start;
}

bool AudioSource::Finished(const Voice& v, double now) const {
  // A tiny tolerance keeps a clip of exactly k frames from lasting a frame longer because of
  // rounding in the accumulated clock.
  return !v.loop && Position(v, now) >= static_cast<double>(v.clip->length()) - 1e-9;
}

float AudioSource::EffectiveVolume(const Voice& v) const {
  // Each factor is clamped on its own: volume 2 with scale 0.5 gives 0.5, not 1.
  return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * std::clamp(v.volumeScale, 0.f, 1.f);
}

bool AudioSource::CanPlay(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  log::Warningf("Audio source on '{}' is disabled or inactive; {} ignored", name(), operation);
  return false;
}

void AudioSource::StartVoice(Voice v) {
  // A source can be played before Awake has run, so it registers itself here if needed.
  if (!system_) {
    system_ = &World::Current().System<AudioSystem>();
    system_->Register(this);
  }
  if (v.clip->frames() == 0) return;  // an empty clip has nothing to play
  v.start = Now();
  v.pausedAt = 0;
  AudioDevice& device = AudioDevice::Get();
  // Without a chunk or a free channel the voice is still stored and timed, only unheard.
  if (Mix_Chunk* chunk = v.clip->chunk()) {
    v.channel = device.AcquireChannel();
    // Set before Play, or the sound would begin at the volume the channel's last user left.
    device.SetVolume(v.channel, EffectiveVolume(v));
    device.Play(v.channel, chunk, v.loop ? -1 : 0);
    // Only a one-shot gets here while paused, as Play unpauses first. The mixer pauses only a
    // channel that is already playing, hence the order; pausedAt is 0, so UnPause starts it from
    // the beginning.
    if (paused_) device.Pause(v.channel);
  }
  if (v.oneShot)
    voices_.push_back(std::move(v));
  else
    voices_.insert(voices_.begin(), std::move(v));
}

void AudioSource::EndVoice(Voice& v) {
  AudioDevice::Get().ReleaseChannel(v.channel);
  // Forgetting the number keeps a second EndVoice from halting a channel that by then belongs to
  // another voice.
  v.channel = -1;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    log::Warningf("Audio source on '{}' has no clip to play", name());
    return;
  }
  // Play restarts the main clip instead of layering it; one-shots are left alone. Removing the old
  // voice before UnPause keeps it from being resumed.
  if (!voices_.empty() && !voices_.front().oneShot) {
    EndVoice(voices_.front());
    voices_.erase(voices_.begin());
  }
  // Play ends a pause: the one-shots carry on from where they were.
  UnPause();
  Voice v;
  v.clip = clip;
  v.loop = loop;
  StartVoice(std::move(v));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    log::Warningf("PlayOneShot on '{}' was called without a clip", name());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  Voice v;
  v.clip = oneShot;
  v.oneShot = true;
  v.volumeScale = volumeScale;
  StartVoice(std::move(v));
}

void AudioSource::Stop() {
  for (auto& v : voices_) EndVoice(v);
  voices_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  // A second pass would recompute pausedAt from the running clock and count the paused time as
  // played.
  if (paused_) return;
  const double now = Now();
  for (auto& v : voices_) {
    v.pausedAt = now - v.start;
    AudioDevice::Get().Pause(v.channel);
  }
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  const double now = Now();
  for (auto& v : voices_) {
    // Moves the start so that the position carries on: started at 10, paused at 12 and resumed at
    // 20, a voice gets start 18 and is again 2 seconds in.
    v.start = now - v.pausedAt;
    AudioDevice::Get().Resume(v.channel);
  }
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  // A paused source counts as not playing, though its voices are kept.
  if (paused_) return false;
  const double now = Now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return !Finished(v, now); });
}

int AudioSource::playingOneShots() const {
  if (paused_) return 0;
  const double now = Now();
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
    return v.oneShot && !Finished(v, now);
  }));
}

float AudioSource::time() const {
  if (voices_.empty() || voices_.front().oneShot) return 0.f;
  const Voice& v = voices_.front();
  const double length = v.clip->length();
  const double pos = Position(v, Now());
  // A looping clip of 1.5 s that started 4 s ago is at 1.0; one that does not loop stops at its
  // length.
  if (v.loop && length > 0) return static_cast<float>(std::fmod(pos, length));
  return static_cast<float>(std::min(pos, length));
}

std::vector<int> AudioSource::mixerChannels() const {
  std::vector<int> out;
  for (const auto& v : voices_) out.push_back(v.channel);
  return out;
}

void AudioSource::Refresh(double now) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (Finished(*it, now)) {
      EndVoice(*it);
      it = voices_.erase(it);
    } else {
      // Sent again for each live voice, so changes to mute or volume reach sounds already playing.
      AudioDevice::Get().SetVolume(it->channel, EffectiveVolume(*it));
      ++it;
    }
  }
}

AudioSource::~AudioSource() {
  // Normally OnDestroy has done this; a source torn down before it ever woke has not.
  if (system_) {
    Stop();
    system_->Unregister(this);
  }
}

void AudioSource::Awake() {
  system_ = &World::Current().System<AudioSystem>();
  system_->Register(this);
}

// Runs at every enable, not just the first; since OnDisable stops everything, the clip starts from
// its beginning.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
  if (system_) system_->Unregister(this);
  // Tells the destructor that the voices are stopped and the source is unregistered.
  system_ = nullptr;
}

}  // namespace engine
