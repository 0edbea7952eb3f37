#include "game/basic_coding/socket_reach.h"

#include <gtest/gtest.h>

#include <vector>

namespace BasicCoding {
namespace {

using engine::Vector2;

TEST(BasicCodingSocketReach, APieceLandsJustInsideTheReachAndReturnsAtIt) {
  struct Case {
    Vector2 socket, piece;
    bool lands;
  };
  const Case cases[] = {
      {{0, 0}, {0.79f, 0}, true},    {{0, 0}, {0.8f, 0}, false},   {{0, 0}, {0, -0.79f}, true},
      {{0, 0}, {0, -0.8f}, false},   {{3, 2}, {3.f, 2.79f}, true}, {{-1, 0}, {-1.9f, 0}, false},
      {{0, 0}, {0.5f, 0.5f}, true},   // 0.707 diagonally: distance, not each axis
      {{0, 0}, {0.6f, 0.6f}, false},  // 0.849
  };
  for (const Case& c : cases) {
    const std::vector<Vector2> sockets = {c.socket};
    EXPECT_EQ(SocketForDrop(c.piece, sockets).has_value(), c.lands)
        << "piece (" << c.piece.x << ", " << c.piece.y << ") socket (" << c.socket.x << ", "
        << c.socket.y << ")";
  }
}

TEST(BasicCodingSocketReach, OfTwoSocketsInReachTheLastScannedWinsEvenWhenFarther) {
  const Vector2 piece{0.5f, 0};
  // The first socket is nearer (0.1) than the second (0.6): the scan order decides.
  const std::vector<Vector2> sockets = {{0.6f, 0}, {-0.1f, 0}, {5, 5}};
  EXPECT_EQ(SocketForDrop(piece, sockets), 1u);
  const std::vector<Vector2> reversed = {{-0.1f, 0}, {0.6f, 0}};
  EXPECT_EQ(SocketForDrop(piece, reversed), 1u);
}

TEST(BasicCodingSocketReach, NoSocketInReachSendsThePieceBack) {
  const std::vector<Vector2> sockets = {{2, 0}, {0, 2}};
  EXPECT_FALSE(SocketForDrop({0, 0}, sockets));
  EXPECT_FALSE(SocketForDrop({0, 0}, {}));
}

}  // namespace
}  // namespace BasicCoding
