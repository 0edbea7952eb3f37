/*
 * The getters read their fields at each call, so a test can change a field at any moment and the
 * next query sees it. The two setters write the same fields their getters return, which lets a
 * test read back what the code under test asked for. Values are neither checked nor kept
 * consistent with one another.
 */
#pragma once
// A DeviceInfo whose every fact is a public field, for tests. OpenURL only records.
#include <string>
#include <vector>

#include "engine/device/device_info.h"

namespace engine {

class FakeDeviceInfo : public DeviceInfo {
 public:
  int screen_width = 1920;
  int screen_height = 1080;
  float dpi = 326;
  // Independent of screen_width and screen_height: a test that changes those must set this too, or
  // it still describes 1920 by 1080.
  Rect safe_area{0, 0, 1920, 1080};
  int refresh_rate = 60;
  int sleep_timeout = kSleepSystemSetting;
  std::string device_model = "Test Phone";
  int system_memory_mb = 4096;
  std::string platform_name = "Android";
  std::string system_language = "English";
  std::string country_code = "US";
  std::string package_id = "com.pasito.game";
  std::string product_name = "Pasito";
  std::string version = "1.0.0";
  int target_frame_rate = -1;
  // In call order, with repeated addresses kept.
  std::vector<std::string> opened_urls;

  int ScreenWidth() const override { return screen_width; }
  int ScreenHeight() const override { return screen_height; }
  float Dpi() const override { return dpi; }
  Rect SafeArea() const override { return safe_area; }
  int RefreshRate() const override { return refresh_rate; }
  int SleepTimeout() const override { return sleep_timeout; }
  void SetSleepTimeout(int timeout) override { sleep_timeout = timeout; }
  std::string DeviceModel() const override { return device_model; }
  int SystemMemoryMB() const override { return system_memory_mb; }
  std::string PlatformName() const override { return platform_name; }
  std::string SystemLanguage() const override { return system_language; }
  std::string CountryCode() const override { return country_code; }
  std::string PackageId() const override { return package_id; }
  std::string ProductName() const override { return product_name; }
  std::string Version() const override { return version; }
  int TargetFrameRate() const override { return target_frame_rate; }
  void SetTargetFrameRate(int fps) override { target_frame_rate = fps; }
  // Builds an owned string from the view, so the record outlives the caller's buffer.
  void OpenURL(std::string_view address) override { opened_urls.emplace_back(address); }
};

}  // namespace engine
