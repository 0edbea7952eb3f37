#pragma once
// The character on the board. It obeys one action event per step (a move of one cell, a
// jump of two, a grab, a shot), always after a common 0.25 s delay, and ends the step by
// raising NextAction once it has landed (dropping cell by cell through holes) or leaves that
// to its projectile. Its contacts decide the run: an enemy kills, a collectable is picked, a
// goal wins, an obstacle glides the motion back to where it started, a mask hole goes. At
// the end of a run without result it fades out and has the level reloaded.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_params.h"
#include "game/sequences/event_manager.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Sequences {

class Player : public engine::Component {
 public:
  static constexpr float kDelay = 0.25f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kJumpSeconds = 0.7f;
  static constexpr float kJumpPower = 0.2f;
  static constexpr float kJumpProtection = 0.6f;  // into the hop; the last 0.1 s is open
  static constexpr float kGrabSeconds = 0.7f;
  static constexpr float kGrabDegrees = -30;
  static constexpr float kFallSeconds = 0.2f;  // per cell
  static constexpr float kFadeSeconds = 1;
  static constexpr float kRecoilSeconds = 0.5f;
  static constexpr float kFallProbeRadius = 0.1f;

  // Builds the projectile (with its IDirection) at the top of the scene; none: a shot
  // creates nothing and never ends its step.
  std::function<engine::GameObject*()> GO_Bullet;
  bool canJumpObstacles = false;
  bool canJumpEnemies = false;
  int _direction = 1;
  bool jumping = false;
  std::shared_ptr<engine::Sprite> IdlePosition, ShootingPosition, MovingPosition;
  bool shootReprise = false;
  int rotationJump = 0;
  engine::AudioClipPtr shotAudio, comerAudio;
  engine::tween::TweenParams moveParms, fallParams;

  int Direction() const { return _direction; }
  void SetDirection(int direction);

  void GO();
  void GoIdle();
  void GoLeft();
  void GoRight();
  void GoUp();
  void GoDown();
  void Shot();
  void Jump();
  void Dig();
  void LastAction();
  void TongeEnd(engine::GameObject* grabbed);
  bool CheckFall() const;

  // The motion of the current step (move, jump, grab or fall); for tests and tools.
  const engine::tween::TweenHandle& motion() const { return motion_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void BuildMotionSettings();
  void Show(const std::shared_ptr<engine::Sprite>& picture);
  void LandingCheck();
  // The end of a jump: what stands on the landing cell acts as if walked onto. True when it
  // ended the step (a death, or an obstacle sending the character back).
  bool LandFromJump();
  bool IsBehind(const engine::GameObject& other) const;
  void StopMotions();
  void MoveLocal(engine::Vector3 delta);
  void Fade(float from, float to, std::function<void()> done);
  engine::Routine ShotRoutine();
  engine::SpriteRenderer* renderer() const;
  engine::BoxCollider2D* box() const;

  engine::Connections hub_;
  engine::tween::TweenHandle motion_;
  engine::tween::TweenHandle fade_;
  bool jumpInFlight_ = false;  // the running motion is a jump (protected or not)
  engine::Vector3 jumpStart_;  // where it left, for an obstacle on the landing cell
  bool recoiling_ = false;     // the shot's recoil punch is running
};

}  // namespace Sequences
