#pragma once
// A deterministic model of a sequences run on a level's board, step by step, with the
// character's and the board elements' contact rules (docs/content.md lists every rule and
// the readings where the geometry of the real engine could decide otherwise). One step is one
// entry of the action list, as the game manager counts them. The board is unbounded: the
// engine has no walls of its own, only the elements the level places.
#include <cstdint>
#include <string>
#include <vector>

#include "game/sequences/action_type.h"
#include "game/sequences/level_data.h"

namespace SequencesModel {

enum class RunStatus { running, victory, defeat, stuck };

// Situations in which the model had to choose a reading that the engine's contact areas or
// collider layers might not share. Reference solutions must meet none of them.
enum Ambiguity : std::uint32_t {
  kNoAmbiguity = 0,
  kStackedCell = 1u << 0,  // two live elements in a touched cell (a mask hole over a fall aside)
  kStartCellElement = 1u << 1,     // a live element on the start cell when GO enables contacts
  kProtectedLanding = 1u << 2,     // a protected jump lands on an enemy or an obstacle
  kAboveHop = 1u << 3,             // a live element right above a jump's path
  kShotOverWaterOrFall = 1u << 4,  // a bullet, tongue or fetched bug crosses water or a fall
  kBehindShotTarget = 1u << 5,  // a bullet stops with an enemy or obstacle right behind its target
  kRecoilBehind = 1u << 6,      // a recoiling shot with a live element right behind
};

struct ModelState {
  Sequences::Cell position;
  int facing = 1;         // 1 right, -1 left
  std::vector<int> life;  // per element: 0 gone; an enemy's life points; 1 otherwise
  int picked = 0;
  RunStatus status = RunStatus::running;
  int steps = 0;       // action-list entries executed
  double seconds = 0;  // game time of the steps, approximate (see docs/content.md)
  std::uint32_t ambiguities = kNoAmbiguity;

  // Everything that decides the rest of a run (not steps, time or ambiguities).
  std::string Key() const;
};

class BoardModel {
 public:
  explicit BoardModel(const Sequences::LevelData& level);

  // The state at GO: the character on its start cell, every element in place.
  ModelState Start() const;

  // Carries out one action-list entry; does nothing once the run has a result.
  void Step(ModelState& state, Sequences::ActionType action) const;

  int TotalCollectables() const { return totalCollectables_; }
  const Sequences::LevelData& level() const { return level_; }

 private:
  enum class Contact { none, death, goal, blocked };

  std::vector<int> LiveAt(const ModelState& state, Sequences::Cell cell) const;
  // The character's contact with every live element of `cell`, in file order. Returns
  // blocked when an obstacle undoes the motion; death and goal end the run.
  Contact TouchCell(ModelState& state, Sequences::Cell cell, bool jumping) const;
  void Pick(ModelState& state, int element) const;
  void Move(ModelState& state, int dx, int dy) const;
  void Jump(ModelState& state) const;
  void Land(ModelState& state) const;
  void Shoot(ModelState& state) const;
  void ShootBullet(ModelState& state) const;
  void ShootTongue(ModelState& state) const;
  void Grab(ModelState& state) const;
  bool HasLive(const ModelState& state, Sequences::Cell cell, Sequences::ElementType type) const;
  // How far a projectile may fly before it is certain to meet nothing more.
  int FlightLimit(const ModelState& state) const;

  Sequences::LevelData level_;
  int totalCollectables_ = 0;
  int minX_ = 0, maxX_ = 0;
};

}  // namespace SequencesModel
