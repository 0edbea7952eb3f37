#pragma once
// How much the peak resident size of this process grows during a scope: the kernel's
// high-water mark is reset first (clear_refs 5), so the figure belongs to what ran since.
#include <cstddef>
#include <fstream>
#include <string>

namespace services_test {

class PeakMemory {
 public:
  PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    start_ = Read("VmRSS:");
  }
  // Bytes; 0 where /proc tells nothing.
  std::size_t Growth() const {
    const std::size_t peak = Read("VmHWM:");
    return peak > start_ ? peak - start_ : 0;
  }

 private:
  static std::size_t Read(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    std::size_t kib = 0;
    std::string unit;
    while (status >> name) {
      if (name == field) {
        status >> kib >> unit;
        return kib * 1024;
      }
      std::getline(status, unit);
    }
    return 0;
  }
  std::size_t start_ = 0;
};

}  // namespace services_test
