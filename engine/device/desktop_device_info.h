#pragma once
// The device facts of a desktop: hardware from the OS, language and country from the POSIX
// locale, the screen as the window layer reports it (1280x720 at 96 dpi until told).
#include <functional>
#include <string>
#include <vector>

#include "engine/device/device_info.h"

namespace engine {

class DesktopDeviceInfo : public DeviceInfo {
 public:
  // Receives each address OpenURL accepted; true when the system took it.
  using UrlOpener = std::function<bool(const std::string& address)>;

  // Uses SDL_OpenURL, except in a headless run (SDL_VIDEODRIVER offscreen or dummy, or
  // PASITO_OPEN_URL=0), where nobody would see the browser and addresses are only logged.
  DesktopDeviceInfo();
  explicit DesktopDeviceInfo(UrlOpener opener);

  // Called by the window layer when the window or display changes.
  void SetScreen(int width, int height, float dpi);
  void SetSafeArea(Rect area);  // until called, the whole screen
  void SetRefreshRate(int hz);
  // Replaces the locale's language name (the command line's --lang); empty clears it.
  void SetSystemLanguageOverride(std::string name) { language_override_ = std::move(name); }
  // The country code to report instead of the locale's (--country); empty removes it.
  void SetCountryOverride(std::string code) { country_override_ = std::move(code); }

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  float Dpi() const override { return dpi_; }
  Rect SafeArea() const override;
  int RefreshRate() const override { return refresh_rate_; }
  int SleepTimeout() const override { return sleep_timeout_; }
  void SetSleepTimeout(int timeout) override;

  std::string DeviceModel() const override;
  int SystemMemoryMB() const override;
  std::string PlatformName() const override;
  std::string SystemLanguage() const override;
  std::string CountryCode() const override;

  std::string PackageId() const override { return "com.pasito.game"; }
  std::string ProductName() const override { return "Pasito"; }
  std::string Version() const override;
  int TargetFrameRate() const override { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) override { target_frame_rate_ = fps; }

  // Only web, mail and store addresses are handed on: links come from remote configuration,
  // and a file path or another scheme would make the system open or run a local file.
  void OpenURL(std::string_view address) override;
  // Every address OpenURL was given, accepted or not, in order.
  const std::vector<std::string>& requested_urls() const { return requested_urls_; }

  static bool IsOpenableAddress(std::string_view address);

 private:
  UrlOpener opener_;
  std::vector<std::string> requested_urls_;
  int width_ = 1280, height_ = 720;
  float dpi_ = 96;
  bool safe_area_set_ = false;
  Rect safe_area_;
  int refresh_rate_ = 60;
  int sleep_timeout_ = kSleepSystemSetting;
  int target_frame_rate_ = -1;
  std::string language_override_;
  std::string country_override_;
};

}  // namespace engine
