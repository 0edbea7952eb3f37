#pragma once
// Where a released piece lands. A socket takes the piece when the piece lies strictly closer
// than kSocketReach world units to it, measured in the plane (z is ignored). When several
// sockets are in reach, the nearest one wins (on a tie, the first in scan order): on a path
// the sockets stand one cell apart, so their reaches overlap, and a piece let go over one
// socket must never land in its neighbour.
#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace BasicCoding {

inline constexpr float kSocketReach = 0.8f;

bool InSocketReach(engine::Vector2 piece, engine::Vector2 socket);

// The index (in scan order) of the socket the piece lands in, or none: it goes back to its
// panel button.
std::optional<std::size_t> SocketForDrop(engine::Vector2 piece,
                                         std::span<const engine::Vector2> socketsInScanOrder);

// The radius around `sockets[index]` within which every dropped piece lands in that socket:
// its reach, or half the way to the nearest other socket when that is shorter.
float SocketDropRadius(std::size_t index, std::span<const engine::Vector2> sockets);

}  // namespace BasicCoding
