/*
 * Holds the list of tweens and runs it once per frame: each live top-level tween is either dropped
 * because its target expired or advanced, and dead entries are swept afterwards. Kills only mark a
 * tween, so killed ones, and those since moved into a sequence, may linger in the list; the loops
 * here skip both. Operations by target build a Match, collect the matching tweens, then act on
 * that copy.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"

namespace engine::tween {

void TweenManager::Animate(World& world) {
  Advance(world.clock().deltaTime, world.clock().unscaledDeltaTime);
}

void TweenManager::Advance(float dt, float unscaledDt) {
  // Tweens made by callbacks during this pass wait for the next frame. Nothing leaves the
  // list before Cleanup, so each tween stays owned while its callbacks run.
  const std::size_t count = tweens_.size();
  advancing_ = true;
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed access, because a callback may add a tween and reallocate the list; the tween itself
    // does not move, so `t` stays valid.
    Tween* t = tweens_[i].get();
    if (t->killed() || t->nested()) continue;
    if (t->TargetExpired()) {
      t->KillSilently();
      continue;
    }
    t->Advance(t->settings.ignoreTimeScale ? unscaledDt : dt);
  }
  advancing_ = false;
  Cleanup();
}

void TweenManager::Cleanup() {
  // Erasing during a pass would shift the entries under Advance's index, so the sweep waits for
  // the end of the pass.
  if (advancing_) return;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& t) { return t->killed() || t->nested(); }),
                tweens_.end());
}

void TweenManager::BeforeSceneUnload(World&) {
  // Only the tween's own target counts: a sequence without one ends here even if tweens inside it
  // have targets.
  for (const auto& t : tweens_)
    if (!t->killed() && !t->nested() && !t->target.key) t->KillSilently();
  Cleanup();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

// ------------------------------------------------------------------ by target

bool TweenManager::Match::operator()(const TargetRef& ref) const {
  if (!ref.key) return false;
  if (key && ref.key == key) return true;
  if (owner && ref.owner == owner) return true;
  // Neither pointer ordering before the other means both share one control block, hence the same
  // object. Empty weak pointers would compare equal too, so expired ones are ruled out first.
  return !life.expired() && !life.owner_before(ref.life) && !ref.life.owner_before(life);
}

TweenManager::Match TweenManager::MatchFor(const Object& target) {
  Match m;
  m.life = target.lifetime();
  m.owner = dynamic_cast<const GameObject*>(&target);
  return m;
}

TweenManager::Match TweenManager::MatchFor(const TargetRef& target) {
  Match m;
  m.key = target.key;
  m.life = target.life;
  // Widens to the whole owner only when the reference names the owner itself; a reference to one
  // part must not match its sibling parts.
  if (target.key && target.key == target.owner) m.owner = target.owner;
  return m;
}

std::vector<std::shared_ptr<Tween>> TweenManager::Matching(const Match& match) const {
  std::vector<std::shared_ptr<Tween>> out;
  for (const auto& t : tweens_) {
    if (t->killed() || t->nested()) continue;
    const auto* s = dynamic_cast<const Sequence*>(t.get());
    if (s ? s->AnyTarget(match) : match(t->target)) out.push_back(t);
  }
  return out;
}

bool TweenManager::AnyMatching(const Match& match, bool alsoCheckIfPlaying) const {
  for (const auto& t : Matching(match))
    if (!alsoCheckIfPlaying || t->playing()) return true;
  return false;
}

std::size_t TweenManager::KillMatching(const Match& match, bool complete) {
  // Shared copies keep each tween alive and the loop steady while kill callbacks change the
  // manager's list.
  const auto found = Matching(match);
  for (const auto& t : found) t->Kill(complete);
  return found.size();
}

std::size_t TweenManager::Kill(const Object& target, bool complete) {
  return KillMatching(MatchFor(target), complete);
}

std::size_t TweenManager::Kill(const TargetRef& target, bool complete) {
  return KillMatching(MatchFor(target), complete);
}

std::size_t TweenManager::Complete(const Object& target) {
  const auto found = Matching(MatchFor(target));
  for (const auto& t : found) t->Complete();
  return found.size();
}

std::size_t TweenManager::KillAll(bool complete) {
  const auto all = tweens_;
  std::size_t n = 0;
  for (const auto& t : all) {
    // Checked at each turn, since an earlier kill's callback may have ended this one; such a tween
    // is not counted.
    if (t->killed() || t->nested()) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

bool TweenManager::IsTweening(const Object& target, bool alsoCheckIfPlaying) const {
  return AnyMatching(MatchFor(target), alsoCheckIfPlaying);
}

bool TweenManager::IsTweening(const TargetRef& target, bool alsoCheckIfPlaying) const {
  return AnyMatching(MatchFor(target), alsoCheckIfPlaying);
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed() && !t->nested(); }));
}

}  // namespace engine::tween
