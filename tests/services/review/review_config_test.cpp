/*
 * Checks that ParseReviewConfig turns JSON text into settings or an error: the error is empty on
 * success, and otherwise opens with the source name passed as the second argument.
 */
#include "services/review/review_config.h"

#include <gtest/gtest.h>

using services::ParseReviewConfig;

TEST(ReviewConfig, ReadsFailuresAndTheDialogSwitchKeepingDefaultsForAbsentFields) {
  const auto all = ParseReviewConfig(
      R"({"request_error": -1, "launch_error": 3, "show_dialog": false})", "review.json");
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.config.requestError, -1);
  EXPECT_EQ(all.config.launchError, 3);
  EXPECT_FALSE(all.config.showDialog);

  // An empty object is valid input and shows the defaults: no error code, and the dialog switched
  // on.
  const auto none = ParseReviewConfig("{}", "review.json");
  EXPECT_EQ(none.error, "");
  EXPECT_EQ(none.config.requestError, 0);
  EXPECT_TRUE(none.config.showDialog);
}

TEST(ReviewConfig, BadInputNamesTheSourceAndTheField) {
  EXPECT_EQ(ParseReviewConfig(R"({"request_error": "x"})", "review.json").error,
            "review.json: field 'request_error' must be an integer");
  // 1e20 is read as a floating-point number and fails the integer check. 99999999999 below is an
  // integer, but above 2147483647, so it fails the range check instead.
  EXPECT_EQ(ParseReviewConfig(R"({"launch_error": 1e20})", "review.json").error,
            "review.json: field 'launch_error' must be an integer");
  EXPECT_EQ(ParseReviewConfig(R"({"launch_error": 99999999999})", "review.json").error,
            "review.json: field 'launch_error' must be a 32-bit integer");
  EXPECT_EQ(ParseReviewConfig(R"({"show_dialog": 1})", "review.json").error,
            "review.json: field 'show_dialog' must be true or false");
  EXPECT_EQ(ParseReviewConfig("[]", "review.json").error, "review.json: not a JSON object");
}
