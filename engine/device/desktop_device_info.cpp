/*
 * Answers device queries from three sources: values pushed in through setters, facts read from the
 * OS on each call, and the POSIX locale unless an override is set. Hardware look-ups fall through
 * to a plainer answer when a source gives nothing, so callers get a fallback value, not an error.
 * Addresses take a path of their own: OpenURL records them, filters them by scheme, then passes
 * them to the opener chosen at construction.
 */
#include "engine/device/desktop_device_info.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/device/system_locale.h"

namespace engine {
namespace {

std::string Trim(std::string s) {
  // The cast matters: isspace is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.back())) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && space(s[start])) ++start;
  return s.substr(start);
}

// A file that is missing or unreadable leaves the line empty, so callers test for an empty string,
// not an error.
std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

bool IsHeadless() {
  if (const char* flag = std::getenv("PASITO_OPEN_URL"); flag && std::string_view(flag) == "0") {
    return true;
  }
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool OpenWithSystem(const std::string& address) {
  // Counts as success, so a headless run does not look like a failed open.
  if (IsHeadless()) {
    log::Infof("OpenURL {} (headless run: not opened)", address);
    return true;
  }
  // SDL_OpenURL needs no SDL_Init; on Linux it hands the address to xdg-open as one argument.
  if (SDL_OpenURL(address.c_str()) != 0) {
    log::Warningf("OpenURL {} failed: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() : DesktopDeviceInfo(OpenWithSystem) {}

DesktopDeviceInfo::DesktopDeviceInfo(UrlOpener opener) : opener_(std::move(opener)) {}

void DesktopDeviceInfo::SetScreen(int width, int height, float dpi) {
  width_ = width;
  height_ = height;
  dpi_ = dpi;
}

void DesktopDeviceInfo::SetSafeArea(Rect area) {
  safe_area_ = area;
  safe_area_set_ = true;
}

void DesktopDeviceInfo::SetRefreshRate(int hz) {
  refresh_rate_ = hz;
}

Rect DesktopDeviceInfo::SafeArea() const {
  // A flag, not a test for an empty rectangle, marks the area as set; from then on SetScreen no
  // longer affects the result.
  if (safe_area_set_) return safe_area_;
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void DesktopDeviceInfo::SetSleepTimeout(int timeout) {
  sleep_timeout_ = timeout;
  // Before the window exists there is nothing to tell; the window layer applies the setting
  // when it starts the video subsystem.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    if (timeout == kSleepNever) {
      SDL_DisableScreenSaver();
    } else {
      // Every value but kSleepNever ends up here, including a number of seconds, which is stored
      // but not passed to SDL.
      SDL_EnableScreenSaver();
    }
  }
}

std::string DesktopDeviceInfo::DeviceModel() const {
  std::string model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!model.empty()) return model;
  utsname names{};
  if (uname(&names) == 0) return std::string(names.sysname) + " " + names.machine;
  return "Unknown";
}

int DesktopDeviceInfo::SystemMemoryMB() const {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages > 0 && page_size > 0) {
    // Widened before multiplying, so the byte count doesn't overflow where long has 32 bits.
    // 4194304 pages of 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
  }
  std::ifstream meminfo("/proc/meminfo");
  std::string label;
  long long kib = 0;
  while (meminfo >> label >> kib) {
    if (label == "MemTotal:") return static_cast<int>(kib / 1024);
    // Skips the unit after the number, so the next read starts at a label.
    meminfo.ignore(256, '\n');
  }
  return 0;
}

std::string DesktopDeviceInfo::PlatformName() const {
  utsname names{};
  if (uname(&names) == 0) return names.sysname;
  return "Linux";
}

std::string DesktopDeviceInfo::SystemLanguage() const {
  if (!language_override_.empty()) return language_override_;
  return ParsePosixLocale(MessagesLocaleFromEnvironment()).language;
}

std::string DesktopDeviceInfo::CountryCode() const {
  if (!country_override_.empty()) return country_override_;
  return ParsePosixLocale(MessagesLocaleFromEnvironment()).country;
}

std::string DesktopDeviceInfo::Version() const {
#ifdef PASITO_VERSION
  return PASITO_VERSION;
#else
  return "0.0.0";
#endif
}

bool DesktopDeviceInfo::IsOpenableAddress(std::string_view address) {
  for (char c : address) {
    // Refuses spaces and control characters anywhere in the address; bytes from 0x80 up pass.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  for (std::string_view scheme : {"https://", "http://", "market://", "mailto:"}) {
    if (address.size() > scheme.size()) {
      bool same = true;
      for (std::size_t i = 0; i < scheme.size() && same; ++i) {
        same = std::tolower(static_cast<unsigned char>(address[i])) == scheme[i];
      }
      if (same) return true;
    }
  }
  return false;
}

void DesktopDeviceInfo::OpenURL(std::string_view address) {
  requested_urls_.emplace_back(address);
  if (!IsOpenableAddress(address)) {
    log::Warningf("OpenURL refused \"{}\": only http, https, market and mailto addresses open",
                  address);
    return;
  }
  // An empty std::function would throw when called. The opener's result is dropped, as the
  // interface reports no error.
  if (opener_) opener_(std::string(address));
}

}  // namespace engine
