#include "game/sequences/level_data.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Sequences {

namespace {

constexpr std::array<std::pair<ElementType, std::string_view>, 10> kElementNames{{
    {ElementType::goal, "goal"},
    {ElementType::obstacle, "obstacle"},
    {ElementType::collectable, "collectable"},
    {ElementType::enemy, "enemy"},
    {ElementType::enemyArea, "enemyArea"},
    {ElementType::water, "water"},
    {ElementType::fall, "fall"},
    {ElementType::maskHole, "maskHole"},
    {ElementType::bug, "bug"},
    {ElementType::ore, "ore"},
}};

}  // namespace

bool PaletteData::Has(ActionType action) const {
  switch (action) {
    case ActionType::goLeft:
      return left;
    case ActionType::goRight:
      return right;
    case ActionType::goUp:
      return up;
    case ActionType::goDown:
      return down;
    default:
      return std::find(actions.begin(), actions.end(), action) != actions.end();
  }
}

std::string_view ElementTypeName(ElementType type) {
  for (const auto& [t, name] : kElementNames)
    if (t == type) return name;
  return "unknown";
}

std::optional<ElementType> ElementTypeFromName(std::string_view name) {
  for (const auto& [t, n] : kElementNames)
    if (n == name) return t;
  return std::nullopt;
}

}  // namespace Sequences
