#pragma once
// How many slots a program takes in an area, and whether a piece fits. Every piece takes one
// slot wherever it sits (a piece in a loop body too, and the loop piece itself); an empty
// loop also reserves the slot its first piece will take, so dropping into an empty loop
// never overfills an area.
#include <vector>

#include "game/sequences/program.h"

namespace Sequences {

// An area's capacity unless its scene sets another (the main area and the function body).
inline constexpr int kDefaultAreaSize = 8;

// Occupied slots of an area holding `items`.
int OccupiedSlots(const std::vector<ProgramItem>& items);

// Slots a dragged piece needs beyond its own: 0 for an action or a function call; for a loop
// the pieces in its body, at least 1 (the reserved slot) and at most 100.
int ExtraSlotsNeeded(const ProgramItem& piece);

// Whether `piece` may be dropped into an area of `maxSize` slots of which `occupied` are
// taken: the area holds at most maxSize slots afterwards.
bool Fits(int occupied, int maxSize, const ProgramItem& piece);

// Whether a loop body takes another piece: when its area has a free slot, or when the body
// is empty (the piece takes the slot the empty loop reserved).
bool LoopBodyAccepts(int areaOccupied, int maxSize, bool loopBodyEmpty);

// Whether a whole list of items fits an area of `maxSize` slots.
bool FitsArea(const std::vector<ProgramItem>& items, int maxSize);

}  // namespace Sequences
