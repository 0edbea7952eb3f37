#pragma once
// Pictures of the board: one per element kind and one per character look, under
// content/sprites/sequences/board/. Every picture fills one cell (one world unit).
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Sequences {

// The character of each stage (0..7): "swimmer", "scientist", "pirate", "monkey", "mole",
// "ninja", "frog", "submarine"; out of range gives the first.
std::string_view StageLook(int stage);
// Whether `look` names one of the characters above.
bool IsKnownLook(std::string_view look);

// "sprites/sequences/board/<name>.svg", loaded once and sized to one cell.
std::shared_ptr<engine::Sprite> BoardSprite(std::string_view name);
std::shared_ptr<engine::Sprite> CharacterSprite(std::string_view look);

}  // namespace Sequences
