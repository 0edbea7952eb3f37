#include "game/analytics/remote_button.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/analytics/remote_config_manager.h"
#include "services/download/openable_address.h"

void RemoteButton::OnEnable() {
  RemoteConfigManager* config = RemoteConfigManager::Instance();
  if (config && config->m_crossPromoInfoLoaded) {
    GetRemoteInfo();
    return;
  }
  connections_.Add(RemoteConfigManager::OnRemoteConfigReady, [this] { GetRemoteInfo(); });
  if (!config) return;
  Show(config->m_defaultCrossPromoImage_Android);
  link = config->m_defaultCrossPromoLink_Android;
}

void RemoteButton::OnDisable() {
  connections_.Clear();
}

void RemoteButton::GetRemoteInfo() {
  RemoteConfigManager* config = RemoteConfigManager::Instance();
  if (!config) return;
  Show(config->m_crossPromoSprite);
  link = config->m_cross_promo_linkURL;
}

void RemoteButton::Show(const CrossPromoPicture& picture) {
  if (img) img(picture);
}

void RemoteButton::PressButton() {
  if (!services::IsOpenableAddress(link)) {
    engine::log::Warningf("Cross-promotion link not opened (not a web or store address): '{}'",
                          link);
    return;
  }
  engine::Device::current().OpenURL(link);
}
