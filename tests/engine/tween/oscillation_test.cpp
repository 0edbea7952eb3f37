// Punches and shakes: they move the target and always end exactly where it started.
#include <functional>

#include "tests/engine/tween/tween_fixture.h"

using namespace engine;
using namespace engine::tween;
using tween_test::TweenTest;

namespace {

// The default comparison is exact on every float, so even a tiny leftover offset counts as a
// difference.
struct State {
  Vector3 position;
  float rotation;
  Vector3 scale;
  bool operator==(const State&) const = default;
};

State Read(const Transform& t) {
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

// One kind of punch or shake. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores. The start function returns the tween's handle, which lets the
// test attach its own update callback.
struct OscillationCase {
  const char* name;
  std::function<TweenHandle(Transform&)> start;
};

class TweenOscillation : public TweenTest, public ::testing::WithParamInterface<OscillationCase> {};

}  // namespace

TEST_P(TweenOscillation, MovesThenEndsExactlyWhereItStarted) {
  // None of these are the usual defaults, so a tween that ends at zero, or at a scale of one,
  // instead of at its starting point would be caught.
  t.SetLocalPosition({1.5f, -2, 0});
  t.SetLocalRotation(30);
  t.SetLocalScale({2, 2, 1});
  const State before = Read(t);
  bool moved = false;
  // The flag stays true once any update has seen a changed state. Without it, a tween that did
  // nothing would pass the final comparison.
  GetParam().start(t).OnUpdate([&] { moved = moved || !(Read(t) == before); });
  // One second outlasts the longest case, 0.8 s. A longer case needs a longer run, or the check
  // would read it in mid-swing.
  world.RunFor(1.0);
  EXPECT_TRUE(moved);
  EXPECT_EQ(Read(t), before);
}

// The last argument names each test after its case, so a failure shows "PunchScale" and not just
// an index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenOscillation,
    ::testing::Values(
        OscillationCase{"PunchPosition",
                        [](Transform& t) {
                          return DOPunchPosition(t, {-0.25f, 0, 0}, 0.5f, 0, 1);
                        }},
        OscillationCase{"PunchRotation",
                        [](Transform& t) { return DOPunchRotation(t, -30, 0.7f, 10, 1); }},
        OscillationCase{"PunchScale",
                        [](Transform& t) {
                          return DOPunchScale(t, {0.3f, 0.3f, 0}, 0.6f, 8, 0.5f);
                        }},
        OscillationCase{"ShakePosition",
                        [](Transform& t) {
                          return DOShakePosition(t, 0.4f, {0, 0.3f, 0}, 20, 0);
                        }},
        OscillationCase{"ShakePositionRandom",
                        [](Transform& t) { return DOShakePosition(t, 0.8f, 0.5f, 12, 90); }},
        OscillationCase{"ShakeRotation", [](Transform& t) { return DOShakeRotation(t, 0.5f, 15); }},
        OscillationCase{"ShakeScale",
                        [](Transform& t) {
                          return DOShakeScale(t, 0.5f, {0.2f, 0.2f, 0});
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

using TweenShake = TweenTest;

TEST_F(TweenShake, AVerticalShakeStaysOnItsAxisAndSwingsBothWays) {
  // Both start at the rest height of 0, so only real movement can push them past 0.1 on either
  // side. The upper bound is the strength, 0.3, with a little room for rounding.
  float lowest = 0, highest = 0;
  DOShakePosition(t, 0.4f, {0, 0.3f, 0}, 20, 0).OnUpdate([&] {
    EXPECT_EQ(t.localPosition().x, 0.f);
    lowest = std::min(lowest, t.localPosition().y);
    highest = std::max(highest, t.localPosition().y);
  });
  world.RunFor(0.5);
  EXPECT_LT(lowest, -0.1f);
  EXPECT_GT(highest, 0.1f);
  EXPECT_LE(highest, 0.3f + 1e-5f);
}

TEST_F(TweenShake, TheSameSeedGivesTheSameShake) {
  // Each call makes its own world and object, so two runs differ in nothing but the seed, which is
  // set before the shake starts. Every update is recorded, so the whole path is compared and not
  // just its end.
  auto path = [](std::uint32_t seed) {
    World w;
    Transform& t = GameObject::Create("Shaken")->transform();
    Manager().SetRandomSeed(seed);
    std::vector<Vector3> out;
    DOShakePosition(t, 0.5f, 1, 10, 90).OnUpdate([&] { out.push_back(t.localPosition()); });
    w.RunFor(0.6);
    return out;
  };
  EXPECT_EQ(path(7), path(7));
  // A different seed must change the path; otherwise the check above would pass even if the seed
  // were ignored.
  EXPECT_NE(path(7), path(8));
}
