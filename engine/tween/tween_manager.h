#pragma once
// Owns every running tween and advances them in the frame's Animate step: by the frame's
// game time, or its real time for tweens that ignore the time scale. Tweens are keyed by
// their target: a tween whose target has been destroyed is dropped silently before it
// would touch it. A tween on an inactive object keeps running; destroying the object
// ends it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine::tween {

class TweenManager final : public FrameSystem {
 public:
  static constexpr std::uint32_t kDefaultSeed = 0x7a3e11u;

  void Animate(World& world) override;
  // Tweens with no target would outlive the objects their callbacks talk to: they end
  // (silently) with the scene. Give a tween a target to tie it to an object instead.
  void BeforeSceneUnload(World& world) override;

  void Advance(float dt, float unscaledDt);
  void Add(std::shared_ptr<Tween> tween);

  // Kill / complete every tween keyed to `target` (a transform, a renderer, a canvas
  // group...) and, when `target` is a GameObject, every tween keyed to a part of it. A
  // sequence goes as a whole when it or any tween inside it matches. Returns how many.
  std::size_t Kill(const Object& target, bool complete = false);
  std::size_t Kill(const TargetRef& target, bool complete = false);
  std::size_t Complete(const Object& target);
  std::size_t KillAll(bool complete = false);
  bool IsTweening(const Object& target, bool alsoCheckIfPlaying = false) const;
  bool IsTweening(const TargetRef& target, bool alsoCheckIfPlaying = false) const;
  // Tweens alive and not inside a sequence.
  std::size_t ActiveCount() const;

  // Shakes draw from this generator; reseed for a repeatable run.
  void SetRandomSeed(std::uint32_t seed) { rng_.seed(seed); }
  std::mt19937& random() { return rng_; }

 private:
  struct Match {
    std::weak_ptr<const void> life;
    const void* key = nullptr;
    const void* owner = nullptr;
    bool operator()(const TargetRef& ref) const;
  };
  static Match MatchFor(const Object& target);
  static Match MatchFor(const TargetRef& target);
  std::vector<std::shared_ptr<Tween>> Matching(const Match& match) const;
  bool AnyMatching(const Match& match, bool alsoCheckIfPlaying) const;
  std::size_t KillMatching(const Match& match, bool complete);
  void Cleanup();

  std::vector<std::shared_ptr<Tween>> tweens_;
  std::mt19937 rng_{kDefaultSeed};
  bool advancing_ = false;
};

}  // namespace engine::tween
