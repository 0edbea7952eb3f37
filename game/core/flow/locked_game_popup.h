#pragma once
// The offer on a locked level: watch a rewarded ad and play the level at once. While open it
// listens to the ads manager; the play button waits in its loading state until an ad is
// available.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/core/ui/loading_button_behavior.h"

class LockedGamePopup : public engine::Component {
 public:
  engine::Handle<LoadingButtonBehavior> m_PlayButton;
  int cachedLevelNumber = 0;  // the level the child tapped

  void Close();
  void SetCachedLevel(int level);
  void ClickRewardedPlayButton();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardedLoaded();
  void OnRewardEarned();

  engine::Connections adEvents_;
};
