#pragma once
// The "loading" look of a button that waits for something (the rewarded ad of the locked-level
// popup): faded, inert and with its busy indicator shown until EnableButton.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/canvas_group.h"

class LoadingButtonBehavior : public engine::Component {
 public:
  static constexpr float kLoadingAlpha = 0.15f;

  engine::Handle<engine::CanvasGroup> m_buttonCG;
  engine::Handle<engine::GameObject> m_loadingGO;

  void EnableButton();
  void DisableButton();

 protected:
  void Awake() override;

 private:
  void Apply(bool enabled);
};
