/*
 * Takes its link addresses from the shipped record at construction, exposes its tap actions by
 * name in Awake, and writes the device's version into the label in Start.
 */
#include "game/parental/settings.h"

#include "engine/device/device.h"
#include "game/parental/external_link.h"
#include "game/parental/publisher_links.h"

Settings::Settings()
    : LinkPanel(PublisherLinks::Shipped().privacySettings),
      URL_TIKTOK(PublisherLinks::Shipped().tiktok) {}

void Settings::Awake() {
  ExposeLinks();
  Expose("OpenTiktok", [this] { OpenTiktok(); });
}

void Settings::Start() {
  if (auto* label = version.get()) label->SetText(engine::Device::current().Version());
}

void Settings::OpenTiktok() {
  OpenExternalLink(URL_TIKTOK, "tiktok");
}
