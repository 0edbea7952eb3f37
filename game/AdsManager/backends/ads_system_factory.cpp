#include "game/AdsManager/backends/ads_system_factory.h"

#include "game/AdsManager/backends/fake_ads_system.h"

namespace Vantora {

AdsSystemFactory DefaultAdsSystemFactory(AdNetwork network) {
  // Both networks are served by the filling back-end until their own back-ends exist.
  return [network](engine::GameObject& host) -> IAdsSystem* {
    return host.AddComponent<FakeAdsSystem>(network);
  };
}

}  // namespace Vantora
