#pragma once
// The sound player's preferences on the game's real preference store.
#include "engine/prefs/player_prefs.h"
#include "game/core/audio/int_prefs.h"

class PlayerPrefsIntPrefs final : public IntPrefs {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override { engine::PlayerPrefs::SetInt(key, value); }
  bool HasKey(std::string_view key) const override { return engine::PlayerPrefs::HasKey(key); }
};
