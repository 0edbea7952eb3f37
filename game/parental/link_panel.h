#pragma once
// What the two parents' panels (Settings and ParentalController) share: the publisher's
// addresses and the operations that open them. Addresses start from the shipped links file;
// a scene may set others. Every operation goes through OpenExternalLink.
#include <string>

#include "engine/core/component.h"

class LinkPanel : public engine::Component {
 public:
  std::string URL_MORE_Android;
  std::string URL_TWITTER;
  std::string URL_FACEBOOK;
  std::string URL_INSTAGRAM;
  std::string URL_PELLORA;
  std::string URL_PRIVACY;  // each panel has its own privacy page

  // The store's page of this app: "market://details?id=" and the package id, nothing more.
  static std::string StorePageOfThisApp();

  void RateApp();
  void MoreGames();
  void OpenTwitter();
  void OpenInstagram();
  void OpenFacebook();
  void OpenPellora();
  void OpenPrivacy();

 protected:
  explicit LinkPanel(std::string privacyUrl);
  // Binds the operations by name for buttons and automation.
  void ExposeLinks();
};
