#include "game/sequences/slice_action.h"

#include "engine/core/game_object.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/piece_pulse.h"

namespace Sequences {

void SliceAction::Execute() {
  // The pulse only shows the step; its end is the character's business, not the piece's.
  PulsePiece(transform(), kRunningPulseSeconds);
  if (auto* audio = AudioManager::current.get()) audio->PlayExecuteAction();
  if (EventManager* hub = EventManager::current()) hub->RaiseAction(_actionType);
}

}  // namespace Sequences
