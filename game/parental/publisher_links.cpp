/*
 * Turns the links JSON into a PublisherLinks, driven by one table of field names and member
 * pointers. ParsePublisherLinks gathers problems instead of logging them, and one bad field
 * doesn't cost the others their values. Shipped loads the file on its first call, logs the
 * problems and returns the same object from then on.
 */
#include "game/parental/publisher_links.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/parental/external_link.h"

namespace {

// Pairs a JSON key with the member it fills, so reading and checking can be loops over a table.
struct Field {
  const char* name;
  std::string PublisherLinks::*target;
};

// A new link needs a row here as well as a member; without the row its key is reported as unknown
// and the member stays empty.
constexpr Field kFields[] = {
    {"more_games", &PublisherLinks::moreGames},
    {"twitter", &PublisherLinks::twitter},
    {"facebook", &PublisherLinks::facebook},
    {"instagram", &PublisherLinks::instagram},
    {"tiktok", &PublisherLinks::tiktok},
    {"website", &PublisherLinks::website},
    {"privacy_settings", &PublisherLinks::privacySettings},
    {"privacy_parental", &PublisherLinks::privacyParental},
    {"store_page_web", &PublisherLinks::storePageWeb},
};

}  // namespace

PublisherLinksResult ParsePublisherLinks(std::string_view json, std::string_view source) {
  PublisherLinksResult out;
  const std::string where(source);
  const auto parsed = engine::json_text::Parse(json);
  // Refers into `parsed`, which therefore has to outlive the loops below.
  const nlohmann::json& doc = parsed.value;
  // Covers both text that doesn't parse and valid JSON of another kind, such as an array.
  if (!parsed.ok() || !doc.is_object()) {
    out.problems.push_back(where + ": not a JSON object; every link is left empty");
    return out;
  }
  for (const Field& field : kFields) {
    const auto it = doc.find(field.name);
    if (it == doc.end()) {
      out.problems.push_back(where + ": field '" + field.name +
                             "' is missing; that link opens nothing");
    } else if (!it->is_string()) {
      out.problems.push_back(where + ": field '" + field.name +
                             "' must be a text; that link opens nothing");
    } else {
      out.links.*field.target = it->get<std::string>();
    }
  }
  // The reverse check catches misspelt keys: "twiter" is reported here as unknown, while "twitter"
  // has already been reported as missing.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    bool known = false;
    for (const Field& field : kFields) known |= it.key() == field.name;
    if (!known) out.problems.push_back(where + ": unknown field '" + it.key() + "' is ignored");
  }
  // Caught here rather than on the first tap, so the deployer sees it in the start-up log.
  for (const Field& field : kFields) {
    const std::string& value = out.links.*field.target;
    // Empty values are passed over, since a missing or non-text field already has its problem
    // entry. A value that fails this check stays in `links`; OpenExternalLink refuses it when
    // used.
    if (!value.empty() && !IsOpenableLink(value))
      out.problems.push_back(where + ": field '" + field.name +
                             "' is not an https, http or market address; it will not be opened");
  }
  return out;
}

const PublisherLinks& PublisherLinks::Shipped() {
  // A function-local static is initialised once, even when threads race to the first call, so
  // later edits to the file need a restart to take effect.
  static const PublisherLinks links = [] {
    const auto text = engine::Resources::LoadText(kPublisherLinksFile);
    if (!text) {
      engine::log::Errorf("{}: not found in the content folder; every link is left empty",
                          kPublisherLinksFile);
      return PublisherLinks{};
    }
    PublisherLinksResult result = ParsePublisherLinks(*text, kPublisherLinksFile);
    for (const std::string& problem : result.problems) engine::log::Error(problem);
    return result.links;
  }();
  return links;
}
