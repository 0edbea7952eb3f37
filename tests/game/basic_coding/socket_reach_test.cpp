/*
 * Checks which socket a dropped piece lands in. SocketForDrop returns the index of the nearest
 * socket within reach, or nothing, and SocketDropRadius gives the distance around one socket
 * inside which a drop is sure to land there. The two have to agree, so one test feeds the radius
 * of each socket back into SocketForDrop.
 */
#include "game/basic_coding/socket_reach.h"

#include <gtest/gtest.h>

#include <vector>

namespace BasicCoding {
namespace {

using engine::Vector2;

// The limit of 0.8 is itself out of reach: 0.79 lands and 0.8 does not.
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

TEST(BasicCodingSocketReach, OfSocketsInReachTheNearestWinsWhateverTheScanOrder) {
  // Two sockets of a path, one cell (1.5 units) apart: their reaches overlap between them.
  struct Case {
    float pieceX;
    std::size_t lands;
  };
  const Case cases[] = {{0.1f, 0}, {0.7f, 0}, {0.8f, 1}, {1.4f, 1}, {-0.5f, 0}, {2.2f, 1}};
  for (const Case& c : cases) {
    const std::vector<Vector2> path = {{0, 0}, {1.5f, 0}};
    const std::vector<Vector2> reversed = {{1.5f, 0}, {0, 0}};
    EXPECT_EQ(SocketForDrop({c.pieceX, 0}, path), c.lands) << "piece at x " << c.pieceX;
    // The reversed list swaps the two indices, so the same socket is now 1 - lands. At x 0.7 the
    // socket at 0 is the nearer one: index 0 in path, index 1 in reversed.
    EXPECT_EQ(SocketForDrop({c.pieceX, 0}, reversed), 1 - c.lands) << "piece at x " << c.pieceX;
  }
}

TEST(BasicCodingSocketReach, ADropRadiusIsTheReachOrHalfTheWayToTheNearestNeighbour) {
  const std::vector<Vector2> sockets = {{0, 0}, {1.5f, 0}, {1.5f, 1.2f}, {6, 6}};
  // The nearest neighbour is 1.5 away and half of that, 0.75, is below the reach. Socket 1 has a
  // neighbour 1.2 above it and gets 0.6, while socket 3 stands so far off that the reach itself is
  // the limit.
  EXPECT_FLOAT_EQ(SocketDropRadius(0, sockets), 0.75f);
  EXPECT_FLOAT_EQ(SocketDropRadius(1, sockets), 0.6f);
  EXPECT_FLOAT_EQ(SocketDropRadius(3, sockets), kSocketReach);
  // Every piece inside the radius lands in that socket, in any direction.
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    // Stays a little inside the radius, because exactly on it a drop is either at the reach, which
    // does not land, or midway between two sockets.
    const float r = SocketDropRadius(i, sockets) * 0.999f;
    for (Vector2 towards : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
      EXPECT_EQ(SocketForDrop(sockets[i] + towards * r, sockets), i) << "socket " << i;
  }
}

TEST(BasicCodingSocketReach, NoSocketInReachSendsThePieceBack) {
  const std::vector<Vector2> sockets = {{2, 0}, {0, 2}};
  EXPECT_FALSE(SocketForDrop({0, 0}, sockets));
  // An empty list of sockets gives no result rather than an index.
  EXPECT_FALSE(SocketForDrop({0, 0}, {}));
}

}  // namespace
}  // namespace BasicCoding
