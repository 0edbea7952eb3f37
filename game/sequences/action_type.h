#pragma once
// The actions a program piece can order the character to carry out. The values are those
// stored in the pieces' templates; SliceAction exposes this enumeration as
// SliceAction::ActionType.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Sequences {

enum class ActionType : std::int32_t {
  goLeft = 0,
  goRight = 1,
  goUp = 2,
  goDown = 3,
  jump = 4,
  shoot = 5,
  grabColllectionable = 6,
};

inline constexpr ActionType kAllActions[] = {ActionType::goLeft,
                                             ActionType::goRight,
                                             ActionType::goUp,
                                             ActionType::goDown,
                                             ActionType::jump,
                                             ActionType::shoot,
                                             ActionType::grabColllectionable};

// The letter of the action in program text (L R U D J S G).
char ActionLetter(ActionType action);
std::optional<ActionType> ActionFromLetter(char letter);

// The name level files use for the palette's extra buttons: "jump", "shoot", "grab"
// (moves: "left", "right", "up", "down").
std::string_view ActionName(ActionType action);
std::optional<ActionType> ActionFromName(std::string_view name);

}  // namespace Sequences
