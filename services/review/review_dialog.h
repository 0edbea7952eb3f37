#pragma once
// Whatever draws the review dialog on the desktop (the game builds one of its own). `closed`
// gets the stars given, 1 to 5, or 0 when the dialog was dismissed.
#include <functional>

namespace services {

class ReviewDialog {
 public:
  virtual ~ReviewDialog() = default;
  // Returns false when the dialog cannot be shown now (nothing is called then).
  virtual bool Show(std::function<void(int stars)> closed) = 0;
};

}  // namespace services
