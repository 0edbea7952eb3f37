/*
 * Picks the back-end class for a network and returns a factory that adds it to the host object
 * when called; anything but LEVELPLAY gets AdmobAdsSystem.
 */
#include "game/AdsManager/backends/ads_system_factory.h"

#include "game/AdsManager/backends/admob_ads_system.h"
#include "game/AdsManager/backends/level_play_ads_system.h"

namespace Vantora {

AdsSystemFactory DefaultAdsSystemFactory(AdNetwork network) {
  if (network == AdNetwork::LEVELPLAY)
    return [](engine::GameObject& host) -> IAdsSystem* {
      return host.AddComponent<LevelPlayAdsSystem>();
    };
  return
      [](engine::GameObject& host) -> IAdsSystem* { return host.AddComponent<AdmobAdsSystem>(); };
}

}  // namespace Vantora
