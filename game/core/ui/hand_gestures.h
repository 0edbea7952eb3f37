#pragma once
// The pointing hand's two gestures, shared by the tutorial and the hints of both puzzle
// engines: press on a thing, carry it somewhere and let go; or tap a thing. Each plays twice.
// `show` runs when the motion starts (after any delay): it puts the hand where the gesture
// begins; `done` runs after the last pass (hide the hand there). The hand's pivot is its
// fingertip and its local units are interface units (the tap's punch is given in those).
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"

namespace HandGestures {

inline constexpr float kPressSeconds = 0.6f;
inline constexpr float kPressedScale = 0.8f;
inline constexpr float kDragSeconds = 1.5f;
inline constexpr float kTapSeconds = 2;
inline constexpr int kPasses = 2;

// The centre of an interface element's rectangle (the position of any other object): where
// the hand points at it.
engine::Vector3 CentreOf(const engine::GameObject& element);

engine::tween::SequenceHandle Drag(engine::Transform& hand, engine::Vector3 to,
                                   std::function<void()> show, std::function<void()> done);
// The same carried along `path` (its last point is where the thing is let go), leg by leg in
// the time of one drag.
engine::tween::SequenceHandle Drag(engine::Transform& hand,
                                   const std::vector<engine::Vector3>& path,
                                   std::function<void()> show, std::function<void()> done);
engine::tween::SequenceHandle Tap(engine::Transform& hand, std::function<void()> show,
                                  std::function<void()> done);

}  // namespace HandGestures
