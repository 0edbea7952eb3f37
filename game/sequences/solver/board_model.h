#pragma once
// A deterministic model of a sequences run on a level's board, step by step, with the
// character's and the board elements' contact rules (docs/content.md lists every rule and
// the readings where the geometry of the real engine could decide otherwise). One step is one
// entry of the action list, as the game manager counts them. The board is unbounded: the
// engine has no walls of its own, only the elements the level places.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/sequences/action_type.h"
#include "game/sequences/element_kinds.h"
#include "game/sequences/level_data.h"

namespace SequencesModel {

enum class RunStatus { running, victory, defeat, stuck };

// Situations in which the engine's outcome hangs on more than the cells: checked against the
// real engine (docs/content.md), these are the readings that stay open. Reference solutions
// must meet none of them.
enum Ambiguity : std::uint32_t {
  kNoAmbiguity = 0,
  // A touched cell holds a deadly element together with a goal or a collectable (or a goal
  // with a collectable): the physics engine reports the contacts in an order set by its
  // broad-phase tree, not by the file, so death or win (or the count) is not the model's to say.
  kStackedCell = 1u << 0,
  // A spinning jump (rotationJump) under a live element: the turning box reaches into the
  // cell above or not depending on the angle at each moment of the hop.
  kAboveHop = 1u << 3,
};

struct StateFingerprint {
  std::uint64_t low = 0, high = 0;
  friend bool operator==(const StateFingerprint&, const StateFingerprint&) = default;
};

struct StateFingerprintHash {
  std::size_t operator()(const StateFingerprint& print) const {
    return static_cast<std::size_t>(print.low ^ (print.high * 0x9e3779b97f4a7c15ULL));
  }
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
  // Contacts the engine reports on the frame after they are made, which is the first frame
  // of the next step (or the end of the run): what shares the start cell when GO enables the
  // character's box, and a catch the tongue has put on the character.
  bool startContact = false;
  int pendingPick = -1;

  // Everything that decides the rest of a run (not steps, time or ambiguities), folded into
  // 128 bits: the solver keeps millions of them, and two states that differ share a print
  // with a chance far below anything a board could show.
  StateFingerprint Fingerprint() const;
};

class BoardModel {
 public:
  explicit BoardModel(const Sequences::LevelData& level);

  // The state at GO: the character on its start cell, every element in place.
  ModelState Start() const;

  // Carries out one action-list entry; does nothing once the run has a result.
  void Step(ModelState& state, Sequences::ActionType action) const;
  // Makes the contacts still due (see ModelState): at the end of a run, or wherever only the
  // result matters and not the step it falls in.
  void Settle(ModelState& state) const;

  int TotalCollectables() const { return totalCollectables_; }
  const Sequences::LevelData& level() const { return level_; }

 private:
  enum class Contact { none, death, goal, blocked };

  // The live elements of a cell, in file order. Cells rarely hold more than a couple, so
  // they sit inline; the board is searched millions of times per level.
  class LiveList {
   public:
    void push_back(int element) {
      if (count_ < static_cast<int>(inline_.size()) && spill_.empty()) {
        inline_[count_++] = element;
        return;
      }
      if (spill_.empty()) spill_.assign(inline_.begin(), inline_.begin() + count_);
      spill_.push_back(element);
      ++count_;
    }
    const int* begin() const { return spill_.empty() ? inline_.data() : spill_.data(); }
    const int* end() const { return begin() + count_; }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return static_cast<std::size_t>(count_); }

   private:
    std::array<int, 6> inline_{};
    std::vector<int> spill_;
    int count_ = 0;
  };

  LiveList LiveAt(const ModelState& state, Sequences::Cell cell) const;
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
  bool HasLive(const ModelState& state, Sequences::Cell cell, Sequences::ElementRole role) const;
  // How far a projectile may fly before it is certain to meet nothing more.
  int FlightLimit(const ModelState& state) const;

  Sequences::LevelData level_;
  // Element indices by cell, in file order.
  std::unordered_map<std::uint64_t, std::vector<int>> cellElements_;
  int totalCollectables_ = 0;
  int minX_ = 0, maxX_ = 0;
};

}  // namespace SequencesModel
