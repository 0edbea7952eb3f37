#pragma once
// What the game may ask of the device and of the app around it: the screen, the hardware,
// the system language and country, the app's identity, and the notices the platform sends.
// One interface; DesktopDeviceInfo is the real one on a desktop, FakeDeviceInfo the settable
// one for tests. The current instance is reached through Device::current().
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

// Values of the screen sleep time-out besides a number of seconds.
inline constexpr int kSleepNever = -1;          // never dim or lock the screen
inline constexpr int kSleepSystemSetting = -2;  // whatever the user set for the system

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  // Screen, in pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual float Dpi() const = 0;
  // The part of the screen not covered by notches or system bars, in pixels.
  virtual Rect SafeArea() const = 0;
  virtual int RefreshRate() const = 0;  // Hz
  virtual int SleepTimeout() const = 0;
  virtual void SetSleepTimeout(int timeout) = 0;

  // Hardware and system.
  virtual std::string DeviceModel() const = 0;
  virtual int SystemMemoryMB() const = 0;
  virtual std::string PlatformName() const = 0;
  // English name of the system language ("Spanish", "Portuguese", ... or "Unknown").
  virtual std::string SystemLanguage() const = 0;
  // Upper-case region code of the system locale ("ES"); empty when it names none.
  virtual std::string CountryCode() const = 0;

  // The app.
  virtual std::string PackageId() const = 0;
  virtual std::string ProductName() const = 0;
  virtual std::string Version() const = 0;
  // Frames per second the loop aims at; -1 leaves it to the platform (vsync on a desktop).
  virtual int TargetFrameRate() const = 0;
  virtual void SetTargetFrameRate(int fps) = 0;

  // Hands an address to the system (browser, store app). No error reaches the caller: an
  // address nothing can open does nothing, as on a phone.
  virtual void OpenURL(std::string_view address) = 0;

  // Raised by the platform layer, on the main loop.
  Event<>& LowMemory() { return low_memory_; }
  // true when the app goes to the background, false when it comes back.
  Event<bool>& ApplicationPause() { return application_pause_; }

 private:
  Event<> low_memory_;
  Event<bool> application_pause_;
};

}  // namespace engine
