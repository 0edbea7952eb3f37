#pragma once
// Pictures of the board, one per element kind and one per character look. A stage's own
// picture (content/sprites/sequences/stages/<stage>/<name>.svg) wins over the shared one
// (content/sprites/sequences/board/<name>.svg), so a stage folder may leave a picture out.
// Every picture fills one cell (one world unit).
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Sequences {

// The character of each stage: "swimmer", "scientist", "pirate", "monkey", "mole", "ninja",
// "frog", "submarine"; out of range gives the first.
std::string_view StageLook(int stage);
// Whether `look` names one of the characters above.
bool IsKnownLook(std::string_view look);

// Content path of the picture `name` for `stage`: the stage's own when it has one, else the
// shared one. The choice is made once per stage, name and content root.
std::string BoardSpritePath(int stage, std::string_view name);
// That picture, loaded once and sized to one cell.
std::shared_ptr<engine::Sprite> BoardSprite(int stage, std::string_view name);
// The character: a named look ("pirate") is the shared picture of that look, no look is the
// stage's own character.
std::shared_ptr<engine::Sprite> CharacterSprite(int stage, std::string_view look);

}  // namespace Sequences
