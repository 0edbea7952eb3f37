/*
 * Copies the publisher's addresses into the panel's own strings at construction; each operation
 * later passes one of them, with a name for the log, to OpenExternalLink. The result is dropped,
 * so an empty or refused address shows up only in the log.
 */
#include "game/parental/link_panel.h"

#include "engine/device/device.h"
#include "game/parental/external_link.h"
#include "game/parental/publisher_links.h"

// The privacy address comes from the derived panel. The rest are copies, so a scene that changes
// one affects this panel alone, not the shared links.
LinkPanel::LinkPanel(std::string privacyUrl) : URL_PRIVACY(std::move(privacyUrl)) {
  const PublisherLinks& links = PublisherLinks::Shipped();
  URL_MORE_Android = links.moreGames;
  URL_TWITTER = links.twitter;
  URL_FACEBOOK = links.facebook;
  URL_INSTAGRAM = links.instagram;
  URL_PELLORA = links.website;
}

std::string LinkPanel::StorePageOfThisApp() {
  return "market://details?id=" + engine::Device::current().PackageId();
}

void LinkPanel::RateApp() {
  OpenExternalLink(StorePageOfThisApp(), "rate app");
}
void LinkPanel::MoreGames() {
  OpenExternalLink(URL_MORE_Android, "more games");
}
void LinkPanel::OpenTwitter() {
  OpenExternalLink(URL_TWITTER, "twitter");
}
void LinkPanel::OpenInstagram() {
  OpenExternalLink(URL_INSTAGRAM, "instagram");
}
void LinkPanel::OpenFacebook() {
  OpenExternalLink(URL_FACEBOOK, "facebook");
}
void LinkPanel::OpenPellora() {
  OpenExternalLink(URL_PELLORA, "web site");
}
void LinkPanel::OpenPrivacy() {
  OpenExternalLink(URL_PRIVACY, "privacy policy");
}

// The constructor does not call this; a derived panel has to, as ParentalController does in its
// Awake.
void LinkPanel::ExposeLinks() {
  Expose("RateApp", [this] { RateApp(); });
  Expose("MoreGames", [this] { MoreGames(); });
  Expose("OpenTwitter", [this] { OpenTwitter(); });
  Expose("OpenInstagram", [this] { OpenInstagram(); });
  Expose("OpenFacebook", [this] { OpenFacebook(); });
  Expose("OpenPellora", [this] { OpenPellora(); });
  Expose("OpenPrivacy", [this] { OpenPrivacy(); });
}
