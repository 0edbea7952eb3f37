// The board is fitted as large as the room holds, but never with the middle of one of its
// pictures under a button standing in the room (home): then the room's top moves below the
// button, or its left edge past it, whichever leaves the larger board.
#include "game/basic_coding/board_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace BasicCoding {
namespace {

using engine::Rect;
using engine::Vector2;

TEST(BoardView, TheBoardFillsTheRoomButKeepsItsPicturesOffTheHomeButton) {
  const Vector2 screen{1920, 1080};
  // A 6x3 board of one-unit cells, lower-left cell at the origin.
  std::vector<Rect> parts;
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 3; ++y) parts.push_back({float(x), float(y), 1, 1});
  const Rect board{0, 0, 6, 3};
  const Rect home{30, 20, 224, 224};
  BoardRoom room{{30, 30, 100, 30}, {}};

  const auto open = FitBoardInRoom(screen, 1, room, board, parts, 1, 1000);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->clear);
  // Limited by the width: 1860 pixels for 6 cells.
  EXPECT_NEAR(screen.y / (2 * open->view.orthographicSize), 310, 0.01);
  const Rect topLeft = OnScreen(open->view, screen, parts[2]);
  EXPECT_NEAR(topLeft.x, 30, 0.01);
  EXPECT_NEAR(topLeft.y, 110, 0.01);  // its middle would stand under home

  room.keepClear.push_back(home);
  const auto clear = FitBoardInRoom(screen, 1, room, board, parts, 1, 1000);
  ASSERT_TRUE(clear);
  EXPECT_TRUE(clear->clear);
  for (const Rect& part : parts) {
    const Rect r = OnScreen(clear->view, screen, part);
    const Rect middle{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
    const bool under = middle.x < home.x + home.width && home.x < middle.x + middle.width &&
                       middle.y < home.y + home.height && home.y < middle.y + middle.height;
    EXPECT_FALSE(under) << "part at " << part.x << ", " << part.y;
  }
  // The left edge past home (1626 pixels for 6 cells) beats the top below it (796 for 3).
  EXPECT_NEAR(screen.y / (2 * clear->view.orthographicSize), 271, 0.01);
}

}  // namespace
}  // namespace BasicCoding
