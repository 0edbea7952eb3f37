/*
 * Checks how the default data directory is chosen from two environment variables. Each case sets
 * both through ScopedEnv, asks for the directory and lets the destructors put the old values back,
 * so the rest of the test process is not affected.
 */
#include "engine/prefs/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      // Null removes the variable, which is a different case from setting it to an empty string.
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, so the destructor knows to remove it again instead
  // of leaving it blank.
  std::optional<std::string> old_;
};

TEST(DefaultDataDirectory, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME is used as it stands. Unset, empty and relative values all fall back
  // to .local/share under HOME.
  const Case cases[] = {
      {"/data/xdg", "/home/ana", "/data/xdg/pasito"},
      {nullptr, "/home/ana", "/home/ana/.local/share/pasito"},
      {"", "/home/ana", "/home/ana/.local/share/pasito"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/pasito"},
  };
  for (const auto& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDirectory(), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace engine
