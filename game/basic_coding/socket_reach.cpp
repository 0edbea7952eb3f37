/*
 * Turns distances into the choice of a socket. SocketForDrop makes the choice for one piece, and
 * SocketDropRadius gives the circle in which that choice is certain.
 */
#include "game/basic_coding/socket_reach.h"

#include <algorithm>

namespace BasicCoding {

bool InSocketReach(engine::Vector2 piece, engine::Vector2 socket) {
  return engine::Vector2::Distance(piece, socket) < kSocketReach;
}

std::optional<std::size_t> SocketForDrop(engine::Vector2 piece,
                                         std::span<const engine::Vector2> socketsInScanOrder) {
  std::optional<std::size_t> nearest;
  // Starting from the reach lets one comparison do both jobs: it refuses a distance of 0.8 or more
  // and keeps the earlier of two equal ones.
  float best = kSocketReach;
  for (std::size_t i = 0; i < socketsInScanOrder.size(); ++i) {
    const float d = engine::Vector2::Distance(piece, socketsInScanOrder[i]);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

// Two sockets 1 unit apart get min(0.8, 0.5) = 0.5 each; a lone socket keeps 0.8.
float SocketDropRadius(std::size_t index, std::span<const engine::Vector2> sockets) {
  float radius = kSocketReach;
  for (std::size_t i = 0; i < sockets.size(); ++i)
    if (i != index)
      radius = std::min(radius, engine::Vector2::Distance(sockets[i], sockets[index]) / 2);
  return radius;
}

}  // namespace BasicCoding
