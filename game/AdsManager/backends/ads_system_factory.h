#pragma once
// How start-up makes the back-end of the network it chose: one factory per network, which
// adds the back-end component to the manager's object. Tests and scripts replace them.
#include <functional>

#include "engine/core/game_object.h"
#include "game/AdsManager/backends/ads_system.h"

namespace Vantora {

using AdsSystemFactory = std::function<IAdsSystem*(engine::GameObject& host)>;

// The network's own back-end; what a manager starts with.
AdsSystemFactory DefaultAdsSystemFactory(AdNetwork network);

}  // namespace Vantora
