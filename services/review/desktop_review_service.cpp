/*
 * Plays a store's review flow on the desktop: a request yields a numbered flow id, and a launch
 * takes it back and fails, completes without a dialog or shows one. Results are posted to the main
 * thread, except a dialog's closing, which calls back directly.
 */
#include "services/review/desktop_review_service.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace services {
namespace {

// Completions arrive later on the main loop, never inside the call, as a store's do.
void Later(std::function<void()> work) {
  engine::World::Current().mainThread().Post(std::move(work));
}

}  // namespace

DesktopReviewService::DesktopReviewService(std::shared_ptr<ReviewDialog> dialog,
                                           ReviewConfig config)
    : dialog_(std::move(dialog)), config_(config) {}

void DesktopReviewService::RequestReviewFlow(std::function<void(ReviewRequestResult)> done) {
  ReviewRequestResult result;
  if (config_.requestError != 0) {
    result.error = config_.requestError;
  } else {
    result.info = ReviewInfo{"desktop-review-" + std::to_string(next_flow_++)};
  }
  Later([done = std::move(done), result] { done(result); });
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo& info,
                                            std::function<void(int error)> done) {
  // A configured error wins over a missing id: with launchError 5 and an empty flowId the caller
  // gets 5.
  if (config_.launchError != 0 || info.flowId.empty()) {
    const int error = config_.launchError != 0 ? config_.launchError : kReviewInvalidRequest;
    Later([done = std::move(done), error] { done(error); });
    return;
  }
  if (!config_.showDialog || !dialog_) {
    Later([done = std::move(done)] { done(kReviewNoError); });
    return;
  }
  auto callback = std::make_shared<std::function<void(int)>>(std::move(done));
  // The handler holds the counter itself rather than this service, so it can still run after the
  // service is gone.
  auto stars = last_stars_;
  auto finish = [callback, stars](int given) {
    *stars = given;
    engine::log::Infof("Review dialog closed with {} star(s)", given);
    engine::World::Current().SetApplicationFocus(true);
    (*callback)(kReviewNoError);
  };
  // Focus is dropped before Show; done after it, a dialog that closes inside Show would leave the
  // app unfocused.
  engine::World::Current().SetApplicationFocus(false);
  if (!dialog_->Show(finish)) {
    // Nothing came up after all: focus comes straight back, as on a phone.
    engine::World::Current().SetApplicationFocus(true);
    Later([callback] { (*callback)(kReviewNoError); });
  }
}

}  // namespace services
