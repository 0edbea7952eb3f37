/*
 * Answers whether a palette offers an action: the four directions have their own flags, any other
 * action is searched for in the list.
 */
#include "game/sequences/level_data.h"

#include <algorithm>

namespace Sequences {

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

}  // namespace Sequences
