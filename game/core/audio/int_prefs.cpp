/*
 * Keeps integer preferences in a map that lives and dies with the object, so nothing is written to
 * disk.
 */
#include "game/core/audio/int_prefs.h"

int MemoryIntPrefs::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void MemoryIntPrefs::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

bool MemoryIntPrefs::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}
