#include "game/core/audio/audio_manager.h"

#include "engine/core/log.h"

void AudioManager::Awake() {
  if (!current) current = this;
  // Scenes bind these to buttons and events by name.
  Expose("SwitchSound", [this] { SwitchSound(); });
  Expose("PlayClick", [this] { PlayClick(); });
  Expose("PlayMusic", [this] { PlayMusic(); });
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip) {
  if (!soundsAudioSource) {
    engine::log::Warningf("AudioManager on '{}' has no effects source", name());
    return;
  }
  soundsAudioSource->PlayOneShot(clip);
}

void AudioManager::PlayMusic() {
  if (musicPlaying) return;
  engine::AudioSource* music = backGroundMusicAudioSource.get();
  if (!music) {
    engine::log::Warningf("AudioManager on '{}' has no music source", name());
    return;
  }
  if (!music->clip) music->clip = backgroundAudioClip;
  music->Play();
  // Only a start that happened counts, so a later call can still start the music.
  musicPlaying = music->isPlaying();
}

void AudioManager::SwitchSound() {
  if (!prefs->HasKey(SOUNDACTIVE)) prefs->SetInt(SOUNDACTIVE, 1);
  const bool on = prefs->GetInt(SOUNDACTIVE) == 1;
  for (engine::AudioSource* source : {backGroundMusicAudioSource.get(), soundsAudioSource.get()})
    if (source) source->mute = !on;
  if (on) PlayMusic();
}
