/*
 * Drives the pulse from Update: elapsed time becomes a scale along half a sine wave, and the last
 * frame restores the scale before the callback runs.
 */
#include "game/sequences/piece_pulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Sequences {

void PiecePulse::Play() {
  Stop();
  running_ = true;
  elapsed_ = 0;
}

void PiecePulse::Stop() {
  if (!running_) return;
  running_ = false;
  transform().SetLocalScale({1, 1, 1});
}

void PiecePulse::Update() {
  if (!running_) return;
  elapsed_ += engine::World::Current().clock().deltaTime;
  const float t = seconds > 0 ? std::min(elapsed_ / seconds, 1.f) : 1.f;
  // With amount 0.3 and seconds 0.8, the scale is 1.3 at 0.4 s and 1 again at 0.8 s.
  const float s = 1 + amount * std::sin(std::numbers::pi_v<float> * t);
  transform().SetLocalScale({s, s, s});
  if (t < 1) return;
  running_ = false;
  transform().SetLocalScale({1, 1, 1});
  // Called last and from a copy, since the callback may start a new pulse here and so replace
  // onComplete.
  if (auto done = onComplete) done();
}

void PulsePiece(engine::Transform& piece, float seconds, std::function<void()> onComplete,
                float amount) {
  engine::GameObject& object = piece.gameObject();
  auto* pulse = object.GetComponent<PiecePulse>();
  if (!pulse) pulse = object.AddComponent<PiecePulse>();
  pulse->seconds = seconds;
  pulse->amount = amount;
  pulse->onComplete = std::move(onComplete);
  pulse->Play();
}

}  // namespace Sequences
