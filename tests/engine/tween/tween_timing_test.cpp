// Timing, loops and the operations of a single tween, through a World at the fixed step.
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;
using namespace engine::tween;
using tween_test::Events;
using tween_test::TweenTest;

using TweenTiming = TweenTest;

// Separates the two callbacks: OnStart fires once, before the first OnPlay, and resuming from a
// pause fires OnPlay alone.
TEST_F(TweenTiming, OnPlayFiresWhenTheMotionStartsAfterTheDelayAndAgainOnResume) {
  auto h = DOLocalMoveX(t, 1, 0.5f).SetDelay(0.25f).OnPlay(Note("play")).OnStart(Note("start"));
  world.RunFor(0.2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(x(), 0.f);
  // 0.3 s have now passed, 0.05 s more than the delay, so the motion has started and x has left 0.
  world.RunFor(0.1);
  EXPECT_EQ(events, (Events{"start", "play"}));
  EXPECT_GT(x(), 0.f);
  h.Pause();
  const float paused = x();
  world.RunFor(0.2);
  EXPECT_EQ(x(), paused);
  h.Play();
  world.Step();
  EXPECT_EQ(events, (Events{"start", "play", "play"}));
  EXPECT_GT(x(), paused);
}

TEST_F(TweenTiming, MoveLandsOnItsEndAtTheStatedTimeWithTheDefaultEase) {
  int completed = 0;
  DOLocalMoveY(t, -1, 0.5f).SetDelay(0.25f).OnComplete([&] { ++completed; });
  world.RunFor(0.25 + 0.25);
  // Out-quad is three quarters of the way at half time.
  EXPECT_NEAR(t.position().y, -0.75f, 0.02f);
  // This brings the total to 0.73 s, just short of the 0.75 s of delay plus duration. The next
  // 0.02 s reach it, and the end value is then exact, not merely near.
  world.RunFor(0.23);
  EXPECT_EQ(completed, 0);
  world.RunFor(0.02);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t.position().y, -1.f);
}

// With SetSpeedBased the 4 is a speed in units per second, not a duration. From 2 to 3 is one
// unit, so a leg takes 1 / 4 = 0.25 s, and three incremental legs end at 2 + 3 = 5.
TEST_F(TweenTiming, SpeedBasedIncrementalLegsKilledAfterTheThirdLegEndThreeUnitsAway) {
  t.SetPosition({2, 0, 0});
  int legs = 0;
  // The handle is declared before the tween is built because the step callback captures it by
  // reference and kills the tween through it.
  TweenHandle h;
  h = DOMoveX(t, 3, 4)
          .SetSpeedBased()
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Incremental)
          .OnStepComplete([&] {
            // Killing from inside the callback takes effect at once. The time left over in that
            // frame must not start a fourth leg, or x would end beyond 5.
            if (++legs == 3) h.Kill();
          });
  EXPECT_EQ(h.Duration(false), 0.f);  // known once the motion starts
  world.Step();
  EXPECT_FLOAT_EQ(h.Duration(false), 0.25f);
  // One step and 0.7 s stay under 0.75 s, so two legs are done and the third is still under way.
  world.RunFor(0.7);
  EXPECT_EQ(legs, 2);
  world.RunFor(1.0);
  EXPECT_EQ(legs, 3);
  EXPECT_FALSE(h.IsActive());
  EXPECT_NEAR(x(), 5.f, 1e-4f);
}

TEST_F(TweenTiming, SmoothRewindFromTheMiddleReturnsInTheTimeSpentWithoutItsDelay) {
  auto h = DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnRewind(Note("rewind"));
  world.RunFor(0.5 + 0.4);
  EXPECT_NEAR(x(), 0.4f, 1e-4f);
  h.SmoothRewind();
  world.RunFor(0.2);
  EXPECT_NEAR(x(), 0.2f, 1e-4f);
  world.RunFor(0.18);
  EXPECT_GT(x(), 0.f);
  EXPECT_TRUE(events.empty());
  world.RunFor(0.03);
  EXPECT_EQ(x(), 0.f);
  // A further second shows that the tween rests at its start, neither firing OnRewind again nor
  // playing forward.
  world.RunFor(1.0);
  EXPECT_EQ(events, (Events{"rewind"}));
  EXPECT_EQ(x(), 0.f);
}

// Each leg adds one unit in 0.25 s, so one second leads to 4. The rewind must retrace the legs
// through 3, 2 and 1 instead of jumping to the start of the current leg, and OnRewind waits for
// the true start.
TEST_F(TweenTiming, SmoothRewindOfFourIncrementalLegsComesBackOverFourLegs) {
  auto h = DOMoveX(t, 1, 0.25f)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Incremental)
               .OnRewind(Note("rewind"));
  world.RunFor(1.0);
  EXPECT_NEAR(x(), 4.f, 1e-4f);
  h.SmoothRewind();
  for (float expected : {3.f, 2.f, 1.f}) {
    world.RunFor(0.25);
    EXPECT_NEAR(x(), expected, 1e-4f);
  }
  EXPECT_TRUE(events.empty());
  world.RunFor(0.25);
  EXPECT_EQ(x(), 0.f);
  EXPECT_EQ(events, (Events{"rewind"}));
  EXPECT_TRUE(h.IsActive());  // rewound, not finished: it can be played again
  EXPECT_FALSE(h.IsPlaying());
}

// Nearly every callback is attached, so that a stray one fired by the kill would appear in the
// log.
TEST_F(TweenTiming, KillStopsWhereItIsWithNoCallbackButOnKill) {
  auto h = DOLocalMoveX(t, 1, 1)
               .OnPlay(Note("play"))
               .OnUpdate(Note("update"))
               .OnComplete(Note("complete"))
               .OnStepComplete(Note("step"))
               .OnRewind(Note("rewind"))
               .OnKill(Note("kill"));
  world.RunFor(0.5);
  // OnPlay and OnUpdate have already fired in the first half second. Clearing the log leaves only
  // what the kill causes.
  events.clear();
  const float at = x();
  h.Kill();
  // The second kill finds the tween gone and must not fire OnKill again.
  h.Kill();
  world.RunFor(1.0);
  EXPECT_EQ(events, (Events{"kill"}));
  EXPECT_EQ(x(), at);
  EXPECT_FALSE(h.IsActive());
}

// Complete is called 0.1 s into a 0.5 s delay, so it has to skip the rest of the delay and all
// three laps. OnComplete comes before the OnKill of the automatic kill.
TEST_F(TweenTiming, CompleteLandsAtTheEndAndFiresOnCompleteOnce) {
  auto h = DOLocalMove(t, {2, 3, 0}, 1)
               .SetDelay(0.5f)
               .SetLoops(3, LoopType::Yoyo)
               .OnComplete(Note("complete"))
               .OnKill(Note("kill"));
  world.RunFor(0.1);
  h.Complete();
  // Three yoyo laps end on the far side.
  EXPECT_EQ(t.localPosition(), (Vector3{2, 3, 0}));
  EXPECT_EQ(events, (Events{"complete", "kill"}));
  EXPECT_FALSE(h.IsActive());
  world.RunFor(1.0);
  EXPECT_EQ(events.size(), 2u);
}

// Kill(true) lands the tween and fires OnComplete within the call itself, with no frame stepped in
// between.
TEST_F(TweenTiming, KillWithCompleteFinishesFirst) {
  auto h = DOLocalMoveX(t, 4, 1).OnComplete(Note("complete"));
  h.Kill(true);
  EXPECT_EQ(x(), 4.f);
  EXPECT_EQ(events, (Events{"complete"}));
}

// The way back replays the eased curve in reverse: x at 0.85 s equals x at 0.15 s, as both are
// 0.15 s from the start position. With the ease applied afresh to the way back the two would
// differ.
TEST_F(TweenTiming, YoyoGoesAndComesBackMirroredInTime) {
  auto h = DOLocalMoveX(t, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("step"));
  world.RunFor(0.15);
  const float out = x();
  world.RunFor(0.35);
  EXPECT_NEAR(x(), 1.f, 1e-5f);
  world.RunFor(0.35);
  EXPECT_NEAR(x(), out, 1e-4f);  // 0.15 s before the end of the way back
  world.RunFor(0.2);
  EXPECT_EQ(x(), 0.f);
  EXPECT_EQ(events, (Events{"step", "step"}));
  EXPECT_FALSE(h.IsActive());
}

// At 0.75 s the second lap is half done, so x is 0.5 again. The laps end at 3 * 0.5 = 1.5 s, and x
// stays at the end value instead of jumping back once more.
TEST_F(TweenTiming, RestartLoopsJumpBackToTheStart) {
  DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3);
  world.RunFor(0.75);
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  world.RunFor(1.0);
  EXPECT_EQ(x(), 1.f);
}

// From without a value swaps the ends: the 5 becomes the start and the current 1 the end. From(-2)
// sets only the start, and the tween still ends at its own 4.
TEST_F(TweenTiming, FromStartsAtTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
  t.SetLocalPosition({1, 1, 0});
  DOLocalMoveX(t, 5, 0.5f).From();
  EXPECT_EQ(x(), 5.f);  // applied before any frame
  world.RunFor(0.6);
  EXPECT_EQ(x(), 1.f);

  DOLocalMoveY(t, 4, 0.5f).From(-2.f);
  EXPECT_EQ(t.position().y, -2.f);
  world.RunFor(0.6);
  EXPECT_EQ(t.position().y, 4.f);
}

TEST_F(TweenTiming, RelativeEndIsOffsetFromWhereTheMotionStarts) {
  t.SetLocalPosition({3, 0, 0});
  DOLocalMoveX(t, 2, 0.5f).SetRelative().SetDelay(0.2f);
  world.RunFor(0.1);
  t.SetLocalPosition({10, 0, 0});  // moved during the delay: the start is taken after it
  world.RunFor(1.0);
  // The end is 10 + 2, not 3 + 2, because the start is read only after the delay.
  EXPECT_EQ(x(), 12.f);

  // A relative turn of -360 is a full circle and not reduced to no turn at all. Halfway it reads
  // -180, and at the end the angle is kept as -360, not wrapped to 0.
  DOLocalRotate(t, -360, 2).SetRelative().SetEase(Ease::Linear);
  world.RunFor(1.0);
  EXPECT_NEAR(t.localRotation(), -180.f, 1e-3f);
  world.RunFor(1.1);
  EXPECT_EQ(t.localRotation(), -360.f);
}

TEST_F(TweenTiming, PlayBackwardsGotoAndRestartMoveTheSameClock) {
  // Automatic killing must be off, since PlayBackwards and Restart are called after the tween has
  // completed and would do nothing on a dead handle.
  auto h =
      DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("complete"));
  // Goto applies the value at once and leaves the tween paused, so Play is needed to go on.
  h.Goto(0.5f);
  EXPECT_NEAR(x(), 0.5f, 1e-5f);
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  world.RunFor(0.6);
  EXPECT_EQ(x(), 1.f);
  EXPECT_TRUE(h.IsComplete());
  EXPECT_TRUE(h.IsActive());  // auto-kill off
  // Playing backwards lowers the same clock: 0.25 s back from 1 gives 0.75 for both x and Elapsed.
  // Restart then puts it to 0 at once, and the second run brings the second OnComplete.
  h.PlayBackwards();
  world.RunFor(0.25);
  EXPECT_NEAR(x(), 0.75f, 1e-4f);
  EXPECT_NEAR(h.Elapsed(), 0.75f, 1e-4f);
  h.Restart();
  EXPECT_EQ(x(), 0.f);
  world.RunFor(1.05);
  EXPECT_EQ(events, (Events{"complete", "complete"}));
}

TEST_F(TweenTiming, TimeScaleAndPauseStopGameTimeTweensButNotRealTimeOnes) {
  auto& other = GameObject::Create("Other")->transform();
  DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear);
  DOLocalMoveX(other, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  world.clock().timeScale = 0.5f;
  world.RunFor(0.5);
  EXPECT_NEAR(x(), 0.25f, 1e-4f);
  EXPECT_NEAR(other.position().x, 0.5f, 1e-4f);
  world.clock().paused = true;
  world.RunFor(0.25);
  EXPECT_NEAR(x(), 0.25f, 1e-4f);
  EXPECT_NEAR(other.position().x, 0.75f, 1e-4f);
}

// Two moves of 0.5 s must end at 1.00 s together. Had the second waited for the next frame to
// start, it would finish a step late and the last 0.02 s would not be enough.
TEST_F(TweenTiming, ATweenStartedFromAnotherOnCompleteLosesNoTime) {
  DOLocalMoveX(t, 1, 0.5f).OnComplete([this] {
    DOLocalMoveX(t, 2, 0.5f).OnComplete(Note("second"));
  });
  world.RunFor(0.98);
  EXPECT_TRUE(events.empty());
  world.RunFor(0.02);
  EXPECT_EQ(events, (Events{"second"}));
  EXPECT_EQ(x(), 2.f);
}

TEST_F(TweenTiming, VirtualFloatAndDelayedCall) {
  std::vector<float> values;
  VirtualFloat(10, 20, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
  DelayedCall(0.3f, Note("called"));
  world.RunFor(0.28);
  EXPECT_TRUE(events.empty());
  world.RunFor(0.3);
  EXPECT_EQ(events, (Events{"called"}));
  ASSERT_FALSE(values.empty());
  // The first reported value is that of the first step, not the start value 10: one step of 1/60 s
  // out of 0.5 s adds 10 * (1/60) / 0.5 = 20/60.
  EXPECT_NEAR(values.front(), 10.f + 20.f / 60.f, 1e-3f);
  EXPECT_EQ(values.back(), 20.f);
}

// The parameters hold a delay and callbacks but no ease. At 0.5 s the motion is 0.25 s in, half of
// its duration, so linear gives 0.5 where the default out-quad would give 0.75.
TEST_F(TweenTiming, TweenParamsApplyOnlyWhatTheySet) {
  TweenParams moves;
  moves.SetDelay(0.25f).OnPlay(Note("moving")).OnComplete(Note("landed"));
  DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetAs(moves);
  world.RunFor(0.5);
  EXPECT_EQ(events, (Events{"moving"}));
  EXPECT_NEAR(x(), 0.5f, 1e-4f);  // still linear: the params leave the ease alone
  world.RunFor(0.26);
  EXPECT_EQ(events, (Events{"moving", "landed"}));
}
