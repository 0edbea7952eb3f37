/*
 * Moves the character on the board in answer to hub events. A step starts a tween, kept in
 * motion_, whose shared callbacks decide what follows: a landing on an obstacle or over a drop
 * starts another motion, a landing on an enemy reports death, and otherwise NextAction lets the
 * program go on. Trigger contacts can cut a step short, by rewinding it at an obstacle or by
 * killing it at an enemy or the goal. A killed motion raises no NextAction, so whoever kills one
 * must report or start something else.
 */
#include "game/sequences/player.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/board_roles.h"
#include "game/sequences/game_manager.h"

namespace Sequences {

using namespace engine::tween;

namespace {

void RaiseNextAction() {
  if (auto* hub = EventManager::current()) hub->RaiseNextAction();
}

void Play(const engine::AudioClipPtr& clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::current.get()) audio->PlaySound(clip);
}

}  // namespace

engine::SpriteRenderer* Player::renderer() const {
  return GetComponentInChildren<engine::SpriteRenderer>(true);
}

engine::BoxCollider2D* Player::box() const {
  return GetComponent<engine::BoxCollider2D>();
}

void Player::SetDirection(int direction) {
  // Any value is stored, but only -1 and 1 turn the picture; others leave it facing as it was.
  _direction = direction;
  if (direction != -1 && direction != 1) return;
  if (auto* r = renderer()) r->flipX = direction == -1;
}

void Player::Awake() {
  // Done before OnEnable starts listening, so a step heard before Start already has its callbacks.
  BuildMotionSettings();
}

void Player::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::GoLeft), [this] { GoLeft(); });
  hub_.Add(EventManager::Listen(&EventManager::GoRight), [this] { GoRight(); });
  hub_.Add(EventManager::Listen(&EventManager::GoUp), [this] { GoUp(); });
  hub_.Add(EventManager::Listen(&EventManager::GoDown), [this] { GoDown(); });
  hub_.Add(EventManager::Listen(&EventManager::Shoot), [this] { Shot(); });
  hub_.Add(EventManager::Listen(&EventManager::Jump), [this] { Jump(); });
  hub_.Add(EventManager::Listen(&EventManager::GrabCollectionable), [this] { Dig(); });
  hub_.Add(EventManager::Listen(&EventManager::TongueEnd),
           [this](engine::GameObject* grabbed) { TongeEnd(grabbed); });
  hub_.Add(EventManager::Listen(&EventManager::GO), [this] { GO(); });
  hub_.Add(EventManager::Listen(&EventManager::LastAction), [this] { LastAction(); });
  hub_.Add(EventManager::Listen(&EventManager::ShotEnded), [this] { GoIdle(); });
}

void Player::OnDisable() {
  hub_.Clear();
  // Tweens outlive a deactivation; a replaced level must not end a step of the next one.
  StopMotions();
  // The fade targets the renderer, not the transform, so StopMotions does not reach it.
  fade_.Kill();
}

void Player::Start() {
  // A picture that is already flipped sets the facing to left, so that jumps and shots go that
  // way.
  if (auto* r = renderer(); r && r->flipX) SetDirection(-1);
  Fade(0, 1, nullptr);
  BuildMotionSettings();
}

void Player::BuildMotionSettings() {
  auto onPlay = [this] { Show(MovingPosition); };
  // LandFromJump returns true when it has dealt with the ending itself; running LandingCheck as
  // well would raise NextAction too early.
  auto onComplete = [this] {
    if (LandFromJump()) return;
    LandingCheck();
  };
  // A blocked step ends here, back at its start, and the program still goes on to its next action.
  auto onRewind = [this] {
    GoIdle();
    RaiseNextAction();
  };
  moveParms = TweenParams{};
  moveParms.SetDelay(kDelay).OnPlay(onPlay).OnComplete(onComplete).OnRewind(onRewind);
  // Same callbacks as a step, but linear and without delay, so a drop over several cells runs on
  // evenly from one cell to the next.
  fallParams = TweenParams{};
  fallParams.SetDelay(0)
      .SetEase(Ease::Linear)
      .OnPlay(onPlay)
      .OnComplete(onComplete)
      .OnRewind(onRewind);
}

void Player::Show(const std::shared_ptr<engine::Sprite>& picture) {
  if (!picture) return;
  if (auto* r = renderer()) r->sprite = picture;
}

void Player::Fade(float from, float to, std::function<void()> done) {
  engine::SpriteRenderer* r = renderer();
  // With no picture to fade, `done` still runs, so the reload in LastAction does not depend on a
  // renderer.
  if (!r) {
    if (done) done();
    return;
  }
  fade_ = To<float>([r] { return r->materialAlpha; }, [r](float a) { r->materialAlpha = a; }, to,
                    kFadeSeconds, r->ref())
              .From(from);
  if (done) fade_.OnComplete(std::move(done));
}

void Player::GO() {
  if (auto* b = box()) b->SetEnabled(true);
}

void Player::GoIdle() {
  jumping = false;
  jumpInFlight_ = false;
  Show(IdlePosition);
}

void Player::MoveLocal(engine::Vector3 delta) {
  engine::Transform& t = transform();
  motion_ = DOLocalMove(t, t.localPosition() + delta, kMoveSeconds).SetAs(moveParms);
}

void Player::GoLeft() {
  SetDirection(-1);
  MoveLocal({-1, 0, 0});
}

void Player::GoRight() {
  SetDirection(1);
  MoveLocal({1, 0, 0});
}

void Player::GoUp() {
  MoveLocal({0, 1, 0});
}

void Player::GoDown() {
  MoveLocal({0, -1, 0});
}

void Player::Jump() {
  jumping = true;
  engine::log::Info(std::string("jumping: ") + (jumping ? "True" : "False"));
  engine::Transform& t = transform();
  const float dir = static_cast<float>(_direction);
  // Two flags with different spans: `jumping` protects from contacts and ends at kJumpProtection,
  // while jumpInFlight_ lasts until the landing and tells the shared callback that a jump has
  // ended.
  jumpInFlight_ = true;
  jumpStart_ = t.position();
  // Two cells ahead: from x = 5 facing left the end is x = 3. The turn below follows the facing
  // too, -360 degrees for a rotationJump of 1.
  const engine::Vector3 end = t.position() + engine::Vector3{2 * dir, 0, 0};
  SequenceHandle hop = DOJump(t, end, kJumpPower, 1, kJumpSeconds);
  hop.Join(DOLocalRotate(t, t.localRotation() + dir * 360.f * static_cast<float>(rotationJump),
                         kJumpSeconds)
               .SetEase(Ease::Linear))
      .InsertCallback(kJumpProtection, [this] { jumping = false; })
      .SetAs(moveParms);
  motion_ = hop;
}

void Player::Dig() {
  // Uses the parameters of a step, so the end of the wobble also goes through LandingCheck and on
  // to NextAction.
  motion_ = DOPunchRotation(transform(), kGrabDegrees, kGrabSeconds, 10, 1).SetAs(moveParms);
}

void Player::Shot() {
  StartCoroutine(ShotRoutine());
}

engine::Routine Player::ShotRoutine() {
  // Waits as long as a step does before it moves. Nothing in this routine raises NextAction; the
  // character returns to its idle picture on ShotEnded or TongueEnd.
  co_await engine::WaitSeconds{kDelay};
  // The factory may be unset or give null; the picture, recoil and sound follow all the same.
  if (GO_Bullet) {
    if (engine::GameObject* projectile = GO_Bullet()) {
      projectile->transform().SetPosition(
          transform().position() + engine::Vector3{0.5f * static_cast<float>(_direction), 0, 0});
      if (auto* direction = projectile->GetComponent<IDirection>())
        direction->SetDirection(_direction);
    }
  }
  Show(ShootingPosition);
  if (shootReprise) {
    // The quarter-cell punch takes the box against the cell behind: that is a look, not a
    // step, so what stands there is not touched (see OnTriggerEnter2D).
    recoiling_ = true;
    // recoiling_ is cleared on a kill as well as on completion: StopMotions can end the punch
    // early, and a flag left set would go on hiding contacts behind the character.
    DOPunchPosition(transform(), {-0.25f * static_cast<float>(_direction), 0, 0}, kRecoilSeconds, 0,
                    1)
        .OnComplete([this] { recoiling_ = false; })
        .OnKill([this] { recoiling_ = false; });
  }
  Play(shotAudio);
}

void Player::TongeEnd(engine::GameObject* grabbed) {
  GoIdle();
  if (!grabbed) return;
  // Kept under the level, so the next load clears it with the board.
  grabbed->transform().SetParent(transform().parent());
  // Set after the change of parent, so the grabbed object ends up at the character's place in the
  // world.
  grabbed->transform().SetPosition(transform().position());
  Play(comerAudio);
}

void Player::LastAction() {
  // The flags are read when the fade ends, not when it starts, so a goal or defeat that comes
  // meanwhile still prevents the reload.
  Fade(1, 0, [] {
    GameManager* manager = GameManager::current();
    if (manager && !manager->_GoalReached && !manager->_Defeated) manager->LoadLevel();
  });
}

bool Player::CheckFall() const {
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll(transform().position().xy(), kFallProbeRadius))
    if (c->gameObject().GetComponent<IFall>()) return true;
  return false;
}

void Player::StopMotions() {
  // Reaches tweens on the transform that motion_ does not hold, such as the recoil. Their
  // OnComplete does not run.
  Kill(transform());
}

void Player::LandingCheck() {
  GoIdle();
  // Falls one cell per pass: with IFall at y = 3 and y = 2 it drops to 2, checks again, drops to
  // 1, finds none and raises NextAction.
  if (CheckFall()) {
    StopMotions();
    engine::Transform& t = transform();
    motion_ = DOMove(t, t.position() - engine::Vector3{0, 1, 0}, kFallSeconds).SetAs(fallParams);
    return;
  }
  RaiseNextAction();
}

bool Player::LandFromJump() {
  if (!jumpInFlight_) return false;
  jumpInFlight_ = false;
  jumping = false;
  const engine::Vector3 here = transform().position();
  bool blocked = false;
  // Asks physics directly because a contact that began while the jump was protected gives no
  // second enter event on landing. An enemy decides at once; an obstacle is only noted, so an
  // enemy found later in the list still wins.
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(here.xy(), kFallProbeRadius)) {
    engine::GameObject& o = c->gameObject();
    if (&o == &gameObject()) continue;
    if (o.GetComponent<IEnemy>()) {
      engine::log::Info("Player lands on enemy: " + o.name());
      StopMotions();
      if (auto* hub = EventManager::current()) hub->RaisePlayerDeath();
      return true;
    }
    if (o.GetComponent<IObstacle>()) blocked = true;
  }
  if (!blocked) return false;
  // Sent back over what it jumped, protected as on the way out, to the cell it left.
  engine::log::Info("Player lands on obstacle: back to the cell it left");
  jumping = true;
  engine::Transform& t = transform();
  // Has its own parameters: this hop ends the action directly, without another landing or fall
  // check.
  TweenParams back;
  back.SetDelay(0).OnComplete([this] {
    GoIdle();
    RaiseNextAction();
  });
  motion_ = DOJump(t, jumpStart_, kJumpPower, 1, kJumpSeconds).SetAs(back);
  return true;
}

bool Player::IsBehind(const engine::GameObject& other) const {
  const float dx = other.transform().position().x - transform().position().x;
  // Facing right at x = 4, an object at x = 3 gives -1 and is behind. Pushed back to 3.75 it gives
  // -0.75, still behind; an object in the character's own cell is not.
  return dx * static_cast<float>(_direction) < -0.5f;
}

void Player::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject& o = other->gameObject();
  if (recoiling_ && IsBehind(o)) return;  // the recoil never reaches the cell behind
  engine::log::Info("Player trigger enter");
  // An enemy is passed only while jumping is protected and canJumpEnemies is set.
  if (o.GetComponent<IEnemy>() && (!jumping || !canJumpEnemies)) {
    engine::log::Info("Player trigger enter and enemy");
    StopMotions();
    if (auto* hub = EventManager::current()) hub->RaisePlayerDeath();
    return;
  }
  // From here on the tests do not exclude each other, so an object with several roles has each of
  // them handled in turn.
  if (o.GetComponent<ICollectable>()) {
    if (GameManager* manager = GameManager::current()) manager->PickCollectionable();
    o.SetActive(false);
  }
  if (o.GetComponent<IGoal>()) {
    StopMotions();
    if (auto* hub = EventManager::current()) hub->RaiseGoalReach();
  }
  if (o.GetComponent<IObstacle>()) {
    engine::log::Info("collision name:  " + o.name());
    // Plays the current motion backwards to its start, where onRewind raises NextAction.
    if (!jumping || !canJumpObstacles) motion_.SmoothRewind();
  }
  if (auto* removable = o.GetComponent<IRemovable>()) removable->Remove();
  // Only logged: the fall itself starts from LandingCheck, once the step is over.
  if (o.GetComponent<IFall>() && !jumping)
    engine::log::Info("jamping false fallname: " + other->name());
}

void Player::OnTriggerExit2D(engine::Collider2D* other) {
  // Leaving a fall zone ends the jump's protection, even before kJumpProtection has passed.
  if (other->gameObject().GetComponent<IFall>()) jumping = false;
}

}  // namespace Sequences
