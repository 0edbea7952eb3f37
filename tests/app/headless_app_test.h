#pragma once
// A test that plays the real game headless: a fake device, a store that lives in memory, a
// 1280x720 offscreen display for the world, and a pointer driver to tap with. `Base` is
// ::testing::Test or a parameterised test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/display.h"

template <typename Base = ::testing::Test>
class HeadlessAppTest : public Base {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<engine::FakeDeviceInfo>();
    device = fake.get();
    previousDevice = engine::Device::Replace(std::move(fake));
    previousPrefs = engine::PlayerPrefs::Replace(nullptr);
    engine::DisplayOptions options;
    options.width = 1280;
    options.height = 720;
    options.headless = true;
    display = std::make_unique<engine::Display>(options);
    ASSERT_TRUE(display->ok()) << display->error();
    pointer = std::make_unique<engine::PointerDriver>(world);
  }
  void TearDown() override {
    pointer.reset();
    display.reset();
    engine::Device::Replace(std::move(previousDevice));
    engine::PlayerPrefs::Replace(std::move(previousPrefs));
  }

  engine::FakeDeviceInfo* device = nullptr;
  std::unique_ptr<engine::DeviceInfo> previousDevice;
  std::unique_ptr<engine::PreferenceStore> previousPrefs;
  engine::World world;
  std::unique_ptr<engine::Display> display;
  std::unique_ptr<engine::PointerDriver> pointer;
};
