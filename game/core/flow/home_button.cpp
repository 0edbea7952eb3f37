/*
 * Plays the click and stops the running tweens before it requests the scene in sceneToLoad.
 */
#include "game/core/flow/home_button.h"

#include "engine/tween/shortcuts.h"
#include "game/core/flow/flow_support.h"

void HomeButton::Awake() {
  Expose("LoadMenu", [this] { LoadMenu(); });
}

void HomeButton::LoadMenu() {
  flow::PlayClick();
  engine::tween::KillAll();
  flow::LoadScene(sceneToLoad);
}
