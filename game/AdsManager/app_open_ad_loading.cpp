/*
 * Start takes one of two roads: straight to InitApp when no check is wanted, or into WaitAndHide.
 * A due ad reaches ShowAd from that routine if it was already loaded, or from OnAppOpenAdLoaded if
 * it arrives during the wait. After ShowAd, the close event and ReleaseIfNotShown compete, and the
 * first of them calls Hide, which lets the app go on.
 */
#include "game/AdsManager/app_open_ad_loading.h"

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/ads_manager.h"

namespace Vantora {

void AppOpenAdLoading::Awake() {
  if (m_loadingGameObject) m_loadingGameObject->SetActive(false);
}

void AppOpenAdLoading::Start() {
  StopApp();
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->m_useAppOpenAd || !ads->m_checkForAppOpenAdAtStartup) {
    InitApp();
    return;
  }
  // Cleared on the shared manager, so a later Start that finds the same manager neither counts nor
  // waits.
  ads->m_checkForAppOpenAdAtStartup = false;
  const int count = engine::PlayerPrefs::GetInt(PP_TIMES_OPENED, 0) + 1;
  // With frequency 3 and a stored 2, count is 3, the start is due and 0 is stored. Frequency 0 is
  // never due, so the counter just grows.
  const bool due = IsDue(count, ads->GetAppOpenAdFrequency());
  engine::PlayerPrefs::SetInt(PP_TIMES_OPENED, due ? 0 : count);
  engine::PlayerPrefs::Save();
  bool loaded = false;
  if (due) {
    loaded = ads->IsAppOpenAdLoaded();
    if (!loaded)
      loaded_ = engine::ScopedConnection::Connect(AdsManager::OnAppOpenAdLoaded,
                                                  [this] { OnAppOpenAdLoaded(); });
    closed_ = engine::ScopedConnection::Connect(AdsManager::OnAppOpenAdClosed,
                                                [this] { OnAppOpenAdClosed(); });
  }
  waitRoutine_ = StartCoroutine(WaitAndHide(!due, loaded));
}

void AppOpenAdLoading::OnDestroy() {
  loaded_.Disconnect();
  closed_.Disconnect();
}

void AppOpenAdLoading::StopApp() {
  for (auto& action : m_StopApp)
    if (action) action();
}

void AppOpenAdLoading::InitApp() {
  if (released_) return;  // once per start, whatever path ends the wait
  released_ = true;
  for (auto& action : m_InitApp)
    if (action) action();
}

void AppOpenAdLoading::Show() {
  if (m_loadingGameObject) m_loadingGameObject->SetActive(true);
}

void AppOpenAdLoading::Hide() {
  closed_.Disconnect();
  if (releaseRoutine_) StopCoroutine(releaseRoutine_);
  if (m_loadingGameObject) m_loadingGameObject->SetActive(false);
  InitApp();
}

void AppOpenAdLoading::ShowAd() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAppOpenAd();
  // Started even when there is no manager to ask, so the cover still has a time limit.
  releaseRoutine_ = StartCoroutine(ReleaseIfNotShown());
}

engine::Routine AppOpenAdLoading::WaitAndHide(bool isFake, bool appOpenAdLoaded) {
  Show();
  if (!isFake && appOpenAdLoaded) {
    co_await engine::WaitSeconds{1};
    waitRoutine_ = {};
    if (AdsManager::Instance()) ShowAd();
    co_return;  // the cover stays until the ad closes
  }
  co_await engine::WaitSeconds{m_maxTimeInSeconds};
  waitRoutine_ = {};
  // From here on, an ad that loads late no longer opens over the running app.
  if (!isFake && AdsManager::Instance()) loaded_.Disconnect();
  Hide();
}

engine::Routine AppOpenAdLoading::ReleaseIfNotShown() {
  // Game time stands still while an ad is on screen, so this only runs out when none opened.
  co_await engine::WaitSeconds{m_maxTimeAfterShowSeconds};
  // Cleared first, or Hide would stop the very routine that is calling it.
  releaseRoutine_ = {};
  Hide();
}

void AppOpenAdLoading::OnAppOpenAdLoaded() {
  // Without this the wait could run out and lift the cover while the ad is opening.
  if (waitRoutine_) StopCoroutine(waitRoutine_);
  waitRoutine_ = {};
  loaded_.Disconnect();
  ShowAd();
}

void AppOpenAdLoading::OnAppOpenAdClosed() {
  Hide();
}

}  // namespace Vantora
