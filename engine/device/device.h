#pragma once
// The process-wide DeviceInfo: a DesktopDeviceInfo until something else is installed.
// Tests install a FakeDeviceInfo with Replace and put the previous one back afterwards.
// Swap on the main thread only.
#include <memory>

#include "engine/device/device_info.h"

namespace engine {

class Device {
 public:
  static DeviceInfo& current();
  // Installs `device` (a fresh DesktopDeviceInfo when null); returns the previous one.
  static std::unique_ptr<DeviceInfo> Replace(std::unique_ptr<DeviceInfo> device);
};

}  // namespace engine
