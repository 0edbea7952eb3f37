#pragma once
// Points the disk cache at an empty folder of the test's own, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/resources/disk_cache.h"

namespace pasito_testing {

class TemporaryCache : public ::testing::Test {
 protected:
  TemporaryCache() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pasito-cache-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    engine::DiskCache::SetFolder(folder_);
  }
  ~TemporaryCache() override {
    engine::DiskCache::SetFolder(std::nullopt);
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path folder_;
};

}  // namespace pasito_testing
