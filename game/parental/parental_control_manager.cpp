/*
 * Opens and closes the overlay by switching three scene objects on and off, and tells the gate
 * what to activate before showing it. ShowParentalContro is the ordinary case of
 * ShowParentalControlFor, with the panel as target.
 */
#include "game/parental/parental_control_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/audio/audio_manager.h"
#include "game/parental/control_parental.h"

namespace {

// An unset handle is skipped, so a scene without a backdrop, for example, can still show the gate.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->SetActive(active);
}

void PlayClick() {
  if (auto* audio = AudioManager::current.get()) audio->PlayClick();
}

}  // namespace

void ParentalControlManager::Awake() {
  current = this;
  Expose("ShowParentalContro", [this] { ShowParentalContro(); });
  Expose("HideParentalControl", [this] { HideParentalControl(); });
  Expose("ShowSettings", [this] { ShowSettings(); });
}

void ParentalControlManager::ShowParentalContro() {
  // Passing the panel each time undoes any other target left by an earlier ShowParentalControlFor.
  ShowParentalControlFor(settings.get());
}

void ParentalControlManager::ShowParentalControlFor(engine::GameObject* target) {
  if (auto* gate = parentalControl.get()) {
    // The target is set before the gate appears, so a pass can't activate the one from the
    // previous opening.
    if (auto* control = gate->GetComponent<controlParental>()) control->Settings = target;
  } else {
    engine::log::Warning("ParentalControlManager: no gate is set; the overlay stays closed");
    // Leaves before anything is switched, so the screen isn't dimmed with no gate on top.
    return;
  }
  SetActive(backGround, true);
  SetActive(settings, false);
  // Reactivating runs the gate's own clearing, so it always opens empty.
  SetActive(parentalControl, false);
  // The object was switched off just before because activating one that is already active would
  // not trigger OnEnable, and old digits would remain.
  SetActive(parentalControl, true);
}

void ParentalControlManager::HideParentalControl() {
  SetActive(backGround, false);
  SetActive(parentalControl, false);
  SetActive(settings, false);
  PlayClick();
}

void ParentalControlManager::ShowSettings() {
  SetActive(backGround, true);
  SetActive(settings, true);
  PlayClick();
}
