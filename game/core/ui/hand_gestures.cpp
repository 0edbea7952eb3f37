/*
 * Builds the hand's gestures as tween sequences. Each is paused while its callbacks and steps are
 * added, then played, and the handle is returned to the caller.
 */
#include "game/core/ui/hand_gestures.h"

#include <algorithm>

#include "engine/tween/shortcuts.h"

namespace HandGestures {

namespace tw = engine::tween;

// A rectangle at x = 100 with width 40 gives x = 120; z comes from the transform because the
// rectangle has none.
engine::Vector3 CentreOf(const engine::GameObject& element) {
  if (const engine::RectTransform* rt = element.rectTransform()) {
    const engine::Rect r = rt->WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2, rt->position().z};
  }
  return element.transform().position();
}

tw::SequenceHandle Drag(engine::Transform& hand, engine::Vector3 to, std::function<void()> show,
                        std::function<void()> done) {
  return Drag(hand, std::vector<engine::Vector3>{to}, std::move(show), std::move(done));
}

tw::SequenceHandle Drag(engine::Transform& hand, const std::vector<engine::Vector3>& path,
                        std::function<void()> show, std::function<void()> done) {
  auto seq = tw::NewSequence();
  seq.Pause();
  seq.OnPlay(std::move(show));
  seq.Append(tw::DOScale(hand, kPressedScale, kPressSeconds));
  // The legs share one drag's time whatever their lengths: three points get 1.5 / 3 = 0.5 seconds
  // each. The max avoids dividing by zero for an empty path, which leaves just the press and
  // release.
  const float leg = kDragSeconds / static_cast<float>(std::max<std::size_t>(path.size(), 1));
  for (const engine::Vector3& point : path) seq.Append(tw::DOMove(hand, point, leg));
  seq.Append(tw::DOScale(hand, 1, kPressSeconds));
  seq.SetLoops(kPasses).OnComplete(std::move(done));
  seq.Play();
  return seq;
}

tw::SequenceHandle Tap(engine::Transform& hand, std::function<void()> show,
                       std::function<void()> done) {
  auto seq = tw::NewSequence();
  seq.Pause();
  seq.OnPlay(std::move(show));
  seq.Append(tw::DOPunchPosition(hand, {-40, -40, 0}, kTapSeconds, 1, 0.2f));
  // Joined, not appended, so the hand shrinks while it moves towards the tapped thing.
  seq.Join(tw::DOPunchScale(hand, {-0.2f, -0.2f, -0.2f}, kTapSeconds, 1, 0.2f));
  seq.SetLoops(kPasses).OnComplete(std::move(done));
  seq.Play();
  return seq;
}

}  // namespace HandGestures
