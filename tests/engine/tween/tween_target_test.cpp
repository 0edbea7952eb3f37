// How tweens follow their targets: destruction, deactivation, kill and query by target.
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;
using namespace engine::tween;
using tween_test::Events;
using tween_test::TweenTest;

namespace {

// DOFade reads and writes alpha through a captured reference, so a tween on it must not run after
// the component is freed.
class Fader : public Component {
 public:
  float alpha = 1;
};

// The one-liner a rendering module writes for its own component.
TweenHandle DOFade(Fader& f, float to, float duration) {
  // Passing f.ref() as the target is what ties the tween to the component. Kill(*fader),
  // IsTweening(*fader) and Kill(*object) find it by that target, and destroying the object ends
  // the tween before the captured f dangles.
  return To<float>([&f] { return f.alpha; }, [&f](float a) { f.alpha = a; }, to, duration, f.ref());
}

}  // namespace

using TweenTargets = TweenTest;

// Covers three ways of holding a target: a built-in move, a custom getter and setter pair on a
// component, and a jump. All three must be gone from the manager once the object is destroyed.
TEST_F(TweenTargets, ADestroyedTargetKillsItsTweensSilently) {
  auto* fader = object->AddComponent<Fader>();
  auto all = [this](TweenHandle h) {
    return h.OnUpdate(Note("update"))
        .OnComplete(Note("complete"))
        .OnRewind(Note("rewind"))
        .OnKill(Note("kill"));
  };
  auto move = all(DOLocalMoveX(t, 1, 1));
  auto fade = all(DOFade(*fader, 0, 1));
  auto hop = DOJump(t, {1, 0, 0}, 1, 1, 1).OnComplete(Note("hop"));
  world.RunFor(0.2);
  GameObject::Destroy(object);
  world.Step();  // destroyed at the end of this frame
  // Updates logged during the first 0.2 s are dropped here, so the empty log below speaks only for
  // the second after the destruction.
  events.clear();
  world.RunFor(1.0);  // the getters and setters above would touch freed memory
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(hop.IsActive());
  EXPECT_EQ(Manager().ActiveCount(), 0u);
}

// Deactivating the object neither pauses nor kills the tween: 0.6 s of running covers its 0.5 s,
// so it lands exactly on 1.
TEST_F(TweenTargets, TweensKeepRunningOnAnInactiveObject) {
  DOLocalMoveX(t, 1, 0.5f);
  object->SetActive(false);
  world.RunFor(0.6);
  EXPECT_EQ(t.localPosition().x, 1.f);
}

TEST_F(TweenTargets, KillByTargetMatchesTheTargetOrEveryPartOfAnOwnerObject) {
  auto* fader = object->AddComponent<Fader>();
  auto& other = GameObject::Create("Other")->transform();
  auto move = DOLocalMoveX(t, 1, 1);
  auto fade = DOFade(*fader, 0, 1);
  // The sequence is given no target of its own. Kill(t) finds it through the move appended to it,
  // and then the whole sequence ends.
  auto seq = NewSequence().Append(DOLocalMoveY(t, 1, 1));
  auto elsewhere = DOLocalMoveX(other, 1, 1);

  EXPECT_TRUE(IsTweening(t));
  EXPECT_TRUE(IsTweening(*fader));
  EXPECT_EQ(Kill(t), 2u);  // the move and the sequence holding a move of t
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(fade.IsActive());
  // A query by component stays with that component: the fade on the same object still runs, yet t
  // counts as idle.
  EXPECT_FALSE(IsTweening(t));

  DOLocalMoveX(t, 1, 1);
  EXPECT_EQ(Kill(*object), 2u);  // the new move and the fade: both belong to the object
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_FALSE(IsTweening(*object));
  EXPECT_TRUE(IsTweening(other));

  world.RunFor(0.2);
  // Only the move of the other object is left by now, so the count of 1 also shows that tweens
  // killed earlier are not counted again.
  EXPECT_EQ(KillAll(), 1u);
  EXPECT_FALSE(elsewhere.IsActive());
  const Vector3 stopped = other.position();
  world.RunFor(1.0);
  EXPECT_EQ(other.position(), stopped);
}

// Completing by owner object lands the tweens of both components at once, with no frame stepped,
// and the callbacks come in the order the tweens were created.
TEST_F(TweenTargets, CompleteByTargetLandsEveryTweenOfIt) {
  auto* fader = object->AddComponent<Fader>();
  DOLocalMoveX(t, 3, 1).OnComplete(Note("move"));
  DOFade(*fader, 0.25f, 1).OnComplete(Note("fade"));
  EXPECT_EQ(tween::Complete(*object), 2u);
  EXPECT_EQ(t.localPosition().x, 3.f);
  EXPECT_EQ(fader->alpha, 0.25f);
  EXPECT_EQ(events, (Events{"move", "fade"}));
}

TEST_F(TweenTargets, AHandleOutlivesItsTweenSafely) {
  TweenHandle never;
  auto h = DOLocalMoveX(t, 1, 0.1f);
  world.RunFor(0.2);
  // One handle never had a tween, the other's tween finished after 0.1 s and was killed
  // automatically. Both must ignore every operation, let setters be chained and report an elapsed
  // time of 0.
  for (const TweenHandle& dead : {never, h}) {
    EXPECT_FALSE(dead.IsActive());
    EXPECT_FALSE(dead.IsPlaying());
    dead.Kill();
    dead.Complete();
    dead.Restart();
    dead.SmoothRewind();
    dead.Goto(0.5f);
    // Endless loops and a new callback would show up in the log or the position if a setter could
    // revive the finished tween.
    dead.SetDelay(1).SetLoops(-1).OnComplete(Note("never"));
    EXPECT_EQ(dead.Elapsed(), 0.f);
  }
  world.RunFor(0.2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(t.localPosition().x, 1.f);
}

TEST_F(TweenTargets, ASceneChangeEndsTweensWithoutATargetSilently) {
  world.RegisterScene(0, "Next", [] {});
  auto loose = DelayedCall(1, Note("loose"));
  auto kept = DelayedCall(1, Note("kept"));
  GameObject* keeper = GameObject::Create("Keeper");
  world.DontDestroyOnLoad(keeper);
  // The target decides which call survives the scene change: the keeper is carried over, so its
  // call still fires at 1 s, while the call without a target is dropped unfired.
  kept.SetTarget(keeper->ref());
  world.LoadScene(0);
  world.RunFor(1.1);
  EXPECT_FALSE(loose.IsActive());
  EXPECT_EQ(events, (Events{"kept"}));
}
