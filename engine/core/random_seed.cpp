/*
 * Draws seeds from one process-wide random device, read by one thread at a time.
 */
#include "engine/core/random_seed.h"

#include <mutex>
#include <random>

namespace engine {

std::uint32_t RandomSeed() {
  static std::mutex mutex;
  static std::random_device device;
  const std::lock_guard lock(mutex);
  return device();
}

}  // namespace engine
