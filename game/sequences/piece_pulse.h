#pragma once
// The pulse of a program piece: its scale swells by `amount` on every axis and comes back
// once over `seconds` (a punch without oscillation), so the child sees which piece runs.
// Starting a pulse stops the one already running on the piece.
#include <functional>

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace Sequences {

inline constexpr float kPulseAmount = 0.3f;
inline constexpr float kRunningPulseSeconds = 0.8f;
inline constexpr float kIdlePulseSeconds = 0.6f;

class PiecePulse : public engine::Component {
 public:
  float amount = kPulseAmount;
  float seconds = kRunningPulseSeconds;
  std::function<void()> onComplete;

  bool running() const { return running_; }
  void Play();
  // Back to the resting scale without calling onComplete.
  void Stop();

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  bool running_ = false;
  float elapsed_ = 0;
};

// Stops any pulse of `piece` and starts a new one.
void PulsePiece(engine::Transform& piece, float seconds, std::function<void()> onComplete = {},
                float amount = kPulseAmount);

// The collectable counter's picture swells once when something is picked.
inline constexpr float kCollectablePunch = 1.2f;
inline constexpr float kCollectablePunchSeconds = 0.5f;

}  // namespace Sequences
