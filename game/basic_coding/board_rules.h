#pragma once
// The rules of a board of sockets, apart from any scene object: which piece fits, when the
// board is full, and what the figure's run along it will do. The components ask these so
// that the validator and the tests can play a board without a scene.
#include <cstddef>
#include <optional>
#include <span>

#include "game/basic_coding/track_type.h"

namespace BasicCoding {

// One socket of the path: the kind it expects and the kind of the piece in it, if any.
struct SocketSlot {
  TrackType expected = TrackType::horizontal;
  std::optional<TrackType> placed;
};

// A piece fits when it is of the expected kind; kinds are compared for equality only, so
// two pieces of one kind are interchangeable. An empty socket never fits.
bool PieceFits(TrackType expected, std::optional<TrackType> placed);

// Every socket holds a piece (right or wrong: the run is what tells them apart). A board
// without sockets is never complete, so it never starts a run.
bool BoardComplete(std::span<const SocketSlot> sockets);

// What the run does on a complete board. The figure visits the sockets in path order and
// checks each piece on arrival, so it moves onto the first wrong piece before the board
// resets there.
struct RunOutcome {
  // Moves of the figure onto sockets (each one plays the execute sound once).
  std::size_t moves = 0;
  // The socket whose piece was wrong: the board resets after the figure reached it.
  std::optional<std::size_t> resetAt;
  bool reachesGoal() const { return !resetAt.has_value(); }
};
RunOutcome PlanRun(std::span<const SocketSlot> sockets);

}  // namespace BasicCoding
