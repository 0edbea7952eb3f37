#pragma once
// The panel's piece order: a forward Fisher-Yates shuffle (for i from 0 to n - 1, swap
// element i with one picked uniformly from i to n - 1, both included). The random source is
// passed in, so a seeded source gives the same order on every run and platform.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace BasicCoding {

// Uniform whole numbers from a seeded 64-bit Mersenne twister. The range reduction is our
// own (rejection sampling), not the standard library's distribution, whose results differ
// between library implementations.
class RandomRange {
 public:
  explicit RandomRange(std::uint64_t seed) : engine_(seed) {}
  // A whole number from lo to hi, both included (lo when hi <= lo).
  int operator()(int lo, int hi);

 private:
  std::mt19937_64 engine_;
};

// `pick(lo, hi)` returns a whole number from lo to hi, both included. Shuffles in place and
// returns the same list.
template <typename T, typename Pick>
std::vector<T>& ShuffleListOrder(std::vector<T>& list, Pick&& pick) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) {
    const int j = pick(i, n - 1);
    if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
  return list;
}

}  // namespace BasicCoding
