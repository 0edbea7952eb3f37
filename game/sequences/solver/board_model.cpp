#include "game/sequences/solver/board_model.h"

#include <algorithm>

#include "game/sequences/bullet.h"
#include "game/sequences/element_kinds.h"
#include "game/sequences/player.h"
#include "game/sequences/tongue.h"

namespace SequencesModel {

using Sequences::ActionType;
using Sequences::Cell;
using Sequences::ElementType;

namespace {

using Sequences::KindOf;
using Sequences::Player;

// Step times, from the character's and the projectiles' own constants: every motion starts
// after the common delay.
constexpr double kDelay = Player::kDelay;
constexpr double kMoveStep = Player::kDelay + Player::kMoveSeconds;
constexpr double kJumpStep = Player::kDelay + Player::kJumpSeconds;
constexpr double kGrabStep = Player::kDelay + Player::kGrabSeconds;
constexpr double kFallCell = Player::kFallSeconds;
constexpr double kBulletLeg = 1.0 / Sequences::Bullet::kSpeed;
constexpr double kTongueLeg = Sequences::Tongue::kLegSeconds;
constexpr double kJumpBack =
    Player::kJumpSeconds;  // sent back from the landing cell: the hop again
// A blocked move touches the obstacle about a quarter of the way and glides back.
constexpr double kBlockedMove = kDelay + 2 * 0.1;

// The roles each kind plays to the character, from its row in the kinds table.
bool IsCollectable(ElementType type) {
  return KindOf(type).Has(Sequences::kCollectableRole);
}
bool IsEnemy(ElementType type) {
  return KindOf(type).Has(Sequences::kEnemyRole);
}
bool IsObstacle(ElementType type) {
  return KindOf(type).Has(Sequences::kObstacleRole);
}
bool IsGoal(ElementType type) {
  return KindOf(type).Has(Sequences::kGoalRole);
}
bool IsRemovable(ElementType type) {
  return KindOf(type).Has(Sequences::kRemovableRole);
}
bool IsDamagable(ElementType type) {
  return KindOf(type).Has(Sequences::kDamagableRole);
}
// A box that is off until its component turns it on (an ore while the character digs).
bool TouchedByMoves(ElementType type) {
  return KindOf(type).contactAtStart;
}

}  // namespace

namespace {

std::uint64_t CellKey(Cell cell) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
         static_cast<std::uint32_t>(cell.y);
}

// One step of a 64-bit mix (splitmix64's finaliser) over a running value.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  hash ^= hash >> 30;
  hash *= 0xbf58476d1ce4e5b9ULL;
  hash ^= hash >> 27;
  hash *= 0x94d049bb133111ebULL;
  hash ^= hash >> 31;
  return hash;
}

}  // namespace

StateFingerprint ModelState::Fingerprint() const {
  std::uint64_t low = 0x243f6a8885a308d3ULL, high = 0x13198a2e03707344ULL;
  auto put = [&](std::uint64_t value) {
    low = Mix(low, value);
    high = Mix(high, value ^ 0xa4093822299f31d0ULL);
  };
  put(CellKey(position));
  put((static_cast<std::uint64_t>(facing + 2) << 40) | (static_cast<std::uint64_t>(status) << 32) |
      (static_cast<std::uint64_t>(startContact) << 24) |
      static_cast<std::uint32_t>(pendingPick + 1));
  // Eight life values to a word.
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < life.size(); ++i) {
    word = (word << 8) | static_cast<std::uint8_t>(life[i]);
    if (i % 8 == 7) {
      put(word);
      word = 0;
    }
  }
  put(word ^ (static_cast<std::uint64_t>(life.size()) << 56));
  return {low, high};
}

BoardModel::BoardModel(const Sequences::LevelData& level) : level_(level) {
  minX_ = maxX_ = level.player.cell.x;
  for (int i = 0; i < static_cast<int>(level_.elements.size()); ++i) {
    const auto& element = level_.elements[i];
    cellElements_[CellKey(element.cell)].push_back(i);
    if (IsCollectable(element.type)) ++totalCollectables_;
    minX_ = std::min(minX_, element.cell.x);
    maxX_ = std::max(maxX_, element.cell.x);
  }
}

ModelState BoardModel::Start() const {
  ModelState state;
  state.position = level_.player.cell;
  state.facing = level_.player.mirrored ? -1 : 1;
  for (const auto& element : level_.elements)
    state.life.push_back(IsDamagable(element.type) ? element.life : 1);
  // GO enables the character's contact box; the engine reports what shares the start cell
  // on the next frame, once the first step has begun.
  state.startContact = !LiveAt(state, state.position).empty();
  return state;
}

BoardModel::LiveList BoardModel::LiveAt(const ModelState& state, Cell cell) const {
  LiveList live;
  const auto found = cellElements_.find(CellKey(cell));
  if (found == cellElements_.end()) return live;
  for (int i : found->second) {
    if (state.life[i] > 0) live.push_back(i);
  }
  return live;
}

bool BoardModel::HasLive(const ModelState& state, Cell cell, Sequences::ElementRole role) const {
  for (int i : LiveAt(state, cell))
    if (KindOf(level_.elements[i].type).Has(role)) return true;
  return false;
}

void BoardModel::Pick(ModelState& state, int element) const {
  state.life[element] = 0;
  ++state.picked;
  if (state.picked >= totalCollectables_) state.status = RunStatus::victory;
}

void BoardModel::Settle(ModelState& state) const {
  if (state.status != RunStatus::running) return;
  if (state.startContact) {
    state.startContact = false;
    TouchCell(state, state.position, false);
  }
  if (state.pendingPick >= 0 && state.status == RunStatus::running) {
    ++state.picked;
    state.pendingPick = -1;
    if (state.picked >= totalCollectables_) state.status = RunStatus::victory;
  }
}

BoardModel::Contact BoardModel::TouchCell(ModelState& state, Cell cell, bool jumping) const {
  const auto live = LiveAt(state, cell);
  if (live.size() > 1) {
    // Obstacles, holes and mask holes act alike in any order; a death against a win or a
    // pick, or a win against a pick, does not.
    int deadly = 0, winning = 0, picks = 0;
    for (int i : live) {
      const ElementType type = level_.elements[i].type;
      if (IsEnemy(type) && (!jumping || !level_.player.canJumpEnemies)) ++deadly;
      if (IsGoal(type)) ++winning;
      if (IsCollectable(type) && TouchedByMoves(type)) ++picks;
    }
    if ((deadly > 0 && winning + picks > 0) || (winning > 0 && picks > 0) || picks > 1)
      state.ambiguities |= kStackedCell;
  }
  const auto& player = level_.player;
  Contact result = Contact::none;
  for (int i : live) {
    if (state.life[i] <= 0) continue;
    const ElementType type = level_.elements[i].type;
    // An ore's contact box is on only while the character digs (Grab handles it).
    if (!TouchedByMoves(type)) continue;
    if (IsEnemy(type) && (!jumping || !player.canJumpEnemies)) {
      state.status = RunStatus::defeat;
      return Contact::death;
    }
    if (IsCollectable(type)) {
      Pick(state, i);
      if (state.status == RunStatus::victory) return Contact::goal;
    }
    if (IsGoal(type)) {
      state.status = RunStatus::victory;
      return Contact::goal;
    }
    if (IsObstacle(type) && (!jumping || !player.canJumpObstacles)) result = Contact::blocked;
    if (IsRemovable(type)) state.life[i] = 0;
  }
  return result;
}

void BoardModel::Land(ModelState& state) const {
  while (HasLive(state, state.position, Sequences::kFallRole)) {
    const Cell below{state.position.x, state.position.y - 1};
    state.seconds += kFallCell;
    const Contact contact = TouchCell(state, below, false);
    if (contact == Contact::death || contact == Contact::goal) return;
    // An obstacle under a fall undoes the drop; the step ends on the fall's cell.
    if (contact == Contact::blocked) return;
    state.position = below;
  }
}

void BoardModel::Move(ModelState& state, int dx, int dy) const {
  if (dx != 0) state.facing = dx;
  const Cell target{state.position.x + dx, state.position.y + dy};
  const Contact contact = TouchCell(state, target, false);
  if (contact == Contact::death || contact == Contact::goal) return;
  if (contact == Contact::blocked) {
    state.seconds += kBlockedMove;
    return;
  }
  state.seconds += kMoveStep;
  state.position = target;
  Land(state);
}

void BoardModel::Jump(ModelState& state) const {
  const int dir = state.facing;
  const Cell start = state.position;
  const Cell over{start.x + dir, start.y};
  const Cell landing{start.x + 2 * dir, start.y};
  // A hop of 0.2 clears the cells above by 0.05; a spinning box may not.
  if (level_.player.rotationJump != 0) {
    for (Cell cell : {start, over, landing})
      if (!LiveAt(state, {cell.x, cell.y + 1}).empty()) state.ambiguities |= kAboveHop;
  }
  // The whole hop is protected: the landing cell is touched long before the 0.6 s mark.
  Contact contact = TouchCell(state, over, true);
  if (contact == Contact::death || contact == Contact::goal) return;
  if (contact == Contact::blocked) {
    state.seconds += kBlockedMove;
    return;
  }
  contact = TouchCell(state, landing, true);
  if (contact == Contact::death || contact == Contact::goal) return;
  if (contact == Contact::blocked) {
    state.seconds += kDelay + 2 * 0.45;
    return;
  }
  // The jump ends unprotected on the landing cell: what stands there acts as if walked onto
  // (an enemy or water kills, an obstacle sends the character back over the jumped cell).
  contact = TouchCell(state, landing, false);
  if (contact == Contact::death || contact == Contact::goal) return;
  if (contact == Contact::blocked) {
    state.seconds += kJumpStep + kJumpBack;
    return;
  }
  state.seconds += kJumpStep;
  state.position = landing;
  Land(state);
}

int BoardModel::FlightLimit(const ModelState& state) const {
  return std::max(state.position.x - minX_, maxX_ - state.position.x) + 1;
}

void BoardModel::ShootBullet(ModelState& state) const {
  const int dir = state.facing;
  const int limit = FlightLimit(state);
  for (int k = 1; k <= limit; ++k) {
    const Cell cell{state.position.x + k * dir, state.position.y};
    bool hit = false;
    for (int i : LiveAt(state, cell)) {
      const ElementType type = level_.elements[i].type;
      // Water and falls vanish under anything but the character (and, for water, bugs
      // and tongues): a bullet fills them.
      if (type == ElementType::water || type == ElementType::fall) state.life[i] = 0;
      if (IsDamagable(type)) {
        state.life[i] = std::max(0, state.life[i] - level_.player.bullet.damage);
      }
      if (IsObstacle(type)) hit = true;
    }
    // The leg ends on the target's cell: what lies behind it is never reached, except when
    // the target stands right next to the character: the bullet is born with its box already
    // reaching the next cell but one, so it also fills, or damages, whatever stands there.
    if (hit && k == 1) {
      const Cell behind{cell.x + dir, cell.y};
      for (int i : LiveAt(state, behind)) {
        const ElementType type = level_.elements[i].type;
        if (type == ElementType::water || type == ElementType::fall) state.life[i] = 0;
        if (IsDamagable(type))
          state.life[i] = std::max(0, state.life[i] - level_.player.bullet.damage);
      }
    }
    if (hit) {
      state.seconds += kDelay + (k + 0.5) * kBulletLeg;
      return;
    }
  }
  state.status = RunStatus::stuck;
}

void BoardModel::ShootTongue(ModelState& state) const {
  const int dir = state.facing;
  const int limit = FlightLimit(state);
  for (int k = 1; k <= limit; ++k) {
    const Cell cell{state.position.x + k * dir, state.position.y};
    int grabbed = -1;
    bool retract = false;
    for (int i : LiveAt(state, cell)) {
      const ElementType type = level_.elements[i].type;
      if (type == ElementType::fall) state.life[i] = 0;
      // An ore's box is off while nobody digs: the tongue passes it.
      if (IsCollectable(type) && TouchedByMoves(type)) {
        if (grabbed < 0) grabbed = i;
        retract = true;
      }
      if (IsObstacle(type)) retract = true;
    }
    if (retract) {
      state.seconds += kDelay + 2 * k * kTongueLeg;
      if (grabbed >= 0) {
        // A collectable carried back fills the water it crosses (a bug swims over it).
        if (level_.elements[grabbed].type == ElementType::collectable) {
          for (int back = 1; back < k; ++back) {
            for (int i : LiveAt(state, {state.position.x + back * dir, state.position.y}))
              if (level_.elements[i].type == ElementType::water) state.life[i] = 0;
          }
        }
        // The catch is put on the character as the step ends: counted on the next frame.
        state.life[grabbed] = 0;
        state.pendingPick = grabbed;
      }
      return;
    }
  }
  state.status = RunStatus::stuck;
}

void BoardModel::Shoot(ModelState& state) const {
  const auto& player = level_.player;
  // A recoil (shootReprise) is only a look: it never touches the cell behind.
  switch (player.projectile) {
    case Sequences::Projectile::bullet:
      ShootBullet(state);
      return;
    case Sequences::Projectile::tongue:
      ShootTongue(state);
      return;
    case Sequences::Projectile::none:
      // Nothing is created, so nothing ever raises the next step.
      state.status = RunStatus::stuck;
      return;
  }
}

void BoardModel::Grab(ModelState& state) const {
  state.seconds += kGrabStep;
  for (int i : LiveAt(state, state.position)) {
    if (level_.elements[i].type == ElementType::ore) {
      Pick(state, i);
      if (state.status == RunStatus::victory) return;
    }
  }
}

void BoardModel::Step(ModelState& state, ActionType action) const {
  if (state.status != RunStatus::running) return;
  ++state.steps;
  Settle(state);
  if (state.status != RunStatus::running) return;
  switch (action) {
    case ActionType::goLeft:
      Move(state, -1, 0);
      break;
    case ActionType::goRight:
      Move(state, 1, 0);
      break;
    case ActionType::goUp:
      Move(state, 0, 1);
      break;
    case ActionType::goDown:
      Move(state, 0, -1);
      break;
    case ActionType::jump:
      Jump(state);
      break;
    case ActionType::shoot:
      Shoot(state);
      break;
    case ActionType::grabColllectionable:
      Grab(state);
      break;
  }
}

}  // namespace SequencesModel
