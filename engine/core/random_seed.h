#pragma once
// A seed for a generator that should play differently from run to run (a cheer picked at
// random, a shuffled order). One random device serves the whole process: opening a new one
// for every seed costs more than a whole frame of a headless run.
#include <cstdint>

namespace engine {

std::uint32_t RandomSeed();

}  // namespace engine
