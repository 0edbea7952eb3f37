/*
 * Holds an action until the parents' gate is passed: activation sets pending_, and the next Update
 * runs the action, then switches the object off and hides the gate.
 */
#include "game/parental/after_gate.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/parental/parental_control_manager.h"

bool AfterGate::Ask() {
  auto* manager = ParentalControlManager::current.get();
  if (!manager) {
    engine::log::Warningf("{}: no parents' gate in the scene; not offered", gameObject().name());
    return false;
  }
  manager->ShowParentalControlFor(&gameObject());
  return true;
}

bool AfterGate::Ask(std::function<void()> action) {
  onPassed = std::move(action);
  return Ask();
}

void AfterGate::Passed() {
  if (onPassed) onPassed();
}

void AfterGate::Update() {
  if (!pending_) return;
  // Cleared first, so one activation runs the action once.
  pending_ = false;
  Passed();
  gameObject().SetActive(false);
  if (auto* manager = ParentalControlManager::current.get()) manager->HideParentalControl();
}
