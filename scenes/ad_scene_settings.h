#pragma once
// This app's settings of the ads manager, as a scene would set them: a game for children, so
// child-directed requests, no app-open ads and no rewarded interstitials (the game offers none);
// the networks' test ad units, since only the simulated networks exist on the desktop.
namespace Vantora {
class AdsManager;
}

namespace scenes {

void ApplyAdSceneSettings(Vantora::AdsManager& ads);
// `--ads-debug`: the manager makes the on-screen ad log.
void SetAdsDebugPanel(bool on);

}  // namespace scenes
