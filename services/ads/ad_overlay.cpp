/*
 * Connects the process-wide ad device to interface elements, skipping those that are not set.
 * Awake wires the pause hook and the taps; each Sync then feeds the device screen facts and time,
 * lets the networks answer, and only afterwards copies the device's state to the elements. Clicks
 * go straight to the device, and their effect shows at the next Sync.
 */
#include "services/ads/ad_overlay.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "services/ads/ad_device.h"
#include "services/ads/level_play_sim.h"

namespace services::ads {

void AdOverlay::Awake() {
  // The device is not tied to a scene, so its hook holds a handle and does nothing once the
  // overlay is gone.
  AdDevice::Get().onAppPause = [handle = engine::Handle<AdOverlay>(this)](bool paused) {
    if (AdOverlay* self = handle.get()) self->SetPaused(paused);
  };
  if (closeButton) closeButton->onClick.Subscribe([] { AdDevice::Get().Close(); });
  if (creative) {
    if (auto* button = creative->gameObject().GetComponent<engine::Button>())
      button->onClick.Subscribe([] { AdDevice::Get().TapAd(); });
  }
  if (bannerCreative) {
    if (auto* button = bannerCreative->gameObject().GetComponent<engine::Button>())
      button->onClick.Subscribe([] { AdDevice::Get().TapBanner(); });
  }
}

void AdOverlay::OnDestroy() {
  AdDevice::Get().onAppPause = nullptr;
  // A clock that this overlay did not stop is left as it is.
  if (paused_by_ad_) engine::World::Current().clock().paused = false;
}

void AdOverlay::SetPaused(bool paused) {
  engine::World& world = engine::World::Current();
  paused_by_ad_ = paused;
  world.clock().paused = paused;
  world.SetApplicationPause(paused);
}

void AdOverlay::Sync() {
  AdDevice& device = AdDevice::Get();
  const engine::DeviceInfo& screen = engine::Device::current();
  device.screenHeightPx = screen.ScreenHeight();
  device.dpi = screen.Dpi();
  // Unscaled time runs on while the game clock is paused; scaled time would freeze the countdown
  // of the very ad that paused it.
  device.Advance(engine::World::Current().clock().unscaledTime);
  levelplay::LevelPlay::Dispatch();

  // Read after Advance and Dispatch, because callbacks run there may open or close an ad and leave
  // an earlier pointer stale.
  const FullScreenAd* ad = device.current();
  if (fullScreen) fullScreen->SetActive(ad != nullptr);
  if (ad) {
    if (creative && shown_creative_ != ad->creative) {
      creative->SetSprite(ad->creative);
      shown_creative_ = ad->creative;
    }
    const double left = device.SecondsLeft();
    if (countdown) {
      countdown->gameObject().SetActive(left > 0);
      // Rounds up: 4.2 seconds left shows 5, and the last fraction shows 1 rather than 0.
      countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
    if (closeButton) closeButton->gameObject().SetActive(left <= 0);
  }

  const BannerSlot& slot = device.banner();
  if (bannerStrip) {
    bannerStrip->SetActive(slot.visible);
    if (slot.visible) {
      auto* rt = bannerStrip->rectTransform();
      // A top strip of 0.1 spans the anchors 0.9 to 1, a bottom one 0 to 0.1; with sizeDelta zero
      // the anchors alone set the height.
      const float h = std::clamp(slot.heightFraction, 0.f, 1.f);
      if (slot.edge == BannerEdge::Top) {
        rt->anchorMin = {0, 1 - h};
        rt->anchorMax = {1, 1};
      } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, h};
      }
      rt->sizeDelta = {0, 0};
      rt->anchoredPosition = {0, 0};
      if (bannerCreative && shown_banner_ != slot.creative) {
        bannerCreative->SetSprite(slot.creative);
        shown_banner_ = slot.creative;
      }
    }
  }
}

}  // namespace services::ads
