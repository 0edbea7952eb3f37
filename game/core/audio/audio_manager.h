#pragma once
// The game's sound player: background music on one source, every effect as an overlapping
// one-shot on another, and the sound on/off preference ("SoundActive", 1 = on, absent = on).
// Callers reach it through AudioManager::current; the first live instance stays in charge.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/core/audio/int_prefs.h"

class AudioManager : public engine::Component {
 public:
  static inline engine::Handle<AudioManager> current;
  static constexpr const char* SOUNDACTIVE = "SoundActive";

  engine::Handle<engine::AudioSource> backGroundMusicAudioSource;
  engine::Handle<engine::AudioSource> soundsAudioSource;
  // The music source plays the clip set on it; this one fills in when the source has none.
  engine::AudioClipPtr backgroundAudioClip;
  engine::AudioClipPtr clickAudioClip;
  engine::AudioClipPtr yeahAudioClip;
  engine::AudioClipPtr cogerPieza;
  engine::AudioClipPtr dejarPieza;
  engine::AudioClipPtr executeAction;
  bool musicPlaying = false;

  // Where "SoundActive" lives. The app points this at the player's preference store.
  std::shared_ptr<IntPrefs> prefs = std::make_shared<MemoryIntPrefs>();

  void PlayClick() { PlaySound(clickAudioClip); }
  void PlayCelebration() { PlaySound(yeahAudioClip); }
  void PlayCogerPieza() { PlaySound(cogerPieza); }
  void PlayDejarPieza() { PlaySound(dejarPieza); }
  void PlayExecuteAction() { PlaySound(executeAction); }
  // Plays `clip` once on the effects source, over whatever is sounding.
  void PlaySound(const engine::AudioClipPtr& clip);
  // Starts the music, at most once for the life of this instance.
  void PlayMusic();
  // Applies the stored sound setting: on unmutes both sources and starts the music, anything
  // else mutes both (the music keeps running silently, so it resumes in place).
  void SwitchSound();

 protected:
  void Awake() override;
};
