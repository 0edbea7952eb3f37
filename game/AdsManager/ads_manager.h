#pragma once
// The one door of the game to advertising. Game code calls the operations below on
// AdsManager::Instance(); until a network back-end is attached they only record the wanted
// banner and the reward callback, queries answer false and no event is raised.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/AdsManager/backends/ads_system.h"

namespace Vantora {

enum class BannerType : int { NONE = 0, NORMAL = 1, COLLAPSIBLE = 2 };

class AdsManager : public engine::Component {
 public:
  using RewardedLoaded = engine::Event<>;
  using RewardEarned = engine::Event<>;
  // Class-wide, like the rest of the ad framework's events.
  static RewardedLoaded OnRewardedLoaded;
  static RewardEarned OnRewardEarned;

  static AdsManager* Instance() { return instance_.get(); }

  void ShowBanner(bool collapsible);
  void HideBanner();
  void DestroyBanner();
  void ShowInterstitialAd();
  bool IsRewardedAdLoaded() const;
  void ShowRewarded();
  void ShowRewarded(std::function<void()> callback);

  // Start-up attaches exactly one back-end; it stays for the rest of the run.
  void AttachBackend(std::unique_ptr<IAdsSystem> backend);
  IAdsSystem* backend() const { return m_adsSystem.get(); }

  BannerType m_currentBanner = BannerType::NONE;
  std::function<void()> m_rewardedCallback;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleRewardEarned();
  void HandleRewardedLoaded();

  static engine::Handle<AdsManager> instance_;
  std::unique_ptr<IAdsSystem> m_adsSystem;
  engine::Connections backendConnections_;
};

}  // namespace Vantora
