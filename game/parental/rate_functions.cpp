/*
 * Carries out the popup's answers, each of which ends by hiding it. Rating and refusing both store
 * the "no show" flag that RateController reads at its Start; closing stores nothing, which is why
 * the question can return.
 */
#include "game/parental/rate_functions.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/parental/rate_controller.h"
#include "game/parental/rate_nativo.h"

void RateFunctions::Awake() {
  Expose("OpenRate", [this] { OpenRate(); });
  Expose("CloseRate", [this] { CloseRate(); });
  Expose("DontShowAgainRate", [this] { DontShowAgainRate(); });
}

void RateFunctions::OpenRate() {
  if (auto* nativo = RateNativo::Instance.get()) {
    nativo->Rate();
  } else {
    engine::log::Warning("RateFunctions: no RateNativo in the scene; no review flow started");
  }
  // Stored whether or not a review flow started, because the flow's result isn't reported back
  // here.
  RememberNever();
  gameObject().SetActive(false);
}

void RateFunctions::CloseRate() {
  gameObject().SetActive(false);
}

void RateFunctions::DontShowAgainRate() {
  RememberNever();
  gameObject().SetActive(false);
}

void RateFunctions::RememberNever() {
  const RateController* controller = RateController::Instance.get();
  // The fallback key equals the controller's default, so the answer is still found later if no
  // controller exists now.
  engine::PlayerPrefs::SetInt(controller ? controller->PP_NoShow : std::string("PP_NoShow"), 1);
  engine::PlayerPrefs::Save();
}
