/*
 * Checks the desktop device, a fake for tests, and the shared slot through which the engine
 * reaches the current device. The desktop one takes a callback that opens addresses, so the tests
 * can see which ones get through without opening anything. Screen values are stored as the window
 * layer reports them, and the fake keeps requests in a list and exposes its events so a test can
 * raise them.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/device/desktop_device_info.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"

namespace engine {
namespace {

TEST(DesktopDeviceInfo, ReportsTheMachineAndTheApp) {
  DesktopDeviceInfo device([](const std::string&) { return true; });
  EXPECT_GT(device.SystemMemoryMB(), 0);
  EXPECT_FALSE(device.DeviceModel().empty());
  EXPECT_FALSE(device.PlatformName().empty());
  EXPECT_EQ(device.PackageId(), "com.pasito.game");
  EXPECT_EQ(device.ProductName(), "Pasito");
  EXPECT_EQ(device.Version(), PASITO_VERSION);
}

TEST(DesktopDeviceInfo, ScreenIsWhatTheWindowLayerLastReported) {
  DesktopDeviceInfo device([](const std::string&) { return true; });
  // Defaults that hold until SetScreen is called for the first time.
  EXPECT_EQ(device.ScreenWidth(), 1280);
  EXPECT_EQ(device.ScreenHeight(), 720);
  EXPECT_EQ(device.Dpi(), 96);
  device.SetScreen(1920, 1080, 144);
  // The safe area follows the screen until the platform reports a smaller one.
  EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 1920, 1080}));
  device.SetSafeArea({0, 40, 1920, 1000});
  device.SetScreen(2560, 1440, 144);
  // Once a safe area has been reported it stays as it is, even though the screen has grown since.
  EXPECT_EQ(device.SafeArea(), (Rect{0, 40, 1920, 1000}));
  device.SetSleepTimeout(kSleepNever);
  EXPECT_EQ(device.SleepTimeout(), kSleepNever);
  device.SetTargetFrameRate(30);
  EXPECT_EQ(device.TargetFrameRate(), 30);
}

TEST(DesktopDeviceInfo, OpensOnlyWebMailAndStoreAddresses) {
  std::vector<std::string> opened;
  DesktopDeviceInfo device([&](const std::string& a) {
    opened.push_back(a);
    return true;
  });
  log::LogCapture capture;
  // The first four must be opened, with the scheme matched regardless of case. The other six are
  // refused: a local file, a bare path, an option, a script, an address with a space and one with
  // nothing after the scheme.
  const std::vector<std::string> addresses = {
      "https://example.org/privacy",
      "market://details?id=com.pasito.game",
      "HTTP://example.org",
      "mailto:hola@example.org",
      "file:///etc/passwd",
      "/usr/bin/xterm",
      "--help",
      "javascript:alert(1)",
      "https://example.org/a b",
      "https://",
  };
  for (const auto& a : addresses) device.OpenURL(a);
  EXPECT_EQ(opened, (std::vector<std::string>{addresses.begin(), addresses.begin() + 4}));
  // The list of requests keeps the refused addresses too, in the order asked.
  EXPECT_EQ(device.requested_urls(), addresses);
  EXPECT_EQ(capture.Count("OpenURL refused"), 6u);
}

TEST(FakeDeviceInfo, RecordsOpenedAddressesAndCarriesNotices) {
  FakeDeviceInfo fake;
  fake.OpenURL("market://details?id=com.pasito.game");
  fake.OpenURL("file:///anything");  // the fake keeps everything, to show what was asked
  EXPECT_EQ(fake.opened_urls,
            (std::vector<std::string>{"market://details?id=com.pasito.game", "file:///anything"}));
  int low_memory = 0;
  std::vector<bool> pauses;
  fake.LowMemory().Subscribe([&] { ++low_memory; });
  fake.ApplicationPause().Subscribe([&](bool paused) { pauses.push_back(paused); });
  // The test plays the platform's part: it raises the same event it subscribed to.
  fake.LowMemory().Raise();
  fake.ApplicationPause().Raise(true);
  fake.ApplicationPause().Raise(false);
  EXPECT_EQ(low_memory, 1);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(Device, CurrentIsTheDesktopUntilReplaced) {
  EXPECT_NE(dynamic_cast<DesktopDeviceInfo*>(&Device::current()), nullptr);
  auto fake = std::make_unique<FakeDeviceInfo>();
  fake->system_language = "Spanish";
  // Taken before the move, which leaves the owning pointer empty.
  auto* raw = fake.get();
  auto previous = Device::Replace(std::move(fake));
  EXPECT_EQ(&Device::current(), raw);
  EXPECT_EQ(Device::current().SystemLanguage(), "Spanish");
  // The current device is shared by the whole process, so the desktop one is put back for the
  // tests that run later. This also gives up the fake, and raw must not be used after it.
  Device::Replace(std::move(previous));
  EXPECT_NE(dynamic_cast<DesktopDeviceInfo*>(&Device::current()), nullptr);
}

}  // namespace
}  // namespace engine
