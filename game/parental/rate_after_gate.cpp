/*
 * Splits the "rate" answer around the gate: AskForTheGate closes the popup and asks, and Passed
 * gives the answer to the popup afterwards.
 */
#include "game/parental/rate_after_gate.h"

#include "engine/core/log.h"
#include "game/parental/parental_control_manager.h"
#include "game/parental/rate_functions.h"

void RateAfterGate::AskForTheGate() {
  // Checked before the popup is closed, so without a manager it stays on screen.
  if (!ParentalControlManager::current) {
    engine::log::Warning("RateAfterGate: no ParentalControlManager; rating is not offered");
    return;
  }
  if (auto* popup = rateFunctions.get()) popup->CloseRate();
  Ask();
}

void RateAfterGate::Passed() {
  if (auto* popup = rateFunctions.get()) popup->OpenRate();
}
