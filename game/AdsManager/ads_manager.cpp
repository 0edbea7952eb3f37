#include "game/AdsManager/ads_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Vantora {

AdsManager::RewardedLoaded AdsManager::OnRewardedLoaded;
AdsManager::RewardEarned AdsManager::OnRewardEarned;
engine::Handle<AdsManager> AdsManager::instance_;

void AdsManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance_ = this;
}

void AdsManager::OnDestroy() {
  backendConnections_.Clear();
  if (instance_.get() == this) instance_.reset();
}

void AdsManager::AttachBackend(std::unique_ptr<IAdsSystem> backend) {
  backendConnections_.Clear();
  m_adsSystem = std::move(backend);
  if (!m_adsSystem) return;
  backendConnections_.Add(m_adsSystem->events().RewardEarned, [this] { HandleRewardEarned(); });
  backendConnections_.Add(m_adsSystem->events().RewardedLoaded, [this] { HandleRewardedLoaded(); });
  if (!m_adsSystem->IsSDKInitialized()) m_adsSystem->Initialize();
  // A banner wished for before the back-end existed is asked for now.
  if (m_currentBanner != BannerType::NONE)
    m_adsSystem->ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

void AdsManager::ShowBanner(bool collapsible) {
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  if (m_adsSystem) m_adsSystem->ShowBanner(collapsible);
}

void AdsManager::HideBanner() {
  m_currentBanner = BannerType::NONE;
  if (m_adsSystem) m_adsSystem->HideBanner();
}

void AdsManager::DestroyBanner() {
  m_currentBanner = BannerType::NONE;
  if (m_adsSystem) m_adsSystem->DestroyBanner();
}

void AdsManager::ShowInterstitialAd() {
  if (m_adsSystem) m_adsSystem->ShowInterstitialAd();
}

bool AdsManager::IsRewardedAdLoaded() const {
  return m_adsSystem && m_adsSystem->IsRewardedAdLoaded();
}

void AdsManager::ShowRewarded() {
  m_rewardedCallback = nullptr;
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
  m_rewardedCallback = std::move(callback);
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

void AdsManager::HandleRewardEarned() {
  if (m_rewardedCallback) {
    auto callback = m_rewardedCallback;  // stays stored until the next ShowRewarded
    callback();
    return;
  }
  OnRewardEarned.Raise();
}

void AdsManager::HandleRewardedLoaded() {
  OnRewardedLoaded.Raise();
}

}  // namespace Vantora
