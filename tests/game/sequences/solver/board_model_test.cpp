// The board model on hand-made boards, one rule of the character or an element per case.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/sequences/level_file.h"
#include "game/sequences/program_text.h"
#include "game/sequences/solver/model_run.h"
#include "tests/game/sequences/solver/level_from_json.h"

namespace SequencesModel {
namespace {

// Parses both texts, builds the level and runs the program to its end. A bad text is reported with
// EXPECT because the fatal ASSERT macros need a function returning void; the run therefore still
// goes ahead after such a failure, and its later mismatches are only a consequence.
ModelRun Play(const std::string& json, const std::string& main, const std::string& function = "") {
  const auto parsed = Sequences::ParseProgram(main, function);
  EXPECT_TRUE(parsed.ok()) << *parsed.error;
  return RunProgram(Level(json), parsed.program);
}

// There is no field for a function body, so these cases run with an empty one. The step count
// includes the step that ended the run: with the goal at [2,0], 'R R R' stops after 2 and the
// third R is not counted.
struct RuleCase {
  const char* name;
  const char* level;
  const char* main;
  RunResult result;
  int steps;
};

class BoardModelRules : public testing::TestWithParam<RuleCase> {};

TEST_P(BoardModelRules, EndsAsTheRulesSay) {
  const RuleCase& c = GetParam();
  const ModelRun run = Play(c.level, c.main);
  // Comparing the names rather than the enum values makes a failure say which ending was expected
  // and which one came out.
  EXPECT_EQ(RunResultName(run.result), RunResultName(c.result));
  EXPECT_EQ(run.steps, c.steps);
}

// With no player entry the character starts at [0,0] facing right, and y grows upwards. A jump
// covers two cells in the facing direction: 'L J' goes to [-1,0] and then to [-3,0]. Drops cost no
// steps: in ColumnOfFallsDropsToTheBottom, U U U reaches [0,3], the first R enters [1,3] and falls
// through [1,2] and [1,1] to [1,0], and the second R reaches the goal, 5 steps in all. Boards
// without a goal are won by collecting everything, so an item left behind gives exhausted. A shot
// that never ends gives stuck, and the steps after it do not run.
const RuleCase kRules[] = {
    {"GoalEndsTheRun", R"({"elements":[{"type":"goal","cell":[2,0]}]})", "R R R",
     RunResult::victory, 2},
    {"ListRunsOut", R"({"elements":[{"type":"goal","cell":[3,0]}]})", "R R", RunResult::exhausted,
     2},
    {"EmptyProgramIsExhaustedAtOnce", R"({"elements":[{"type":"goal","cell":[3,0]}]})", "",
     RunResult::exhausted, 0},
    // An obstacle sends the character back; the next step starts from the cell it left.
    {"ObstacleSendsBack",
     R"({"elements":[{"type":"obstacle","cell":[1,0]},{"type":"goal","cell":[0,1]}]})", "R U",
     RunResult::victory, 2},
    {"EnemyKills", R"({"elements":[{"type":"enemy","cell":[1,0]},{"type":"goal","cell":[2,0]}]})",
     "R R", RunResult::defeat, 1},
    {"EnemyAreaKills", R"({"elements":[{"type":"enemyArea","cell":[0,1]}]})", "U",
     RunResult::defeat, 1},
    {"WaterKills", R"({"elements":[{"type":"water","cell":[0,-1]}]})", "D", RunResult::defeat, 1},
    // Without canJumpEnemies the jump gives no protection.
    {"JumpOverEnemyWithoutTheFlagKills",
     R"({"elements":[{"type":"water","cell":[1,0]},{"type":"goal","cell":[2,1]}]})", "J U",
     RunResult::defeat, 1},
    {"JumpOverWaterWithTheFlag",
     R"({"player":{"canJumpEnemies":true},"elements":[{"type":"water","cell":[1,0]},{"type":"goal","cell":[2,-1]}]})",
     "J D", RunResult::victory, 2},
    // An enemy is an obstacle too: without canJumpObstacles the jump is undone.
    {"JumpOverEnemyIsUndoneWithoutObstacleFlag",
     R"({"player":{"canJumpEnemies":true},"elements":[{"type":"enemy","cell":[1,0]},{"type":"goal","cell":[0,-1]}]})",
     "J D", RunResult::victory, 2},
    {"JumpOverEnemyWithBothFlags",
     R"({"player":{"canJumpEnemies":true,"canJumpObstacles":true},"elements":[{"type":"enemy","cell":[1,0]},{"type":"goal","cell":[3,0]}]})",
     "J R", RunResult::victory, 2},
    // What stands on the landing cell acts when the jump ends, as if walked onto; what the
    // jump passes over still cannot hurt.
    {"JumpLandingInWaterKills",
     R"({"player":{"canJumpEnemies":true},"elements":[{"type":"water","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "J R", RunResult::defeat, 1},
    {"JumpLandingOnAnEnemyKills",
     R"({"player":{"canJumpEnemies":true,"canJumpObstacles":true},"elements":[{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "J R", RunResult::defeat, 1},
    {"JumpLandingOnAnObstacleSendsBack",
     R"({"player":{"canJumpObstacles":true},"elements":[{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "J U", RunResult::victory, 2},
    {"JumpLandingOnAHoleDropsIntoWhatIsBelow",
     R"({"player":{"canJumpEnemies":true},"elements":[{"type":"fall","cell":[2,0]},{"type":"water","cell":[2,-1]},{"type":"goal","cell":[3,0]}]})",
     "J R", RunResult::defeat, 1},
    // A recoil is only a look: the cell behind is never touched.
    {"RecoilNeverTouchesWaterBehind",
     R"({"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"water","cell":[-1,0]},{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", RunResult::victory, 2},
    {"RecoilNeverPicksWhatIsBehind",
     R"({"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"goal","cell":[-1,0]},{"type":"obstacle","cell":[2,0]}]})",
     "S", RunResult::exhausted, 1},
    {"JumpFollowsTheFacing", R"({"elements":[{"type":"goal","cell":[-3,0]}]})", "L J",
     RunResult::victory, 2},
    {"MirroredStartFacesLeft",
     R"({"player":{"mirrored":true},"elements":[{"type":"goal","cell":[-2,0]}]})", "J",
     RunResult::victory, 1},
    // Falls drop the character cell by cell, onto whatever lies below.
    {"ColumnOfFallsDropsToTheBottom",
     R"({"elements":[{"type":"fall","cell":[1,3]},{"type":"fall","cell":[1,2]},{"type":"fall","cell":[1,1]},{"type":"goal","cell":[2,0]}]})",
     "U U U R R", RunResult::victory, 5},
    {"FallIntoWaterKills",
     R"({"elements":[{"type":"fall","cell":[1,0]},{"type":"water","cell":[1,-1]}]})", "R",
     RunResult::defeat, 1},
    {"JumpOverAFall", R"({"elements":[{"type":"fall","cell":[1,0]},{"type":"goal","cell":[2,1]}]})",
     "J U", RunResult::victory, 2},
    {"MaskHoleOverAFallStillDrops",
     R"({"elements":[{"type":"maskHole","cell":[1,0]},{"type":"fall","cell":[1,0]},{"type":"goal","cell":[1,-1]}]})",
     "R", RunResult::victory, 1},
    // Victory by collecting: the last pick wins mid-program.
    {"LastCollectableWins",
     R"({"elements":[{"type":"collectable","cell":[1,0]},{"type":"collectable","cell":[1,1]}]})",
     "R U R R", RunResult::victory, 2},
    {"WalkingOverOreCollectsNothing", R"({"elements":[{"type":"ore","cell":[1,0]}]})", "R R L",
     RunResult::exhausted, 3},
    {"GrabOnOreCollectsIt", R"({"elements":[{"type":"ore","cell":[1,0]}]})", "R G",
     RunResult::victory, 2},
    {"GrabWithoutOreCollectsNothing",
     R"({"elements":[{"type":"ore","cell":[1,0]},{"type":"ore","cell":[2,0]}]})", "R G R",
     RunResult::exhausted, 3},
    // Bullets: damage, life points, and the line of fire needing an end.
    {"BulletKillsAOneLifeEnemy",
     R"({"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "S R R R", RunResult::victory, 4},
    {"TwoLifeEnemyNeedsTwoShots",
     R"({"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0],"life":2},{"type":"goal","cell":[1,0]}]})",
     "S R", RunResult::defeat, 2},
    {"TwoShotsClearTwoLives",
     R"({"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0],"life":2},{"type":"goal","cell":[2,0]}]})",
     "S S R R", RunResult::victory, 4},
    {"DamageTwoClearsTwoLives",
     R"({"player":{"projectile":"bullet","bullet":{"damage":2}},"elements":[{"type":"enemy","cell":[1,0],"life":2},{"type":"goal","cell":[2,0]}]})",
     "S R R", RunResult::victory, 3},
    {"BulletStopsAtAnObstacle",
     R"({"player":{"projectile":"bullet"},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"enemy","cell":[3,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", RunResult::victory, 2},
    {"ShotIntoNothingNeverEnds",
     R"({"player":{"projectile":"bullet"},"elements":[{"type":"goal","cell":[0,1]}]})", "S U",
     RunResult::stuck, 1},
    {"ShotWithoutProjectileNeverEnds", R"({"elements":[{"type":"obstacle","cell":[1,0]}]})", "S",
     RunResult::stuck, 1},
    // The tongue fetches the first bug or collectable, and retracts from a wall.
    {"TongueFetchesABug",
     R"({"player":{"projectile":"tongue"},"elements":[{"type":"water","cell":[1,0]},{"type":"bug","cell":[3,0]}]})",
     "S", RunResult::victory, 1},
    {"TongueRetractsFromAWall",
     R"({"player":{"projectile":"tongue"},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"bug","cell":[2,0]}]})",
     "S", RunResult::exhausted, 1},
    {"TonguePassesOre",
     R"({"player":{"projectile":"tongue"},"elements":[{"type":"ore","cell":[1,0]},{"type":"bug","cell":[2,0]},{"type":"collectable","cell":[0,1]}]})",
     "S", RunResult::exhausted, 1},
};

// Each case is registered under its own name, so names in the table must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BoardModelRules, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Drives the model one step at a time instead of through Play, because the state between steps is
// what matters here. Start gives the opening state and Step then changes it in place.
TEST(BoardModel, DefeatedEnemyLeavesItsCell) {
  const auto level = Level(
      R"({"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0]},{"type":"goal","cell":[2,0]}]})");
  // The level is a named local declared first, so it outlives the model built from it.
  const BoardModel model(level);
  ModelState state = model.Start();
  model.Step(state, Sequences::ActionType::shoot);
  // Lives are indexed by the element's place in the level's list, and the enemy is listed first.
  // It has no life entry, so one shot is enough to bring it to 0.
  EXPECT_EQ(state.life[0], 0);
  model.Step(state, Sequences::ActionType::goRight);
  EXPECT_EQ(state.position, (Sequences::Cell{1, 0}));
  // Walking onto the enemy's old cell neither kills nor wins: the goal is one cell further, so the
  // run must still be going.
  EXPECT_EQ(state.status, RunStatus::running);
}

// Collectables, bugs and ore all count towards the total, the goal does not. R R walks over the
// collectable and the bug, which makes 2 picked of 3; the ore at [3,0] is never reached. U U ends
// at [2,2], away from the goal, so no victory cuts the walk short.
TEST(BoardModel, CountsCollectablesAsTheCounterDoes) {
  const ModelRun run = Play(
      R"({"elements":[{"type":"collectable","cell":[1,0]},{"type":"bug","cell":[2,0]},{"type":"ore","cell":[3,0]},{"type":"goal","cell":[0,2]}]})",
      "R R U U");
  EXPECT_EQ(run.picked, 2);
  EXPECT_EQ(run.total, 3);
}

// The loop gives 3 steps and each call runs 2{R R}, which is 4, so 3 + 4 + 4 = 11. The goal lies
// 20 cells away, out of reach, so that the whole list is played and counted.
TEST(BoardModel, StepsCountLoopsAndCallsExpanded) {
  const ModelRun run =
      Play(R"({"elements":[{"type":"goal","cell":[20,0]}]})", "3{R} F F", "2{R R}");
  EXPECT_EQ(run.steps, 11);
  EXPECT_EQ(run.result, RunResult::exhausted);
}

// Ambiguities are bit flags. Masking with one flag asks whether that reading was marked, whatever
// else was, while comparing with kNoAmbiguity demands that nothing was marked at all. An element
// pair belongs under the first form when the order of contacts could change the ending, and under
// the second when it could not.
TEST(BoardModel, FlagsReadingsTheEngineLeavesToItsContactOrder) {
  // A deadly element with a collectable: the physics engine's pair order decides.
  EXPECT_NE(
      Play(
          R"({"elements":[{"type":"enemyArea","cell":[1,0]},{"type":"collectable","cell":[1,0]}]})",
          "R")
              .ambiguities &
          kStackedCell,
      0u);
  // An obstacle with a collectable ends alike in any order.
  EXPECT_EQ(
      Play(R"({"elements":[{"type":"obstacle","cell":[1,0]},{"type":"collectable","cell":[1,0]}]})",
           "R")
          .ambiguities,
      kNoAmbiguity);
  // Only a spinning hop may reach the cell above.
  const char* above =
      R"({"player":{"rotationJump":%d},"elements":[{"type":"obstacle","cell":[1,1]},{"type":"goal","cell":[2,0]}]})";
  // The obstacle at [1,1] sits above the middle of the hop from [0,0] to [2,0]. The same board is
  // printed with the number 1 and then 0, so the two runs differ in nothing but the rotation
  // setting. The text is far shorter than 256 characters; a longer one would be cut off by
  // snprintf and no longer be valid JSON.
  char spinning[256], plain[256];
  std::snprintf(spinning, sizeof spinning, above, 1);
  std::snprintf(plain, sizeof plain, above, 0);
  EXPECT_NE(Play(spinning, "J").ambiguities & kAboveHop, 0u);
  EXPECT_EQ(Play(plain, "J").ambiguities, kNoAmbiguity);
}

// What touches the character before the first step still decides the run, but the ending is booked
// on the step that follows. The enemy area on the start cell therefore gives defeat with 1 step,
// not 0, and the second R is not played.
TEST(BoardModel, ContactsAtGoAndATonguesCatchCountOnTheNextStep) {
  const ModelRun start = Play(R"({"elements":[{"type":"enemyArea","cell":[0,0]}]})", "R R");
  EXPECT_EQ(start.result, RunResult::defeat);
  EXPECT_EQ(start.steps, 1);
  // With no step to follow, the contact at the start is still settled: an empty program on the
  // goal wins instead of running out.
  EXPECT_EQ(Play(R"({"elements":[{"type":"goal","cell":[0,0]}]})", "").result, RunResult::victory);
  const char* bug =
      R"({"player":{"projectile":"tongue"},"elements":[{"type":"bug","cell":[2,0]}]})";
  // The bug is the sole thing to collect, so the catch made by S wins. That win is noticed on the
  // R, which makes 2 steps, and L is not played. When S is the last step, as on the next line, the
  // catch must still count as a victory.
  EXPECT_EQ(Play(bug, "S R L").steps, 2);
  EXPECT_EQ(Play(bug, "S").result, RunResult::victory);
}

}  // namespace
}  // namespace SequencesModel
