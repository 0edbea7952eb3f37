#pragma once
// The addresses behind the parental area and the rating fall-back, one per kind of page. They
// are deployment settings read from content/config/links.json; whoever publishes the game
// replaces the placeholder values there. A missing or unreadable file, or a field that is not
// a text, is logged naming the file and the field, and leaves that address empty: an empty
// link opens nothing, which is safer than opening a page of somebody else's.
#include <string>
#include <string_view>
#include <vector>

struct PublisherLinks {
  std::string moreGames;        // "more_games": the store's list of the publisher's apps
  std::string twitter;          // "twitter"
  std::string facebook;         // "facebook"
  std::string instagram;        // "instagram"
  std::string tiktok;           // "tiktok"
  std::string website;          // "website": the publisher's web site
  std::string privacySettings;  // "privacy_settings": privacy policy shown by Settings
  std::string privacyParental;  // "privacy_parental": privacy policy of ParentalController
  std::string storePageWeb;     // "store_page_web": web store page prefix, package id follows

  // The shipped file, read once per process.
  static const PublisherLinks& Shipped();
};

struct PublisherLinksResult {
  PublisherLinks links;
  std::vector<std::string> problems;  // each names the source and the field
};

PublisherLinksResult ParsePublisherLinks(std::string_view json, std::string_view source);

inline constexpr const char* kPublisherLinksFile = "config/links.json";
