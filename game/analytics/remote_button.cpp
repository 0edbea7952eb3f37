/*
 * Keeps the button's picture and link in step with the remote configuration manager. On enabling,
 * it takes values that are already loaded, or shows the defaults and waits for the manager's
 * event. Values reach the button through Show, which also decides whether the face is visible; a
 * press checks the link again before asking the gate.
 */
#include "game/analytics/remote_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/analytics/remote_config_manager.h"
#include "game/parental/after_gate.h"
#include "services/download/openable_address.h"

void RemoteButton::OnEnable() {
  RemoteConfigManager* config = RemoteConfigManager::Instance();
  if (config && config->m_crossPromoInfoLoaded) {
    GetRemoteInfo();
    return;
  }
  // Connected even when there is no manager yet, so one that appears later can still deliver its
  // values.
  connections_.Add(RemoteConfigManager::OnRemoteConfigReady, [this] { GetRemoteInfo(); });
  if (!config) {
    Show({}, {});
    return;
  }
  Show(config->m_defaultCrossPromoImage_Android, config->m_defaultCrossPromoLink_Android);
}

void RemoteButton::OnDisable() {
  connections_.Clear();
}

void RemoteButton::GetRemoteInfo() {
  RemoteConfigManager* config = RemoteConfigManager::Instance();
  if (!config) return;
  Show(config->m_crossPromoSprite, config->m_cross_promo_linkURL);
}

void RemoteButton::Show(const CrossPromoPicture& picture, std::string newLink) {
  link = std::move(newLink);
  // An empty picture leaves the image as it was, though the link is still replaced.
  if (img && !picture.empty()) img(picture);
  if (auto* shown = face.get()) shown->SetActive(services::IsOpenableAddress(link));
}

void RemoteButton::PressButton() {
  if (!services::IsOpenableAddress(link)) {
    engine::log::Warningf("Cross-promotion link not opened (not a web or store address): '{}'",
                          link);
    return;
  }
  AfterGate* parents = gate.get();
  if (!parents) {
    engine::log::Warning("Cross-promotion link not opened: no parents' gate in front of it");
    return;
  }
  // The address is copied, so a link that arrives while the gate is waiting does not change what
  // is opened.
  parents->Ask([address = link] { engine::Device::current().OpenURL(address); });
}
