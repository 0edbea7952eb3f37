#pragma once
// A component that plays clips: one main clip (Play/Stop/Pause/UnPause, optionally looping)
// and any number of overlapping one-shots. mute and volume apply to every voice of the
// source; a muted source keeps playing silently, so timing never depends on mute.
//
// Playback state follows the world's real-time clock (sound is not slowed by the time scale
// and keeps going while the game is paused, as it does on a device), so isPlaying and time
// are exact frame by frame, in a window and headless alike; the mixer only renders.
// Disabling or destroying the source stops everything it plays.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  AudioClipPtr clip;
  bool loop = false;
  bool mute = false;
  float volume = 1.f;  // 0..1
  // Starts `clip` when the source becomes active (off by default: scenes start music
  // explicitly, after the sound preference is known).
  bool playOnAwake = false;

  // Restarts the main clip from its beginning (one-shots carry on).
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `oneShot` once over whatever is playing; volumeScale multiplies the volume.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);

  // The main clip or a one-shot is sounding (false while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // One-shots still sounding.
  int playingOneShots() const;
  // Position in the main clip, seconds (within the current lap for a loop).
  float time() const;

  // Mixer channels of the sounding voices (-1 for a voice that plays silently because the
  // device is silent or out of channels); for diagnostics and tests.
  std::vector<int> mixerChannels() const;

  // Called by the audio system once per frame: ends finished voices, applies mute/volume.
  void Refresh(double now);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Voice {
    AudioClipPtr clip;
    bool oneShot = false;
    bool loop = false;
    float volumeScale = 1.f;
    double start = 0;     // clock time at which position 0 was (moves on resume)
    double pausedAt = 0;  // position when paused
    int channel = -1;
  };
  double Now() const;
  double Position(const Voice& v, double now) const;
  bool Finished(const Voice& v, double now) const;
  void StartVoice(Voice v);
  void EndVoice(Voice& v);
  float EffectiveVolume(const Voice& v) const;
  bool CanPlay(const char* operation) const;

  AudioSystem* system_ = nullptr;
  std::vector<Voice> voices_;  // the main voice, if any, is first
  bool paused_ = false;
};

}  // namespace engine
