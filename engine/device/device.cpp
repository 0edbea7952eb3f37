/*
 * Holds the process's one DeviceInfo in a function-local static, built on first use, with a mutex
 * around reading and swapping the pointer.
 */
#include "engine/device/device.h"

#include <mutex>

#include "engine/device/desktop_device_info.h"

namespace engine {
namespace {

struct CurrentDevice {
  std::mutex mutex;
  std::unique_ptr<DeviceInfo> device = std::make_unique<DesktopDeviceInfo>();
};

CurrentDevice& Current() {
  static CurrentDevice current;
  return current;
}

}  // namespace

DeviceInfo& Device::current() {
  auto& holder = Current();
  std::lock_guard lock(holder.mutex);
  return *holder.device;
}

std::unique_ptr<DeviceInfo> Device::Replace(std::unique_ptr<DeviceInfo> device) {
  if (!device) device = std::make_unique<DesktopDeviceInfo>();
  auto& holder = Current();
  std::lock_guard lock(holder.mutex);
  // The parameter now holds the old device, so returning it gives the caller ownership; references
  // from current() last only as long as that object.
  std::swap(holder.device, device);
  return device;
}

}  // namespace engine
