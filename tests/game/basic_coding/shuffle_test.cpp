/*
 * Checks ShuffleListOrder first with pickers that return a known index, which makes each swap
 * predictable, and then with a seeded RandomRange for repeatability and an even spread. The picker
 * is any callable that takes the lowest and highest candidate index, both included, and returns
 * one of them. Numbers supplies the sorted starting list, so an unchanged order is easy to
 * recognise.
 */
#include "game/basic_coding/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace BasicCoding {
namespace {

std::vector<int> Numbers(int n) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// With the last candidate always picked, 0 1 2 3 becomes 3 1 2 0, then 3 0 2 1, then 3 0 1 2, and
// the final swap of the last place with itself changes nothing.
TEST(BasicCodingShuffleListOrder, SwapsEachPlaceWithOnePickedFromItselfToTheEnd) {
  std::vector<std::pair<int, int>> asked;
  std::vector<int> list = Numbers(4);
  // Always the last candidate: 0<->3, 1<->3, 2<->3, 3<->3.
  ShuffleListOrder(list, [&](int lo, int hi) {
    asked.emplace_back(lo, hi);
    return hi;
  });
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(list, (std::vector<int>{3, 0, 1, 2}));

  std::vector<int> same = Numbers(4);
  ShuffleListOrder(same, [](int lo, int) { return lo; });
  EXPECT_EQ(same, Numbers(4));
}

TEST(BasicCodingShuffleListOrder, TheSameSeedGivesTheSameOrderAndEveryOrderIsAPermutation) {
  std::vector<int> a = Numbers(12), b = Numbers(12);
  RandomRange first(7), second(7);
  EXPECT_EQ(&ShuffleListOrder(a, first), &a) << "shuffles in place and returns the list";
  ShuffleListOrder(b, second);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, Numbers(12));
  // Sorting must bring back the starting list, which shows that no number was lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, Numbers(12));
}

TEST(BasicCodingShuffleListOrder, EveryOrderOfThreePiecesComesUpAboutEquallyOften) {
  RandomRange random(2024);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<int> list = Numbers(3);
    ++seen[ShuffleListOrder(list, random)];
  }
  ASSERT_EQ(seen.size(), 6u);
  // Each of the six orders is expected 1000 times, and 850 to 1150 is accepted. The standard
  // deviation is about 29, so the margin is about five of them.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);
}

TEST(BasicCodingRandomRange, StaysWithinBothEndsAndReachesThem) {
  RandomRange random(1);
  bool low = false, high = false;
  for (int i = 0; i < 1000; ++i) {
    const int n = random(1, 9);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 9);
    low = low || n == 1;
    high = high || n == 9;
  }
  EXPECT_TRUE(low && high);
  // A range whose ends are equal has one possible answer.
  EXPECT_EQ(random(5, 5), 5);
}

}  // namespace
}  // namespace BasicCoding
