#pragma once
// Where a released piece lands. A socket takes the piece when the piece lies strictly closer
// than kSocketReach world units to it, measured in the plane (z is ignored). When several
// sockets are in reach the last one scanned wins: there is no nearest-distance comparison,
// so the scan order (the order the scene lists its active sockets) decides.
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

}  // namespace BasicCoding
