#include "game/parental/rate_after_gate.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/parental/parental_control_manager.h"
#include "game/parental/rate_functions.h"

void RateAfterGate::AskForTheGate() {
  auto* manager = ParentalControlManager::current.get();
  if (!manager) {
    engine::log::Warning("RateAfterGate: no ParentalControlManager; rating is not offered");
    return;
  }
  if (auto* popup = rateFunctions.get()) popup->CloseRate();
  manager->ShowParentalControlFor(&gameObject());
}

void RateAfterGate::Update() {
  if (!pending_) return;
  pending_ = false;
  if (auto* popup = rateFunctions.get()) popup->OpenRate();
  gameObject().SetActive(false);
  if (auto* manager = ParentalControlManager::current.get()) manager->HideParentalControl();
}
