/*
 * Resets the panel on each opening: empty answer text, column scrolled to its origin, the
 * sub-panel chosen by isAdult, and a fresh layout pass. The layout pass runs as a coroutine, so it
 * finishes after OnEnable has returned.
 */
#include "game/parental/parental_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/parental/publisher_links.h"

ParentalController::ParentalController() : LinkPanel(PublisherLinks::Shipped().privacyParental) {}

void ParentalController::Awake() {
  ExposeLinks();
  Expose("Refresh", [this] { Refresh(); });
}

void ParentalController::Start() {
  ScrollToTop();
}

void ParentalController::OnEnable() {
  if (auto* answer = solution.get()) answer->SetText("");
  ScrollToTop();
  ShowSubPanel();
  Refresh();
}

void ParentalController::ShowSubPanel() {
  // The two sub-panels get opposite states, so one call both shows the right one and hides the
  // other.
  if (auto* keypad = numeros.get()) keypad->SetActive(!isAdult);
  if (auto* information = info.get()) information->SetActive(isAdult);
}

void ParentalController::Refresh() {
  StartCoroutine(RefreshLayout());
}

void ParentalController::ScrollToTop() {
  if (auto* column = hlg.get())
    if (auto* rect = column->gameObject().rectTransform()) rect->anchoredPosition = {0, 0};
}

engine::Routine ParentalController::RefreshLayout() {
  co_await engine::EndOfFrame{};
  // Disabling the group and enabling it again at the end of the next frame forces a new layout.
  // The handle is read again after each wait because the column may have gone in between.
  if (auto* column = hlg.get()) column->SetEnabled(false);
  co_await engine::EndOfFrame{};
  if (auto* column = hlg.get()) column->SetEnabled(true);
}
