#pragma once
// How the desktop review service behaves, so every branch of the game's rating flow can be
// tried by hand: requests and launches may be made to fail with a chosen code, and the dialog
// may be held back (as a store does once its quota is used up, still reporting success).
#include <string>
#include <string_view>

namespace services {

struct ReviewConfig {
  int requestError = 0;    // "request_error": non-zero fails every request with this code
  int launchError = 0;     // "launch_error": non-zero fails every launch with this code
  bool showDialog = true;  // "show_dialog": false completes a launch without any dialog
};

struct ReviewConfigResult {
  ReviewConfig config;
  std::string error;  // empty when the text was read; else names the source and the field
};

// Reads a JSON object; absent fields keep their defaults. `source` names the text in errors.
ReviewConfigResult ParseReviewConfig(std::string_view json, std::string_view source);

}  // namespace services
