/*
 * One table ties each action to its letter and its name, and the four lookups scan it in either
 * direction. An action without a row yields '?' or "unknown", while an unmatched letter or name
 * yields an empty optional.
 */
#include "game/sequences/action_type.h"

#include <array>

namespace Sequences {

namespace {

struct ActionSpelling {
  ActionType action;
  char letter;
  std::string_view name;
};

// Letters and names must stay unique, because the first match wins. Keep the size equal to the
// number of rows: a spare row would be zero-filled and read as goLeft with an empty name.
constexpr std::array<ActionSpelling, 7> kSpellings{{
    {ActionType::goLeft, 'L', "left"},
    {ActionType::goRight, 'R', "right"},
    {ActionType::goUp, 'U', "up"},
    {ActionType::goDown, 'D', "down"},
    {ActionType::jump, 'J', "jump"},
    {ActionType::shoot, 'S', "shoot"},
    {ActionType::grabColllectionable, 'G', "grab"},
}};

const ActionSpelling* Find(ActionType action) {
  for (const auto& s : kSpellings)
    if (s.action == action) return &s;
  return nullptr;
}

}  // namespace

char ActionLetter(ActionType action) {
  const auto* s = Find(action);
  return s ? s->letter : '?';
}

std::optional<ActionType> ActionFromLetter(char letter) {
  for (const auto& s : kSpellings)
    if (s.letter == letter) return s.action;
  return std::nullopt;
}

std::string_view ActionName(ActionType action) {
  const auto* s = Find(action);
  return s ? s->name : std::string_view("unknown");
}

// The match is exact, so "jump" is found but "Jump" is not.
std::optional<ActionType> ActionFromName(std::string_view name) {
  for (const auto& s : kSpellings)
    if (s.name == name) return s.action;
  return std::nullopt;
}

}  // namespace Sequences
