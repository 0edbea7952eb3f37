#include "game/basic_coding/socket_reach.h"

namespace BasicCoding {

bool InSocketReach(engine::Vector2 piece, engine::Vector2 socket) {
  return engine::Vector2::Distance(piece, socket) < kSocketReach;
}

std::optional<std::size_t> SocketForDrop(engine::Vector2 piece,
                                         std::span<const engine::Vector2> socketsInScanOrder) {
  std::optional<std::size_t> candidate;
  for (std::size_t i = 0; i < socketsInScanOrder.size(); ++i)
    if (InSocketReach(piece, socketsInScanOrder[i])) candidate = i;
  return candidate;
}

}  // namespace BasicCoding
