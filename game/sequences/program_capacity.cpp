/*
 * Every room question here rests on one count, in which a filled loop costs its own slot plus its
 * body and an empty loop costs two.
 */
#include "game/sequences/program_capacity.h"

#include <algorithm>

namespace Sequences {

namespace {

constexpr int kMaxExtraSlots = 100;

}  // namespace

int OccupiedSlots(const std::vector<ProgramItem>& items) {
  int slots = 0;
  for (const auto& item : items) {
    ++slots;
    // 3{U J} takes 1 + 2 = 3 slots whatever its repeat count; 3{} takes 2.
    if (const auto* loop = std::get_if<Loop>(&item))
      slots += loop->body.empty() ? 1 : static_cast<int>(loop->body.size());
  }
  return slots;
}

int ExtraSlotsNeeded(const ProgramItem& piece) {
  const auto* loop = std::get_if<Loop>(&piece);
  if (!loop) return 0;
  return std::clamp(static_cast<int>(loop->body.size()), 1, kMaxExtraSlots);
}

bool Fits(int occupied, int maxSize, const ProgramItem& piece) {
  // Strict because the piece's own slot is not among the extra ones: with 8 slots and a loop of
  // three, 4 may be occupied, and 4 + 1 + 3 = 8.
  return occupied < maxSize - ExtraSlotsNeeded(piece);
}

bool LoopBodyAccepts(int areaOccupied, int maxSize, bool loopBodyEmpty) {
  return areaOccupied < maxSize || loopBodyEmpty;
}

bool FitsArea(const std::vector<ProgramItem>& items, int maxSize) {
  return OccupiedSlots(items) <= maxSize;
}

}  // namespace Sequences
