#include "game/core/flow/home_button.h"

#include "game/core/flow/flow_support.h"

void HomeButton::Awake() {
  Expose("LoadMenu", [this] { LoadMenu(); });
}

void HomeButton::LoadMenu() {
  flow::PlayClick();
  if (killAllTweens) killAllTweens();
  flow::LoadScene(sceneToLoad);
}
