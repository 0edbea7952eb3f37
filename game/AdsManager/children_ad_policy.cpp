/*
 * Compares the ads manager's settings with three limits and builds one line of text for each one
 * broken, in a fixed order; the check function logs them. An empty list means that all three
 * limits are met.
 */
#include "game/AdsManager/children_ad_policy.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/AdsManager/ads_manager.h"

namespace Vantora {

std::vector<std::string> ChildrenAdPolicyWarnings(const AdsManager& ads) {
  std::vector<std::string> out;
  if (!ads.TagForChildDirectedTreatment())
    out.push_back(
        "Children's app ad policy: child-directed treatment is off, so requests are neither "
        "non-personalised (npa) nor limited to content rated G");
  if (ads.UseAppOpenAd())
    out.push_back("Children's app ad policy: app-open ads are on; they interrupt the start of "
                  "the game");
  // The comparison is strict: a pause of 30 passes, while 20 adds a line that quotes the 20.
  if (ads.TimeBetweenFullScreenAdShow() < 30)
    out.push_back(fmt::format("Children's app ad policy: only {} s between full-screen ads; "
                              "at least 30 s are expected",
                              ads.TimeBetweenFullScreenAdShow()));
  return out;
}

void CheckChildrenAdPolicy(const AdsManager& ads) {
  for (const auto& line : ChildrenAdPolicyWarnings(ads)) engine::log::Warning(line);
}

}  // namespace Vantora
