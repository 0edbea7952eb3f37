/*
 * Shows the star dialog and reports its result through a callback held in closed_, which also
 * serves as the "is open" state. Stars, dismissal and outside hiding all end in Close, so the
 * callback runs once per opening.
 */
#include "game/parental/review_stars_dialog.h"

#include <string>

#include "engine/core/game_object.h"

namespace {
const engine::Color kLit = engine::Color::FromBytes(255, 200, 40);
const engine::Color kUnlit = engine::Color::FromBytes(200, 200, 200);
}  // namespace

void ReviewStarsDialog::Awake() {
  Expose("GiveStars", [this](const std::string& count) {
    if (count.size() == 1 && count[0] >= '1' && count[0] <= '5') GiveStars(count[0] - '0');
  });
  Expose("Dismiss", [this] { Dismiss(); });
}

void ReviewStarsDialog::Open(std::function<void(int)> closed) {
  closed_ = std::move(closed);
  // Clears the stars lit by the previous answer before the dialog becomes visible.
  Light(0);
  gameObject().SetActive(true);
}

void ReviewStarsDialog::GiveStars(int count) {
  if (count < 1 || count > 5) return;
  Light(count);
  Close(count);
}

void ReviewStarsDialog::OnDisable() {
  // Hidden by anything else (a scene switch): the flow must still end.
  if (closed_) Close(0);
}

void ReviewStarsDialog::Close(int stars) {
  // Taken out before hiding, because SetActive(false) triggers OnDisable, which would otherwise
  // find the callback and report 0 in place of the stars given.
  auto closed = std::move(closed_);
  // A moved-from std::function has no specified content, so it is emptied explicitly for isOpen
  // and OnDisable.
  closed_ = nullptr;
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  // Called last, when the dialog is already closed, so the callback may open it again.
  if (closed) closed(stars);
}

void ReviewStarsDialog::Light(int count) {
  // A count of 3 lights indices 0, 1 and 2; a count of 0 lights none.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (auto* star = stars[i].get()) star->color = static_cast<int>(i) < count ? kLit : kUnlit;
}

bool InGameReviewDialog::Show(std::function<void(int stars)> closed) {
  ReviewStarsDialog* dialog = dialog_.get();
  // On false the callback is never called, so the caller has to finish the flow itself.
  if (!dialog || dialog->isOpen()) return false;
  dialog->Open(std::move(closed));
  return true;
}
