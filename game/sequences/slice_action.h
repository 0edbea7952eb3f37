#pragma once
// One action of the character. Executing it pulses the piece while its step runs and raises
// the action's event; the step ends when the character (or its projectile) raises
// NextAction.
#include "game/sequences/action_type.h"
#include "game/sequences/slice.h"

namespace Sequences {

class SliceAction : public Slice {
 public:
  using ActionType = Sequences::ActionType;
  ActionType _actionType = ActionType::goRight;

  void Execute() override;
};

}  // namespace Sequences
