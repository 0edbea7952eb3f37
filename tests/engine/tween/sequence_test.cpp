// Timelines: placement, callbacks in time order, loops, rewind, and the hop built on them.
#include <algorithm>

#include "tests/engine/tween/tween_fixture.h"

using namespace engine;
using namespace engine::tween;
using tween_test::Events;
using tween_test::TweenTest;

using TweenSequence = TweenTest;

namespace {
// A callback's name and the world time at which it fired.
struct Stamp {
  std::string name;
  double at;
};
}  // namespace

class TweenSequenceOrder : public TweenTest, public ::testing::WithParamInterface<float> {};

// The same timeline stepped at the fixed step and in one huge frame: callbacks come in time
// order either way.
TEST_P(TweenSequenceOrder, AppendJoinInsertAndCallbacksFireInTimeOrder) {
  std::vector<Stamp> stamps;
  // Makes a callback that records its name. The name is captured by copy because the parameter is
  // gone by the time the callback fires.
  auto stamp = [&](std::string name) {
    return [&, name] { stamps.push_back({name, world.clock().time}); };
  };
  auto& other = GameObject::Create("Other")->transform();
  // Move A runs from 0 to 0.5 s with the joined move beside it until 0.25. The interval lasts
  // until 0.75, then B runs until 1.25. The inserted parts are added last, yet they fire at 0.2
  // and 0.3, by their place in time.
  NewSequence()
      .Append(DOLocalMoveX(t, 1, 0.5f).OnComplete(stamp("A done")))
      .Join(DOLocalMoveX(other, 1, 0.25f).OnComplete(stamp("joined done")))
      .AppendCallback(stamp("after A"))
      .AppendInterval(0.25f)
      .Append(DOLocalMoveY(t, 1, 0.5f).OnStart(stamp("B start")).OnComplete(stamp("B done")))
      .InsertCallback(0.3f, stamp("inserted"))
      .Insert(0.1f, DOLocalRotate(t, 90, 0.1f).OnComplete(stamp("spin done")))
      .OnComplete(stamp("sequence done"));
  const float step = GetParam();
  // Stops once all eight callbacks have come. The limit of 200 steps ends the loop if one never
  // does; small steps need about 75, the huge one a single step.
  for (int i = 0; i < 200 && stamps.size() < 8; ++i) world.Step(step);

  std::vector<std::string> names;
  for (const auto& s : stamps) names.push_back(s.name);
  EXPECT_EQ(names, (Events{"spin done", "joined done", "inserted", "A done", "after A", "B start",
                           "B done", "sequence done"}));
  // Times are compared only for small steps, since in a single five-second frame every callback
  // sees the same clock. A callback may come up to one step after its exact moment.
  if (step < 0.1f) {
    const double expected[] = {0.2, 0.25, 0.3, 0.5, 0.5, 0.75, 1.25, 1.25};
    for (std::size_t i = 0; i < stamps.size(); ++i)
      EXPECT_NEAR(stamps[i].at, expected[i], step + 1e-4) << stamps[i].name;
  }
  EXPECT_EQ(t.localPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(t.localRotation(), 90.f);
}

INSTANTIATE_TEST_SUITE_P(Steps, TweenSequenceOrder, ::testing::Values(1.f / 60, 5.f));

TEST_F(TweenSequence, PrependIntervalAndDelayShiftTheWholeTimeline) {
  // The delay and the prepended interval add up: the move starts at 0.5 s and ends at 1.0, between
  // the two checks.
  auto seq = NewSequence().Append(DOLocalMoveX(t, 1, 0.5f)).PrependInterval(0.25f).SetDelay(0.25f);
  world.RunFor(0.5);
  EXPECT_EQ(x(), 0.f);
  world.RunFor(0.55);
  EXPECT_EQ(x(), 1.f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, ACreatedSequenceHeldPausedStartsOnPlay) {
  auto seq = NewSequence();
  // Paused before any part is added, the sequence must not move during the whole second that
  // follows. Played for 0.75 s, it finishes the first move and half of the second, from 1 to 3,
  // which gives 2.
  seq.Pause();
  seq.Append(DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(DOLocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear));
  world.RunFor(1.0);
  EXPECT_EQ(x(), 0.f);
  seq.Play();
  world.RunFor(0.75);
  // The second move starts from where the first ended.
  EXPECT_NEAR(x(), 2.f, 1e-4f);
}

TEST_F(TweenSequence, KillingTheSequenceFromANestedCallbackStopsEverything) {
  // Declared on its own so that the callback can refer to it. The handle is assigned before the
  // world runs, so it is valid when Kill is called, in the middle of the sequence's own update.
  SequenceHandle seq;
  seq = NewSequence()
            .Append(DOLocalMoveX(t, 1, 0.5f).OnComplete([&] { seq.Kill(); }))
            .Append(DOLocalMoveX(t, 2, 0.5f).OnStart(Note("second")))
            .OnComplete(Note("done"));
  world.RunFor(2.0);
  // Killing is not completing: neither the next move's start nor the sequence's own completion is
  // reported, and x stays where the first move ended.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(x(), 1.f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, RestartLoopsReplayTheTimelineAndItsCallbacks) {
  NewSequence()
      .Append(DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback(Note("lap"))
      .SetLoops(2)
      .OnStepComplete(Note("step"));
  // One lap of 0.5 s and half of the next. The second lap starts again from 0, so x is 0.5 and not
  // 1.5, and the callback inside the lap comes before the step event.
  world.RunFor(0.75);
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  EXPECT_EQ(events, (Events{"lap", "step"}));
  world.RunFor(0.5);
  EXPECT_EQ(x(), 1.f);
  EXPECT_EQ(events, (Events{"lap", "step", "lap", "step"}));
}

TEST_F(TweenSequence, SmoothRewindBringsEveryPartBackAndFiresOnRewindOnce) {
  auto seq = NewSequence()
                 .Append(DOLocalMoveX(t, 1, 0.5f))
                 .Append(DOLocalMoveY(t, 1, 0.5f))
                 .OnRewind(Note("rewind"));
  world.RunFor(0.75);
  seq.SmoothRewind();
  // Going back takes as long as going forward did, 0.75 s. After 0.7 s nothing may be reported
  // yet; after 0.8 s the rewind is complete.
  world.RunFor(0.7);
  EXPECT_TRUE(events.empty());
  world.RunFor(0.1);
  EXPECT_EQ(events, (Events{"rewind"}));
  EXPECT_EQ(t.localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweenSequence, JumpLandsOnTheEndAndPeaksAtTheJumpPower) {
  t.SetPosition({1, 2, 0});
  TweenParams moves;
  // SetAs puts these settings on the whole jump, so the delay also holds back the parts joined and
  // inserted below.
  moves.SetDelay(0.25f).OnPlay(Note("play")).OnComplete(Note("landed"));
  float peak = -100;
  DOJump(t, {3, 2, 0}, 0.2f, 1, 0.7f)
      .SetAs(moves)
      .Join(DOLocalRotate(t, 360, 0.7f).SetRelative())
      .InsertCallback(0.6f, Note("protected no more"))
      .OnUpdate([&] { peak = std::max(peak, t.position().y); });
  // Still inside the delay of 0.25 s. The next run reaches 0.87 s, past the inserted call at 0.85
  // but short of the landing at 0.95, which the last 0.1 s covers.
  world.RunFor(0.23);
  EXPECT_TRUE(events.empty());
  world.RunFor(0.64);  // 0.25 s delay, then the call 0.6 s into the hop
  EXPECT_EQ(events, (Events{"play", "protected no more"}));
  world.RunFor(0.1);
  EXPECT_EQ(events, (Events{"play", "protected no more", "landed"}));
  EXPECT_EQ(t.position(), (Vector3{3, 2, 0}));
  // The hop starts and ends at height 2 with a jump power of 0.2, so its top is at 2.2.
  EXPECT_NEAR(peak, 2.2f, 1e-3f);
  // A full relative turn ends at 360 and is not wrapped back to 0.
  EXPECT_EQ(t.localRotation(), 360.f);
}

TEST_F(TweenSequence, SeveralHopsTouchTheLineBetweenThem) {
  std::vector<float> heights;
  DOJump(t, {4, 0, 0}, 1, 2, 1).OnUpdate([&] { heights.push_back(t.position().y); });
  world.RunFor(1.1);
  // One second gives 60 updates, and none follow the end although the run lasts 1.1 s. Entry n is
  // taken at (n + 1) / 60 s, so entry 14 is at 0.25 s.
  ASSERT_EQ(heights.size(), 60u);
  EXPECT_NEAR(heights[14], 1.f, 1e-3f);  // middle of the first hop (0.25 s)
  EXPECT_NEAR(heights[29], 0.f, 1e-3f);  // between the hops (0.5 s)
  EXPECT_NEAR(heights[44], 1.f, 1e-3f);  // middle of the second hop
  EXPECT_EQ(t.position(), (Vector3{4, 0, 0}));
}
