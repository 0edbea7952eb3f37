#pragma once
// Puts the simulated ads on the game's screen. Every frame it drives the ad device with the
// real time (the networks answer on that clock), runs the second network's dispatcher, and
// shows what the device holds: a full-screen ad over everything with its countdown, the close
// button once the countdown ends and a "Test ad" mark, or the banner strip at the top or the
// bottom. While a full-screen ad is up the game clock stops and the app hears the pause
// notification, as on a phone; it hears the return notification when the ad closes.
// The scene layer builds the elements (scenes/ad_overlay_builder.cpp) and fills the fields.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"

namespace services::ads {

class AdOverlay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> fullScreen;  // the panel over the game
  engine::Handle<engine::Image> creative;
  engine::Handle<engine::Text> countdown;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::GameObject> bannerStrip;
  engine::Handle<engine::Image> bannerCreative;

  // Set by the layout: the last picture shown, for tests and screenshots.
  const std::string& shownCreative() const { return shown_creative_; }

  void Sync();  // drive the device and bring the elements up to date (each frame)

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override { Sync(); }

 private:
  void SetPaused(bool paused);
  std::string shown_creative_, shown_banner_;
  bool paused_by_ad_ = false;
};

}  // namespace services::ads
