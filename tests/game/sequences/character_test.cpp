// The character on a real board: its timings, the contact rules in their order, jumps,
// falls, the goal and the last collectable.
#include "tests/game/sequences/board_fixture.h"

namespace sequences_test {
namespace {

using Sequences::Player;

// No elements at all, so a run on this board can only end by running out of steps.
constexpr const char* kMoves = R"({"palette": {"actions": ["jump", "shoot", "grab"]}})";

TEST_F(BoardTest, AMoveWaitsAQuarterSecondTakesHalfASecondAndMirrorsOnlyWhenGoingLeft) {
  Start(kMoves, "R U L");
  world.RunFor(Player::kDelay - 0.05);
  EXPECT_CELL(At(), 0, 0);
  // Steps take 0.75 s each and end at 0.75, 1.5 and 2.25 s. The clock stops at about 2.5 s, after
  // the third one but before the finished run reloads the level and puts the character back.
  world.RunFor(2.3);
  ASSERT_EQ(nextActionAt.size(), 3u);
  EXPECT_NEAR(nextActionAt[0], 0.75, 0.02);
  EXPECT_NEAR(nextActionAt[1], 1.5, 0.02);
  EXPECT_CELL(At(), 0, 1);
  EXPECT_TRUE(player()->GetComponent<engine::SpriteRenderer>()->flipX);
  EXPECT_EQ(player()->Direction(), -1);
  EXPECT_EQ(trace, "RUL.");
}

TEST_F(BoardTest, AnObstacleGlidesTheMoveBackToItsCellAndTheNextStepRuns) {
  Start(R"({"elements": [{"type": "obstacle", "cell": [1, 0]}]})", "R U");
  world.RunFor(Player::kDelay + 0.1);
  EXPECT_GT(At().x, 0.05) << "moving";
  world.RunUntil([this] { return !nextActionAt.empty(); }, 1);
  EXPECT_TRUE(log.Contains("collision name:  obstacle 1,0"));
  ASSERT_EQ(nextActionAt.size(), 1u) << trace;
  EXPECT_LT(nextActionAt[0], 0.6) << "the way back takes the time the way out took";
  EXPECT_CELL(At(), 0, 0);
  world.RunFor(1);
  EXPECT_CELL(At(), 0, 1);
  EXPECT_EQ(trace, "RU.");
}

// `enemyX` is in cells and may lie between two of them. A negative `landsAt` skips the check of
// the place, for the cases that end in death.
struct JumpCase {
  const char* name;
  float enemyX;
  bool canJumpObstacles;
  const char* trace;
  float landsAt;
};

class JumpOverEnemyTest : public BoardTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpOverEnemyTest, TheJumpProtectsUntilPointSixSecondsIntoTheHop) {
  const JumpCase& c = GetParam();
  const std::string flags = c.canJumpObstacles ? "true" : "false";
  WriteLevel(0, R"({"palette": {"actions": ["jump"]},
                    "player": {"canJumpEnemies": true, "canJumpObstacles": )" +
                    flags + R"(}, "elements": [{"type": "enemy", "cell": [1, 0]}]})");
  Build();
  // The enemy has to be moved after Build and before GO, which is why Start is not used here. Its
  // name keeps the cell from the level file, so it is still looked up as 1,0.
  Element("enemy 1,0")->transform().SetLocalPosition({c.enemyX, 0, 0});
  Place("J U");
  Listen();
  Tap(&go->gameObject());
  RunToTheEnd();
  EXPECT_EQ(trace, c.trace);
  if (c.landsAt >= 0) {
    EXPECT_NEAR(At().x, c.landsAt, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, JumpOverEnemyTest,
    ::testing::Values(JumpCase{"OverTheNextCell", 1, true, "JU.", 2},
                      JumpCase{"AnEnemyReachingIntoTheLandingCellActsAtTheLanding", 2.4f, true,
                               "Jx", -1},
                      JumpCase{"ContactBeginsInTheLastTenthKills", 2.6f, true, "Jx", -1},
                      JumpCase{"AnEnemyIsAlsoAnObstacleTheJumpIsUndone", 1, false, "JU.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The jump ends on its landing cell as a walk onto it would: what stands there acts once the
// protection is over; what the jump passed over still cannot hurt.
struct LandingCase {
  const char* name;
  const char* player;
  const char* landing;  // the element on the landing cell (2, 0)
  const char* trace;
  float endsAtX;
};

class JumpLandingTest : public BoardTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(JumpLandingTest, WhatStandsWhereTheJumpLandsActsWhenItEnds) {
  const LandingCase& c = GetParam();
  Start(std::string(R"({"palette": {"actions": ["jump"]}, "player": )") + c.player +
            R"(, "elements": [{"type": "water", "cell": [1, 0]}, {"type": ")" + c.landing +
            R"(", "cell": [2, 0]}, {"type": "obstacle", "cell": [0, 1]}]})",
        "J U");
  RunToTheEnd();
  EXPECT_EQ(trace, c.trace);
  // Only x is compared, because the U after a landing that was survived changes y.
  if (c.endsAtX >= 0) {
    EXPECT_NEAR(At().x, c.endsAtX, 0.01);
  }
}

// The case "Nothing" uses a maskHole because the level text needs some element on the landing
// cell; a maskHole disappears on contact and does no harm.
INSTANTIATE_TEST_SUITE_P(
    Landings, JumpLandingTest,
    ::testing::Values(LandingCase{"Water", R"({"canJumpEnemies": true})", "water", "Jx", -1},
                      LandingCase{"Enemy", R"({"canJumpEnemies": true, "canJumpObstacles": true})",
                                  "enemy", "Jx", -1},
                      // Sent back over the water it jumped, to the cell it left; the next step runs
                      // there (and meets the obstacle above).
                      LandingCase{"Obstacle",
                                  R"({"canJumpEnemies": true, "canJumpObstacles": true})",
                                  "obstacle", "JU.", 0},
                      LandingCase{"Nothing", R"({"canJumpEnemies": true})", "maskHole", "JU.", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ARecoilNeverTouchesTheCellBehind) {
  // The water lies directly behind the character, and the obstacle at 3 gives the bullet something
  // to end on. The U in the trace shows that the run went on after the shot.
  Start(R"({"palette": {"actions": ["shoot"]},
            "player": {"projectile": "bullet", "shootReprise": true},
            "elements": [{"type": "water", "cell": [-1, 0]}, {"type": "obstacle", "cell": [3, 0]}]})",
        "S U");
  RunToTheEnd();
  EXPECT_EQ(trace, "SsU.") << "water behind does not kill on a shot";
  EXPECT_TRUE(Element("water -1,0")->activeSelf());
}

TEST_F(BoardTest, DeathStopsTheCharacterWhereItIsAndNoStepFollows) {
  Start(R"({"elements": [{"type": "enemyArea", "cell": [1, 0]}]})", "R R");
  // Two steps would take 1.5 s, so after 3 s a second R would be in the trace if it had been
  // handed out. The x below 0.5 shows that the character stopped at the contact, short of the
  // enemy's cell.
  world.RunFor(3);
  EXPECT_EQ(trace, "Rx");
  EXPECT_TRUE(manager->_Defeated);
  EXPECT_GT(At().x, 0.1);
  EXPECT_LT(At().x, 0.5);
  EXPECT_TRUE(log.Contains("Player trigger enter and enemy"));
}

TEST_F(BoardTest, AColumnOfThreeHolesDropsTheCharacterCellByCellBeforeTheNextStep) {
  Start(R"({"elements": [{"type": "fall", "cell": [1, 0]}, {"type": "fall", "cell": [1, -1]},
                         {"type": "fall", "cell": [1, -2]}]})",
        "R L");
  // The move ends at 0.75 s and each hole takes 0.2 s, so at 1.05 s the second drop is half done
  // and y is between -1 and -2.
  world.RunFor(0.75 + 0.3);
  EXPECT_LT(At().y, -1) << "in the second cell's drop";
  EXPECT_GT(At().y, -2);
  // At 1.45 s the third drop, which ends at 1.35 s, is over. Only then is the R step finished and
  // the L handed out; it leads from 1,-3 to 0,-3.
  world.RunFor(0.4);
  EXPECT_EQ(trace, "RL");
  ASSERT_FALSE(nextActionAt.empty());
  EXPECT_NEAR(nextActionAt[0], 0.75 + 3 * 0.2, 0.03);
  world.RunFor(1);
  EXPECT_CELL(At(), 0, -3);
  EXPECT_TRUE(Element("fall 1,0")->activeSelf()) << "the character does not fill a hole";
  EXPECT_TRUE(log.Contains("jamping false fallname: fall 1,0"));
}

TEST_F(BoardTest, AMaskHoleGoesOnContactAndTheHoleBeneathActsAtTheLanding) {
  Start(R"({"elements": [{"type": "fall", "cell": [1, 0]}, {"type": "maskHole", "cell": [1, 0]}]})",
        "R");
  EXPECT_TRUE(Element("fall 1,0")->activeSelf()) << "a still cover does not fill the hole";
  // Covers the move (0.75 s) and one drop (0.2 s). The cover is gone by then, and the hole in the
  // same cell has taken the character down to y -1.
  world.RunFor(1.2);
  EXPECT_FALSE(Element("maskHole 1,0")->activeSelf());
  EXPECT_CELL(At(), 1, -1);
}

TEST_F(BoardTest, TouchingTheGoalMidMoveStopsTheCharacterWinsAndDiscardsEveryPiece) {
  Start(R"({"elements": [{"type": "goal", "cell": [1, 0]}]})", "R R 2{U}", "");
  world.RunFor(3);
  EXPECT_EQ(trace, "R!");
  EXPECT_TRUE(manager->_GoalReached);
  EXPECT_GT(At().x, 0.1);
  EXPECT_LT(At().x, 0.6);
  EXPECT_EQ(MainText(), "");
  // The win is stored as 1 for category 2, stage 0, level 0, the level the fixture writes.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::LevelKey(2, 0, 0)), 1);
}

TEST_F(BoardTest, TheLastCollectableWinsMidStepAndTheStepFinishesWithNothingAfterIt) {
  Start(R"({"elements": [{"type": "collectable", "cell": [1, 0]},
                         {"type": "collectable", "cell": [2, 0]}]})",
        "R R R");
  world.RunFor(0.75);
  EXPECT_EQ(Counter(), "1/2");
  world.RunFor(2.5);
  EXPECT_EQ(Counter(), "2/2");
  // The goal stops the character on contact, but the last collectable lets the step under way
  // finish: x reaches 2 exactly, and the third R is not handed out.
  EXPECT_EQ(trace, "RR!");
  EXPECT_CELL(At(), 2, 0);
  EXPECT_FALSE(Element("collectable 2,0")->activeSelf());
  EXPECT_EQ(MainText(), "");
}

TEST_F(BoardTest, ARunWithoutResultFadesOutAndTheCharacterFadesInOnItsStartCell) {
  Start(kMoves, "R");
  world.RunFor(0.8);
  EXPECT_EQ(trace, "R.");
  world.RunFor(0.5);
  // The step ended at 0.75 s; at 1.3 s the old character is well into its fade.
  EXPECT_LT(player()->GetComponent<engine::SpriteRenderer>()->materialAlpha, 0.6f);
  world.RunFor(0.6);
  // player() looks in the current level at every call, so from here on it returns the character of
  // the reloaded level. A pointer kept from before the reload would not be this one.
  ASSERT_NE(player(), nullptr);
  EXPECT_CELL(At(), 0, 0);
  EXPECT_LT(player()->GetComponent<engine::SpriteRenderer>()->materialAlpha, 0.5f) << "fading in";
  EXPECT_EQ(MainText(), "R");
  EXPECT_TRUE(GoEnabled());
}

TEST_F(BoardTest, AJumpFacingLeftSpinsTheOtherWay) {
  WriteLevel(0, R"({"palette": {"actions": ["jump"]},
                    "player": {"cell": [4, 0], "mirrored": true, "rotationJump": 1}})");
  Build();
  Place("J");
  Listen();
  Tap(&go->gameObject());
  world.RunFor(Player::kDelay + 0.35);
  // With rotationJump 1 the hop makes one full turn, negative because the character faces left.
  // The angle runs on to -360 and is not wrapped to 0, so the direction can still be read after
  // the landing on cell 2.
  EXPECT_LT(player()->transform().localRotation(), -90.f);
  world.RunFor(0.5);
  EXPECT_CELL(At(), 2, 0);
  EXPECT_NEAR(player()->transform().localRotation(), -360.f, 0.5f);
}

}  // namespace
}  // namespace sequences_test
