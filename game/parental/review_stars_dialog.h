#pragma once
// The desktop stand-in for a store's review dialog, drawn in the game: five stars to tap and
// a "not now". InGameReviewDialog hands it to the desktop review service.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/image.h"
#include "services/review/review_dialog.h"

class ReviewStarsDialog : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> stars;  // left to right

  // Shows the dialog; `closed` gets the stars given (0 when dismissed).
  void Open(std::function<void(int)> closed);
  void GiveStars(int count);
  void Dismiss() { Close(0); }
  bool isOpen() const { return static_cast<bool>(closed_); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Close(int stars);
  void Light(int count);
  std::function<void(int)> closed_;
};

class InGameReviewDialog final : public services::ReviewDialog {
 public:
  explicit InGameReviewDialog(engine::Handle<ReviewStarsDialog> dialog) : dialog_(dialog) {}
  bool Show(std::function<void(int stars)> closed) override;

 private:
  engine::Handle<ReviewStarsDialog> dialog_;
};
