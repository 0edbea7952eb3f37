#pragma once
// The one next step towards a winning program, for a child who is stuck. The child's program
// is compared with winning programs area by area (the function body first, as the tutorial
// fills it first), piece by piece, loops opened into their count, body and end. The winning
// program that keeps most of the child's program where it already is decides: if the child's
// program is a beginning of it, the hint is its next piece; otherwise it is the first piece
// that is in the way (to take away) or a loop count to change.
#include <atomic>
#include <vector>

#include "game/sequences/level_data.h"
#include "game/sequences/program.h"

namespace Sequences {

struct Hint {
  enum class Kind {
    none,    // no winning program to follow
    go,      // the program wins as it is: press GO
    add,     // put `piece` at the end of `area` (bodyIndex < 0) or of the loop body at `index`
    remove,  // take away item `index` of `area` (or its body piece `bodyIndex`)
    count,   // tap the count of the loop at `index` until it shows `loops`
  };
  Kind kind = Kind::none;
  ProgramArea area = ProgramArea::Main;
  int index = 0;
  int bodyIndex = -1;
  ProgramItem piece = ActionType::goRight;  // for add: a loop comes with its count, body empty
  int loops = 0;                            // for count

  friend bool operator==(const Hint&, const Hint&) = default;
};

// The winning programs a hint follows: the shortest the solver finds (no longer than the
// level's reference), then the reference itself. Slow on the largest levels: run it off the
// main loop; `cancel` stops it early with what it has.
std::vector<Program> HintSolutions(const LevelData& level,
                                   const std::atomic<bool>* cancel = nullptr);

Hint NextHint(const Program& child, const std::vector<Program>& solutions);

}  // namespace Sequences
