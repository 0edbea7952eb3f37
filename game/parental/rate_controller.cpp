/*
 * Uses two stored flags and one per-run flag to decide in Start whether the popup appears.
 * ShowRate itself checks none of them, so a direct call shows the popup regardless.
 */
#include "game/parental/rate_controller.h"

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/parental/rate_functions.h"

using engine::PlayerPrefs;

void RateController::Awake() {
  Instance = this;
  Expose("ShowRate", [this] { ShowRate(); });
  Expose("DoNotShow", [this] { DoNotShow(); });
}

void RateController::Start() {
  bool& taken = engine::World::Current().System<RateChanceThisRun>().taken;
  if (taken) return;
  // Taken before the stored flags are read, so the chance is spent even when the popup stays
  // hidden.
  taken = true;
  // The first run finds 0, stores 1 and stops; the second finds 1 and shows the popup unless
  // PP_NoShow is set.
  if (PlayerPrefs::GetInt(PP_RateTriedShow, 0) == 0) {
    PlayerPrefs::SetInt(PP_RateTriedShow, 1);
    PlayerPrefs::Save();
    return;
  }
  if (PlayerPrefs::GetInt(PP_RateTriedShow, 0) == 1 && PlayerPrefs::GetInt(PP_NoShow, 0) == 0)
    ShowRate();
}

void RateController::ShowRate() {
  if (auto* popup = rateFunctions.get()) popup->gameObject().SetActive(true);
}

void RateController::DoNotShow() {
  PlayerPrefs::SetInt(PP_NoShow, 1);
  PlayerPrefs::Save();
}
