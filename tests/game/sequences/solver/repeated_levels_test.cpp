// Two levels a child would play as the same puzzle, and levels that only look alike.
#include "game/sequences/solver/repeated_levels.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/sequences/solver/level_from_json.h"

namespace SequencesModel {
namespace {

// A walk right to the goal with a water to jump; `extra` adds elements, `main` is the reference.
Sequences::LevelData Walk(const std::string& extra, const std::string& main = "J R",
                          const std::string& palette = R"({"actions":["jump"]})") {
  // The extra text is pasted straight after the goal, so it must start with a comma unless it is
  // empty. With the default reference, J clears the water at [1,0] and lands on [2,0], and R
  // reaches the goal at [3,0].
  return Level(R"({"palette":)" + palette +
               R"(,"player":{"cell":[0,0],"canJumpEnemies":true},"elements":[)"
               R"({"type":"water","cell":[1,0]},{"type":"goal","cell":[3,0]})" +
               extra + R"(],"solution":{"main":")" + main + R"("}})");
}

// RepeatOf holds a value when the later level repeats the earlier one. An equal board is enough
// even with another reference, and list order does not matter. When boards differ, an equal
// reference still makes a repeat as long as the cells it plays on match, which is why distant
// water passes but a fall below the landing cell does not.
TEST(RepeatedLevels, SameBoardOrSameReferenceWhereItPlaysAreRepeats) {
  struct Case {
    const char* name;
    Sequences::LevelData later;
    bool repeats;
  };
  const Case cases[] = {
      {"the same file", Walk(""), true},
      {"the same board listed in another order",
       Level(R"({"palette":{"actions":["jump"]},"player":{"cell":[0,0],"canJumpEnemies":true},)"
             R"("elements":[{"type":"goal","cell":[3,0]},{"type":"water","cell":[1,0]}],)"
             R"("solution":{"main":"J R"}})"),
       true},
      {"the same board with another reference", Walk("", "R J"), true},
      {"a fence tile far from the path", Walk(R"(,{"type":"water","cell":[0,4]})"), true},
      {"another palette, same reference, same path",
       Walk("", "J R", R"({"actions":["jump","shoot"]})"), true},
      {"an obstacle where the walk goes", Walk(R"(,{"type":"obstacle","cell":[2,0]})"), false},
      {"a fall under the path", Walk(R"(,{"type":"fall","cell":[2,-1]})"), false},
      {"another palette and reference", Walk("", "R J", R"({"actions":["jump","shoot"]})"), false},
      {"an element where the first move aims",
       Walk(R"(,{"type":"obstacle","cell":[0,1]})", "U D J R"), false},
  };
  const Sequences::LevelData earlier = Walk("");
  for (const Case& c : cases) {
    // Adds the case's name to a failure, which would otherwise show only two booleans.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RepeatOf(c.later, earlier).has_value(), c.repeats);
  }
}

// Both levels share the reference S U U, so the added water alone decides. The bullet flies from
// [0,0] to the enemy at [3,0]: water at [2,0] lies on that line and makes a different puzzle,
// while [5,0] is beyond its end.
TEST(RepeatedLevels, AShotReachesItsLineUpToWhatStopsIt) {
  const auto shot = [](const std::string& extra) {
    return Level(
        R"({"palette":{"actions":["shoot"]},"player":{"cell":[0,0],"projectile":"bullet"},)"
        R"("elements":[{"type":"enemy","cell":[3,0]},{"type":"goal","cell":[0,2]})" +
        extra + R"(],"solution":{"main":"S U U"}})");
  };
  const auto earlier = shot("");
  EXPECT_FALSE(RepeatOf(shot(R"(,{"type":"water","cell":[2,0]})"), earlier)) << "on the line";
  EXPECT_TRUE(RepeatOf(shot(R"(,{"type":"water","cell":[5,0]})"), earlier)) << "past the enemy";
}

}  // namespace
}  // namespace SequencesModel
