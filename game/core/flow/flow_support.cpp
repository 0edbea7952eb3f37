/*
 * Gathers the steps the flow screens share, so each works without a sound player or a progress
 * store: the click is skipped, a text becomes its key plus the missing-key suffix, and the
 * category counts as 0.
 */
#include "game/core/flow/flow_support.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/texts/texts.h"

namespace flow {

void PlayClick() {
  if (AudioManager* audio = AudioManager::current.get()) audio->PlayClick();
}

std::string Text(std::string_view key) {
  if (DataManager* dm = DataManager::current()) return dm->Text(key);
  return std::string(key) + std::string(Texts::KEY_NOT_FOUND_SUFFIX);
}

void LoadScene(GlobalConstant::Scenes scene) {
  engine::World::Current().LoadScene(static_cast<int>(scene));
}

void LoadGameSceneOfCurrentCategory() {
  DataManager* dm = DataManager::current();
  const int category = dm ? dm->GetCurrentCategory() : 0;
  LoadScene(GlobalConstant::GameSceneForCategory(category));
}

std::optional<int> IntArgument(std::string_view operation, std::string_view argument) {
  int value = 0;
  const char* end = argument.data() + argument.size();
  const auto [ptr, error] = std::from_chars(argument.data(), end, value);
  // The whole argument must be consumed: "12" gives 12, while "12a" stops at the "a" and is
  // refused, as are an empty argument and a number too large for int.
  if (error != std::errc() || ptr != end || argument.empty()) {
    engine::log::Warningf("{}: '{}' is not a whole number", operation, argument);
    return std::nullopt;
  }
  return value;
}

}  // namespace flow
