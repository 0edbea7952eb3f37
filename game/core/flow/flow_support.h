#pragma once
// What every screen of the walk from the menu to a level does the same way: the click sound,
// a text from the table, opening a scene by its number, and the game scene of a category.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/global_constant.h"

namespace flow {

// The click sound, when a sound player exists in the run.
void PlayClick();
// The text of `key` in the interface language; while no progress store is loaded, the text a
// missing key shows, so the screen still says something recognisable.
std::string Text(std::string_view key);
// Switches to `scene` at the end of the frame.
void LoadScene(GlobalConstant::Scenes scene);
// The scene a level of the stored category plays in.
void LoadGameSceneOfCurrentCategory();
// The whole-number argument of an operation called by name (scripts, the message bridge);
// nothing, and a warning naming the operation, when it is not one.
std::optional<int> IntArgument(std::string_view operation, std::string_view argument);

}  // namespace flow
