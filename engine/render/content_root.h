#pragma once
// Where picture files are read from. Kept to one small function so the resource store can take
// over later: a settable root first, then PASITO_CONTENT_DIR, then "content".
#include <string>
#include <string_view>

namespace engine {

std::string ContentRoot();
// Empty restores the environment / default lookup.
void SetContentRoot(std::string root);
std::string ContentPath(std::string_view relative);

}  // namespace engine
