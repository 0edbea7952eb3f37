#pragma once
// The review service on a desktop: a request completes on the next frame, a launch shows the
// game's own stars dialog. While that dialog is up the app counts as out of focus, exactly as
// when a store's dialog covers a phone's app, so the game's "did a dialog come up?" logic is
// exercised for real. Failures and a held-back dialog come from ReviewConfig.
#include <memory>

#include "services/review/review_config.h"
#include "services/review/review_dialog.h"
#include "services/review/review_service.h"

namespace services {

class DesktopReviewService final : public ReviewService {
 public:
  DesktopReviewService(std::shared_ptr<ReviewDialog> dialog, ReviewConfig config);

  void RequestReviewFlow(std::function<void(ReviewRequestResult)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int error)> done) override;

  // Stars of the last dialog closed (0: dismissed or none yet); for the log and tests.
  int lastStars() const { return *last_stars_; }

 private:
  std::shared_ptr<ReviewDialog> dialog_;
  ReviewConfig config_;
  int next_flow_ = 1;
  std::shared_ptr<int> last_stars_ = std::make_shared<int>(0);
};

}  // namespace services
