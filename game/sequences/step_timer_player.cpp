/*
 * Each action event stores an offset and schedules EndStep, which applies the offset and raises
 * NextAction. The delayed calls go by name, so Awake exposes them before any event can schedule
 * one.
 */
#include "game/sequences/step_timer_player.h"

#include "engine/core/transform.h"
#include "game/sequences/game_manager.h"

namespace Sequences {

void StepTimerPlayer::Awake() {
  Expose("EndStep", [this] { EndStep(); });
  Expose("AfterFadeOut", [this] { AfterFadeOut(); });
}

void StepTimerPlayer::OnEnable() {
  hub_.Add(&EventManager::GoLeft, [this] {
    direction_ = -1;
    Begin(-1, 0);
  });
  hub_.Add(&EventManager::GoRight, [this] {
    direction_ = 1;
    Begin(1, 0);
  });
  hub_.Add(&EventManager::GoUp, [this] { Begin(0, 1); });
  hub_.Add(&EventManager::GoDown, [this] { Begin(0, -1); });
  // Jumps follow the last horizontal move: after GoLeft the offset is 2 * -1 = -2 cells.
  hub_.Add(&EventManager::Jump, [this] { Begin(2.f * static_cast<float>(direction_), 0); });
  hub_.Add(&EventManager::Shoot, [this] { Begin(0, 0); });
  hub_.Add(&EventManager::GrabCollectionable, [this] { Begin(0, 0); });
  hub_.Add(&EventManager::LastAction, [this] { Invoke("AfterFadeOut", kFadeOutSeconds); });
}

void StepTimerPlayer::OnDisable() {
  hub_.Clear();
}

void StepTimerPlayer::Begin(float dx, float dy) {
  dx_ = dx;
  dy_ = dy;
  Invoke("EndStep", stepSeconds);
}

void StepTimerPlayer::EndStep() {
  ++steps_;
  // Moved before raising, since a listener may start the next step at once and overwrite dx_ and
  // dy_.
  transform().SetLocalPosition(transform().localPosition() + engine::Vector3{dx_, dy_, 0});
  if (auto* hub = EventManager::current()) hub->NextAction.Raise();
}

void StepTimerPlayer::AfterFadeOut() {
  GameManager* manager = GameManager::current();
  // Checked after the delay, so a result reached meanwhile still prevents the reload.
  if (manager && !manager->_GoalReached && !manager->_Defeated) manager->LoadLevel();
}

}  // namespace Sequences
