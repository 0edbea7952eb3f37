/*
 * Builds the ordered action list that the solver searches and that program variants rotate
 * through.
 */
#include "game/sequences/solver/palette_actions.h"

#include <algorithm>

namespace SequencesModel {

using Sequences::ActionType;

std::vector<ActionType> PaletteActions(const Sequences::PaletteData& palette) {
  std::vector<ActionType> actions;
  if (palette.left) actions.push_back(ActionType::goLeft);
  if (palette.right) actions.push_back(ActionType::goRight);
  if (palette.up) actions.push_back(ActionType::goUp);
  if (palette.down) actions.push_back(ActionType::goDown);
  for (ActionType action : palette.actions) {
    // A direction may be listed again in palette.actions; a second copy would make the search play
    // the same branch twice.
    if (std::find(actions.begin(), actions.end(), action) == actions.end())
      actions.push_back(action);
  }
  return actions;
}

}  // namespace SequencesModel
