/*
 * Keeps one stored number, 1 for on and 0 for off, in step with the sound player and with the
 * switch's label and icon. Toggle reads the number back, Set writes the opposite and ShowState
 * reads it once more to draw the result. Reads and writes go through the sound player's store
 * while a player exists, and otherwise straight to the engine's preferences. A setting never
 * stored counts as on.
 */
#include "game/parental/sound_switch.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/texts/text_keys.h"

namespace {

// The sound player's own store when there is a player, so it reads what we write.
int ReadSoundActive() {
  if (auto* audio = AudioManager::current.get())
    return audio->prefs->HasKey(AudioManager::SOUNDACTIVE)
               ? audio->prefs->GetInt(AudioManager::SOUNDACTIVE)
               : 1;
  return engine::PlayerPrefs::GetInt(AudioManager::SOUNDACTIVE, 1);
}

std::string Localised(std::string_view key) {
  if (auto* data = DataManager::current()) return data->Text(key);
  return std::string(key);
}

}  // namespace

void SoundSwitch::Awake() {
  Expose("Toggle", [this] { Toggle(); });
}

bool SoundSwitch::SoundIsOn() {
  // Exactly 1 means on; another stored number reads as off, and the next Toggle then writes 1.
  return ReadSoundActive() == 1;
}

void SoundSwitch::Toggle() {
  Set(!SoundIsOn());
}

void SoundSwitch::Set(bool on) {
  const int value = on ? 1 : 0;
  if (auto* audio = AudioManager::current.get()) {
    audio->prefs->SetInt(AudioManager::SOUNDACTIVE, value);
    engine::PlayerPrefs::Save();
    // Comes after the write, so the player applies the new value and not the old one.
    audio->SwitchSound();
  } else {
    engine::log::Warning("SoundSwitch: no AudioManager; the setting is stored for the next start");
    engine::PlayerPrefs::SetInt(AudioManager::SOUNDACTIVE, value);
    engine::PlayerPrefs::Save();
  }
  ShowState();
}

// Also runs on enable, so a change made while the switch was hidden shows up. An empty sprite path
// leaves the current picture.
void SoundSwitch::ShowState() {
  const bool on = SoundIsOn();
  if (auto* text = label.get())
    text->SetText(Localised(on ? TextKeys::SOUND_ON : TextKeys::SOUND_OFF));
  if (auto* image = icon.get()) {
    const std::string& path = on ? iconOn : iconOff;
    if (!path.empty()) image->SetSprite(path);
  }
}
