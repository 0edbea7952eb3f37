#pragma once
// The store's in-app review service as the game sees it: ask for a review flow, then launch it
// with what the request handed back. Both complete later, on the main loop, with an error code
// that is zero on success. Nobody learns whether the user actually left stars: a store keeps
// that to itself, so the game must not depend on it.
#include <functional>
#include <optional>
#include <string>

namespace services {

// What a successful request hands to the launch.
struct ReviewInfo {
  std::string flowId;
};

struct ReviewRequestResult {
  int error = 0;
  std::optional<ReviewInfo> info;
  bool ok() const { return error == 0 && info.has_value(); }
};

// Error codes, as a store reports them (any non-zero value is a failure).
inline constexpr int kReviewNoError = 0;
inline constexpr int kReviewServiceUnavailable = -1;
inline constexpr int kReviewInvalidRequest = -2;

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewRequestResult)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int error)> done) = 0;
};

}  // namespace services
