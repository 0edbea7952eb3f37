// Every level file the game ships under levels/0, read the way the game reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "game/basic_coding/board_rules.h"
#include "game/basic_coding/level_file.h"
#include "game/core/global_constant.h"
#include "game/core/level_catalog.h"

namespace BasicCoding {
namespace {

// Stages are numbered 0 to 7. The first test also expects stage 8 to hold no levels, so adding a
// stage to the content means raising this number too.
constexpr int kStages = 8;

// Whatever is not one of the two straight kinds counts as a curve, so a new straight kind would
// have to be listed here.
bool IsCurve(TrackType kind) {
  return kind != TrackType::vertical && kind != TrackType::horizontal;
}

int Curves(const LevelData& level) {
  return static_cast<int>(std::count_if(level.pieces.begin(), level.pieces.end(),
                                        [](const TrackPieceData& p) { return IsCurve(p.kind); }));
}

// Repeated kinds collapse in the set, so its size can be compared with the size of kAllTrackTypes.
std::set<TrackType> Kinds(const LevelData& level) {
  std::set<TrackType> kinds;
  for (const auto& piece : level.pieces) kinds.insert(piece.kind);
  return kinds;
}

struct Box {
  int width, height;
};
// The start and goal cells count as well as the pieces, so the list is never empty and the
// iterators below can be dereferenced. Both end columns belong to the box, hence the + 1: cells
// from x 0 to x 4 make a width of 5.
Box CellBox(const LevelData& level) {
  std::vector<Cell> cells = {level.start.cell, level.goal.cell};
  for (const auto& piece : level.pieces) cells.push_back(piece.cell);
  auto [lowX, highX] =
      std::minmax_element(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.x < b.x; });
  auto [lowY, highY] =
      std::minmax_element(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.y < b.y; });
  return {highX->x - lowX->x + 1, highY->y - lowY->y + 1};
}

// A file that does not load is recorded as a failure and left out, so the result can be shorter
// than the list of files, or empty. Callers check for that before they use front() or back().
std::vector<LevelData> StageLevels(int stage) {
  std::vector<LevelData> levels;
  for (const std::string& file : LevelCatalog::LevelFiles(0, stage)) {
    const auto result = ReadLevelFile(file);
    // The message is only evaluated when the check fails, so the error is not dereferenced for a
    // level that loaded.
    EXPECT_TRUE(result.ok()) << *result.error;
    if (result.ok()) levels.push_back(result.level);
  }
  return levels;
}

TEST(BasicCodingShippedLevels, EveryStageHasAtLeastEightLevelsThatLoad) {
  for (int stage = 0; stage < kStages; ++stage) {
    const auto files = LevelCatalog::LevelFiles(0, stage);
    EXPECT_GE(files.size(), 8u) << "stage " << stage;
    // The expected names are padded to two digits, such as 07.json and then 10.json. Comparing by
    // index also pins the order in which LevelFiles returns them.
    for (std::size_t i = 0; i < files.size(); ++i)
      EXPECT_EQ(files[i], LevelCatalog::StageFolder(0, stage) + "/" + (i < 10 ? "0" : "") +
                              std::to_string(i) + ".json")
          << "levels are numbered from 00 without gaps";
    // StageLevels leaves out what it cannot read, so equal sizes mean that every file of the stage
    // loaded.
    EXPECT_EQ(StageLevels(stage).size(), files.size()) << "stage " << stage;
  }
  EXPECT_EQ(LevelCatalog::LevelCount(0, kStages), 0) << "only the eight stages exist";
}

TEST(BasicCodingShippedLevels, PathsGrowFromStraightToEveryKindAndFitTheScreen) {
  for (int stage = 0; stage < kStages; ++stage) {
    const auto levels = StageLevels(stage);
    // Stops before front() and back() are called on an empty list.
    ASSERT_FALSE(levels.empty()) << "stage " << stage;
    EXPECT_EQ(Curves(levels.front()), 0) << "stage " << stage << " starts straight";
    EXPECT_EQ(Kinds(levels.back()).size(), kAllTrackTypes.size())
        << "stage " << stage << " ends with every kind of piece";
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const LevelData& level = levels[i];
      const std::string where = "stage " + std::to_string(stage) + " level " + std::to_string(i);
      EXPECT_GE(level.pieces.size(), 3u) << where;
      EXPECT_LE(level.pieces.size(), 12u) << where;
      // Within a stage neither the pieces nor the curves may decrease from one level to the next,
      // and a level adds at most three pieces: after one with 5 pieces the next may have 5 to 8.
      // The first level has nothing to be compared with.
      if (i > 0) {
        EXPECT_GE(level.pieces.size(), levels[i - 1].pieces.size()) << where;
        EXPECT_GE(Curves(level), Curves(levels[i - 1])) << where;
        EXPECT_LE(level.pieces.size(), levels[i - 1].pieces.size() + 3) << where;
      }
      const Box box = CellBox(level);
      // Beside a panel of twelve pieces, the header and a banner's strip, every screen from 4:3
      // to 21:9 keeps its sockets at 1.2 cm only on boards of 7 by 3 cells at most (pasito
      // layout-check --every-basic-level measures them).
      EXPECT_LE(box.width, 7) << where;
      EXPECT_LE(box.height, 3) << where;
      // The panel takes a screen edge: the board keeps within about 13 x 8 world units.
      EXPECT_LE(level.scale * static_cast<float>(box.width), 13.f) << where;
      // A board 3 cells high may have a scale of up to about 2.67 (8 / 3), but one 7 cells wide
      // only about 1.86 (13 / 7), so on the largest boards the width decides.
      EXPECT_LE(level.scale * static_cast<float>(box.height), 8.f) << where;
    }
  }
}

TEST(BasicCodingShippedLevels, PuttingEveryPieceBackWhereItStoodWins) {
  for (int stage = 0; stage < kStages; ++stage)
    for (const LevelData& level : StageLevels(stage)) {
      // Both kinds of a slot are set to the piece's own kind, which makes every socket hold
      // exactly what it asks for.
      std::vector<SocketSlot> board;
      for (const auto& piece : level.pieces) board.push_back({piece.kind, piece.kind});
      ASSERT_TRUE(BoardComplete(board));
      const RunOutcome run = PlanRun(board);
      EXPECT_TRUE(run.reachesGoal());
      // A winning run makes one move for each piece of the path.
      EXPECT_EQ(run.moves, level.pieces.size());
    }
}

TEST(BasicCodingShippedLevels, EachStageHasItsOwnBackgroundAndVictoryThatExist) {
  std::set<std::string> backgrounds, victories;
  for (int stage = 0; stage < kStages; ++stage) {
    const auto levels = StageLevels(stage);
    ASSERT_FALSE(levels.empty());
    for (const LevelData& level : levels) {
      EXPECT_TRUE(engine::Resources::Exists(level.background)) << level.background;
      // All levels of a stage are compared with its first one, which is why the first alone can
      // stand for the stage in the sets below.
      EXPECT_EQ(level.background, levels.front().background) << "stage " << stage;
      EXPECT_EQ(level.victoryAnimation, levels.front().victoryAnimation) << "stage " << stage;
    }
    backgrounds.insert(levels.front().background);
    victories.insert(levels.front().victoryAnimation);
  }
  // The sets drop duplicates, so two stages sharing a background would leave 7 entries instead of
  // 8. The same holds for the victory animations.
  EXPECT_EQ(backgrounds.size(), static_cast<std::size_t>(kStages));
  EXPECT_EQ(victories.size(), static_cast<std::size_t>(kStages));
}

}  // namespace
}  // namespace BasicCoding
