/*
 * Gives each test a folder of its own: the constructor makes it, Write fills it and the destructor
 * deletes it, so no test sees another's files.
 */
#pragma once
// A temporary content root that tests fill with small files, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

class ContentFixture : public ::testing::Test {
 protected:
  ContentFixture() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pasito-content-XXXXXX").string();
    // mkdtemp writes the final name over the X letters, hence the modifiable string. On failure
    // root_ stays empty and the destructor deletes nothing.
    if (mkdtemp(pattern.data())) root_ = pattern;
  }
  ~ContentFixture() override {
    // With an error code remove_all reports a failed delete without throwing from the destructor.
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::filesystem::path root_;
};

}  // namespace engine::testing
