/*
 * Runs the rewarded unlock of a locked level. Opening the popup connects it to the ad events and
 * closing it disconnects them; in between, a loaded ad enables the play button and an earned
 * reward stores the progress and starts the level in cachedLevelNumber.
 */
#include "game/core/flow/locked_game_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/AdsManager/ads_manager.h"
#include "game/core/data_manager.h"
#include "game/core/flow/flow_support.h"

void LockedGamePopup::Awake() {
  Expose("Close", [this] { Close(); });
  Expose("ClickRewardedPlayButton", [this] { ClickRewardedPlayButton(); });
  Expose("SetCachedLevel", [this](const std::string& argument) {
    if (auto level = flow::IntArgument("SetCachedLevel", argument)) SetCachedLevel(*level);
  });
}

void LockedGamePopup::OnEnable() {
  adEvents_.Add(Vantora::AdsManager::OnRewardedLoaded, [this] { OnRewardedLoaded(); });
  adEvents_.Add(Vantora::AdsManager::OnRewardEarned, [this] { OnRewardEarned(); });
  LoadingButtonBehavior* play = m_PlayButton.get();
  if (!play) return;
  const Vantora::AdsManager* ads = Vantora::AdsManager::Instance();
  // An ad may have loaded while the popup was closed and not listening, so its state is asked for
  // here instead of waiting for the event.
  if (ads && ads->IsRewardedAdLoaded())
    play->EnableButton();
  else
    play->DisableButton();
}

void LockedGamePopup::OnDisable() {
  // A closed popup never reacts to ads.
  adEvents_.Clear();
}

void LockedGamePopup::Close() {
  gameObject().SetActive(false);
}

void LockedGamePopup::SetCachedLevel(int level) {
  cachedLevelNumber = level;
}

void LockedGamePopup::ClickRewardedPlayButton() {
  // The button stays disabled until another ad loads or the popup is opened again with one ready.
  if (LoadingButtonBehavior* play = m_PlayButton.get()) play->DisableButton();
  if (Vantora::AdsManager* ads = Vantora::AdsManager::Instance()) ads->ShowRewarded();
}

void LockedGamePopup::OnRewardedLoaded() {
  if (LoadingButtonBehavior* play = m_PlayButton.get()) play->EnableButton();
}

void LockedGamePopup::OnRewardEarned() {
  engine::log::Info("Rewarded earned!");
  // For a tap on level 4, level 3 is stored as solved and level 4 becomes the current one, both
  // before the game scene is requested.
  DataManager* dm = DataManager::current();
  // The level before the chosen one counts as solved from now on, so the chosen level stays
  // open on later visits.
  if (dm) dm->SaveLevelRewarded(cachedLevelNumber - 1, 1);
  flow::PlayClick();
  if (dm) dm->SetCurrentLevel(cachedLevelNumber);
  flow::LoadGameSceneOfCurrentCategory();
}
