/*
 * Judges a board by its sockets: whether all are filled, and how far a run gets before a socket
 * whose piece is missing or of the wrong type.
 */
#include "game/basic_coding/board_rules.h"

namespace BasicCoding {

bool PieceFits(TrackType expected, std::optional<TrackType> placed) {
  return placed.has_value() && *placed == expected;
}

bool BoardComplete(std::span<const SocketSlot> sockets) {
  // Without this an empty board would pass the loop and count as complete.
  if (sockets.empty()) return false;
  for (const SocketSlot& slot : sockets)
    if (!slot.placed) return false;
  return true;
}

RunOutcome PlanRun(std::span<const SocketSlot> sockets) {
  RunOutcome outcome;
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    // Counted before the check, so a wrong piece at index 2 gives moves 3 and resetAt 2.
    ++outcome.moves;
    if (!PieceFits(sockets[i].expected, sockets[i].placed)) {
      outcome.resetAt = i;
      break;
    }
  }
  return outcome;
}

}  // namespace BasicCoding
