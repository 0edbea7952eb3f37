/*
 * Switches a button between ready and waiting; the direct calls and the exposed names all end in
 * Apply, which keeps fading, input and indicator in step.
 */
#include "game/core/ui/loading_button_behavior.h"

#include "engine/core/game_object.h"

void LoadingButtonBehavior::Awake() {
  Expose("EnableButton", [this] { EnableButton(); });
  Expose("DisableButton", [this] { DisableButton(); });
}

void LoadingButtonBehavior::EnableButton() {
  Apply(true);
}

void LoadingButtonBehavior::DisableButton() {
  Apply(false);
}

void LoadingButtonBehavior::Apply(bool enabled) {
  if (engine::CanvasGroup* group = m_buttonCG.get()) {
    group->alpha = enabled ? 1.f : kLoadingAlpha;
    group->interactable = enabled;
  }
  // Shown exactly when the button is disabled.
  if (engine::GameObject* loading = m_loadingGO.get()) loading->SetActive(!enabled);
}
