// The board elements and the projectiles on a real board: bullets against enemies, water
// and holes filled, the tongue, ore.
#include "tests/game/sequences/board_fixture.h"

namespace sequences_test {
namespace {

// Splices raw JSON: `projectile` is put between quotes, and `elements` is the inside of the array,
// so callers pass objects separated by commas, without the brackets.
std::string ShooterLevel(const std::string& projectile, const std::string& elements) {
  return R"({"palette": {"actions": ["shoot", "grab"]}, "player": {"projectile": ")" + projectile +
         R"("}, "elements": [)" + elements + "]}";
}

// In `trace` a capital is the step's action, s the end of a shot and the full stop the end of the
// run. "SsR." is therefore a shot, its end, a walk to the right, then no step left.
struct BulletCase {
  const char* name;
  int life;
  const char* program;
  bool enemyLeft;
  const char* trace;
};

class BulletTest : public BoardTest, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(BulletTest, EachShotDamagesTheEnemyStopsAtItAndEndsTheStep) {
  const BulletCase& c = GetParam();
  Start(ShooterLevel("bullet", R"({"type": "enemy", "cell": [2, 0], "life": )" +
                                   std::to_string(c.life) + "}"),
        c.program);
  RunToTheEnd();
  world.RunFrames(1);  // the discarded enemy goes at the end of the frame
  EXPECT_EQ(trace, c.trace);
  EXPECT_EQ(Element("enemy 2,0") != nullptr, c.enemyLeft);
  EXPECT_FALSE(manager->_Defeated);
}

INSTANTIATE_TEST_SUITE_P(
    LifePoints, BulletTest,
    ::testing::Values(BulletCase{"OneLifeExplodesAtTheFirstShot", 1, "S R", false, "SsR."},
                      BulletCase{"TwoLivesSurviveTheFirstShot", 2, "S", true, "Ss."},
                      BulletCase{"TwoLivesNeedTwoShots", 2, "S S", false, "SsSs."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ABulletStopsAtTheEndOfTheLegInWhichItMetTheEnemy) {
  Start(ShooterLevel("bullet", R"({"type": "enemy", "cell": [2, 0]})"), "S");
  // Out at 0.25 s from half a cell ahead; the leg ending at 1.5 meets the enemy's area.
  world.RunFor(0.25 + 0.25 + 0.02);
  // The run is 0.52 s old here: 0.25 s of waiting, 0.25 s of flight for one leg, and 0.02 s of
  // slack for the fixed step.
  EXPECT_EQ(trace, "Ss.");
  ASSERT_EQ(nextActionAt.size(), 1u);
  EXPECT_NEAR(nextActionAt[0], 0.5, 0.03);
  world.RunFrames(2);
  EXPECT_TRUE(world.FindObjectsOfType<Sequences::Bullet>().empty());
}

// `stays` says whether the element is still active once the shot is over.
struct FillCase {
  const char* name;
  const char* projectile;
  const char* element;
  bool stays;
};

class FillTest : public BoardTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, WaterAndHolesGoWhenSomethingTheyDoNotLetThroughCrossesThem) {
  const FillCase& c = GetParam();
  // The obstacle in cell 3 stands beyond the element in cell 1, so the projectile crosses the
  // element before it is stopped.
  Start(
      ShooterLevel(c.projectile, std::string(R"({"type": ")") + c.element +
                                     R"(", "cell": [1, 0]}, {"type": "obstacle", "cell": [3, 0]})"),
      "S");
  RunToTheEnd();
  // A filled element is switched off but stays under the level, so Element still finds it by name
  // and the pointer can be followed.
  EXPECT_EQ(Element(std::string(c.element) + " 1,0")->activeSelf(), c.stays)
      << trace << " " << Since();
  EXPECT_EQ(trace.back(), '.') << "the shot ended its step: " << trace;
}

INSTANTIATE_TEST_SUITE_P(Crossings, FillTest,
                         ::testing::Values(FillCase{"BulletFillsWater", "bullet", "water", false},
                                           FillCase{"BulletFillsAHole", "bullet", "fall", false},
                                           FillCase{"TongueCrossesWater", "tongue", "water", true},
                                           FillCase{"TongueFillsAHole", "tongue", "fall", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ABugCarriedOverWaterLeavesTheWater) {
  // A bug counts as something to collect. The collectable far away at 5,5 keeps it from being the
  // last one, which would win the level.
  Start(
      ShooterLevel("tongue", R"({"type": "water", "cell": [1, 0]}, {"type": "bug", "cell": [2, 0]},
                                  {"type": "collectable", "cell": [5, 5]})"),
      "S");
  RunToTheEnd();
  EXPECT_TRUE(Element("water 1,0")->activeSelf());
  EXPECT_EQ(tongueBrought, "bug 2,0");
}

TEST_F(BoardTest, TheTongueBringsABugBackOntoTheCharacterWhichCollectsIt) {
  Start(ShooterLevel("tongue", R"({"type": "bug", "cell": [3, 0]},
                                  {"type": "collectable", "cell": [5, 5]})"),
        "S");
  EXPECT_EQ(Counter(), "0/2");
  // At 0.7 s (the 0.25 s wait plus 0.15 s for each of three cells) TongueEnd has not come yet. The
  // fixture's initial "-" shows that, as a tongue that returns with nothing sets an empty string
  // instead.
  world.RunFor(0.25 + 3 * 0.15);
  EXPECT_EQ(tongueBrought, "-") << "still out";
  world.RunFor(1);
  EXPECT_EQ(tongueBrought, "bug 3,0");
  EXPECT_EQ(Counter(), "1/2");
  EXPECT_EQ(trace, "St.") << "TongueEnd, then NextAction; not the bullet's ShotEnded";
}

TEST_F(BoardTest, TheTongueRetractsFromAWallAtOnceWithNothing) {
  Start(ShooterLevel("tongue", R"({"type": "obstacle", "cell": [1, 0]})"), "S");
  world.RunFor(0.4);
  EXPECT_EQ(trace, "St.");
  EXPECT_EQ(tongueBrought, "");
  ASSERT_EQ(nextActionAt.size(), 1u);
  // The wait alone takes 0.25 s, so out and back together have less than 0.1 s.
  EXPECT_LT(nextActionAt[0], 0.35);
}

struct GrabCase {
  const char* name;
  const char* program;
  int oreX;
  const char* counter;
  double stepEnds;
};

class GrabTest : public BoardTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(GrabTest, OreIsCollectedOnlyByDiggingOnIt) {
  const GrabCase& c = GetParam();
  // The second ore at 5,5 is out of reach and keeps the counter at 1/2 after a successful dig, so
  // the run ends by running out of steps and not by a win.
  Start(R"({"palette": {"actions": ["grab"]}, "elements": [{"type": "ore", "cell": [)" +
            std::to_string(c.oreX) + R"(, 0]}, {"type": "ore", "cell": [5, 5]}]})",
        c.program);
  RunToTheEnd();
  EXPECT_EQ(Counter(), c.counter);
  ASSERT_FALSE(nextActionAt.empty());
  EXPECT_NEAR(nextActionAt[0], c.stepEnds, 0.03);
}

// A dig takes until 0.95 s with or without ore under the character, while a walking step ends at
// 0.75 s. The last case crosses the ore in cell 1 without digging, and the counter stays at 0.
INSTANTIATE_TEST_SUITE_P(Ore, GrabTest,
                         ::testing::Values(GrabCase{"GrabOnOre", "G", 0, "1/2", 0.95},
                                           GrabCase{"GrabBesideOre", "G", 1, "0/2", 0.95},
                                           GrabCase{"WalkOverOre", "R R", 1, "0/2", 0.75}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sequences_test
