// The solver's board model against the real engine: the same program played on both must end
// alike (result, steps, collectables picked). Small boards, one element rule each, and every
// shipped level's reference solution with a few variants of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/src/run_level.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/resources/resources.h"
#include "game/core/level_catalog.h"
#include "game/sequences/level_file.h"
#include "game/sequences/program_text.h"
#include "game/sequences/solver/model_run.h"
#include "game/sequences/solver/program_variants.h"

namespace {

namespace fs = std::filesystem;

// The comparison shared by the hand-made boards and the shipped levels. A fake device is in place
// from before the test body until the destructor puts the earlier one back, so later tests in the
// same process find the device they had.
class ModelAgainstEngine : public ::testing::Test {
 protected:
  ModelAgainstEngine() {
    previousDevice_ = engine::Device::Replace(std::make_unique<engine::FakeDeviceInfo>());
  }
  ~ModelAgainstEngine() override { engine::Device::Replace(std::move(previousDevice_)); }

  // Plays the program on both and requires the same ending; `where` names the case. A run
  // meeting a reading the model leaves open (Ambiguity) is not compared; returns whether the
  // model flagged one.
  static bool ExpectSameRun(const std::string& file, const Sequences::LevelData& level,
                            const Sequences::Program& program, const std::string& where) {
    // The model goes first because the later steps need it: its ambiguities decide whether the
    // engine is run at all, and its seconds set the engine's time limit.
    const SequencesModel::ModelRun model = SequencesModel::RunProgram(level, program);
    // A flag ends the comparison before the engine starts, so nothing is expected of the ending.
    // JumpSpinningUnderElementAbove should return here, and its test then checks only that the
    // flag was raised.
    if (model.ambiguities != SequencesModel::kNoAmbiguity) return true;
    app::RunLevelRequest request;
    request.file = file;
    // The engine is given text, so the parsed program is printed back, main and function apart. A
    // failure message shows these printed texts, which may be laid out differently from those in
    // the table.
    request.program = Sequences::PrintProgramText(program.main);
    request.function = Sequences::PrintProgramText(program.function);
    // A shot that never ends runs to the limit: keep it short of the default.
    request.maxSeconds = 2 * model.seconds + 20;
    const app::RunLevelOutcome engine = app::RunLevel(request);
    EXPECT_TRUE(engine.report) << where << ": " << engine.error;
    // EXPECT_TRUE records the failure but lets the function run on, so this return keeps an empty
    // report from being dereferenced. False says only that the model flagged nothing; the test has
    // failed already.
    if (!engine.report) return false;
    const nlohmann::json& r = *engine.report;
    const std::string program_text =
        where + " main '" + request.program + "' function '" + request.function + "'";
    // The engine first, the model second.
    EXPECT_EQ(r["result"].get<std::string>(), SequencesModel::RunResultName(model.result))
        << program_text;
    // Two runs can end with the same result by different ways, so the counts are compared too.
    EXPECT_EQ(r["steps"].get<int>(), model.steps) << program_text;
    EXPECT_EQ(r["picked"].get<int>(), model.picked) << program_text;
    return false;
  }

  std::unique_ptr<engine::DeviceInfo> previousDevice_;
};

// One board and the program played on it. The name becomes part of the test's name and of a file
// name, so it must be unique in the table and made of letters, digits or underscores.
struct BoardCase {
  const char* name;
  const char* level;
  const char* main;
  // The text run for each F in main, empty when there is no call. In LoopsAndCalls, 3{R} F F with
  // 2{R R} expands to 3 + 4 + 4 = 11 moves, short of the goal at column 20; in CallInALoopWins,
  // 2{F} with R R makes 4 moves, just enough for column 4.
  const char* function;
  bool flagged = false;  // the model leaves this reading open: it must say so
};

class ModelAgainstEngineBoards : public ModelAgainstEngine,
                                 public ::testing::WithParamInterface<BoardCase> {};

// Both sides start from the same level text: the model gets it parsed, the engine gets the path of
// a file it was written to. A row that does not parse stops the test before anything is played.
TEST_P(ModelAgainstEngineBoards, EndsAsTheEngineDoes) {
  const BoardCase& c = GetParam();
  // The process id keeps test processes running side by side from sharing a file, and the case
  // name does the same for the rows within one process.
  const fs::path file =
      fs::temp_directory_path() /
      ("pasito-model-engine-" + std::to_string(::getpid()) + "-" + c.name + ".json");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine is given its path.
  std::ofstream(file) << c.level;
  const auto read = Sequences::ParseLevel(c.level, file.string());
  // The message is built only when the check fails, so the absent error of a good parse is not
  // dereferenced.
  ASSERT_TRUE(read.ok()) << *read.error;
  const auto parsed = Sequences::ParseProgram(c.main, c.function);
  ASSERT_TRUE(parsed.ok()) << *parsed.error;
  // Checks the flag both ways: a plain row fails if the model calls it ambiguous, which would skip
  // the comparison unnoticed, and a row marked flagged, such as EnemyAreaAndGoalStacked, fails if
  // the model settles on one reading.
  EXPECT_EQ(ExpectSameRun(file.string(), read.level, parsed.program, c.name), c.flagged);
  // The overload taking an error code does not throw, so a file that cannot be deleted does not
  // fail the test.
  std::error_code ignored;
  fs::remove(file, ignored);
}

// Palette members to paste into a level's text. The compiler joins neighbouring string literals,
// so an opening brace, JUMP and the rest of the row become one JSON object. These have to be
// macros, since a constant would not be joined that way. They carry no comma: a row with more
// members after the palette begins its next piece with one.
#define JUMP R"("palette":{"actions":["jump"]})"
#define SHOOT R"("palette":{"actions":["shoot"]})"
#define GRAB R"("palette":{"actions":["grab"]})"

// Cells are column and row counted from the start at [0,0], with U towards higher rows: U leads to
// [0,1] and D to [0,-1]. No row states an expected ending, because the engine's own ending is the
// measure; the name only tells the situation. Many rows differ from a neighbour in one thing, such
// as JumpOverObstacle with and without the obstacles flag, so a failure points at one rule. Pieces
// at [5,5] or [9,9] lie beyond the reach of their short programs and remain on the board. Keep new
// rows as small.
const BoardCase kBoards[] = {
    // Moves into each element.
    {"MoveIntoGoal", R"({"elements":[{"type":"goal","cell":[2,0]}]})", "R R R", ""},
    {"MoveIntoObstacleSendsBack",
     R"({"elements":[{"type":"obstacle","cell":[1,0]},{"type":"goal","cell":[0,1]}]})", "R U", ""},
    {"MoveIntoEnemy", R"({"elements":[{"type":"enemy","cell":[1,0]}]})", "R R", ""},
    {"MoveIntoEnemyArea", R"({"elements":[{"type":"enemyArea","cell":[0,1]}]})", "U", ""},
    {"MoveIntoWater", R"({"elements":[{"type":"water","cell":[0,-1]}]})", "D", ""},
    {"MoveIntoCollectables",
     R"({"elements":[{"type":"collectable","cell":[1,0]},{"type":"collectable","cell":[1,1]}]})",
     "R U R R", ""},
    {"MoveIntoBug", R"({"elements":[{"type":"bug","cell":[-1,0]},{"type":"goal","cell":[5,5]}]})",
     "L R", ""},
    {"ListRunsOut", R"({"elements":[{"type":"goal","cell":[3,0]}]})", "R L", ""},
    {"LeftThenUpKeepsFacing", R"({)" JUMP R"(,"elements":[{"type":"goal","cell":[-2,1]}]})",
     "L U J", ""},
    // Falls.
    {"ColumnOfFalls",
     R"({"elements":[{"type":"fall","cell":[1,3]},{"type":"fall","cell":[1,2]},{"type":"fall","cell":[1,1]},{"type":"goal","cell":[2,0]}]})",
     "U U U R R", ""},
    {"FallOntoWater",
     R"({"elements":[{"type":"fall","cell":[1,0]},{"type":"water","cell":[1,-1]}]})", "R", ""},
    {"FallOntoObstacle",
     R"({"elements":[{"type":"fall","cell":[1,0]},{"type":"obstacle","cell":[1,-1]},{"type":"goal","cell":[2,0]}]})",
     "R R", ""},
    {"FallOntoGoal", R"({"elements":[{"type":"fall","cell":[1,0]},{"type":"goal","cell":[1,-1]}]})",
     "R", ""},
    {"MaskHoleOverAFall",
     R"({"elements":[{"type":"maskHole","cell":[1,0]},{"type":"fall","cell":[1,0]},{"type":"goal","cell":[1,-1]}]})",
     "R", ""},
    {"MaskHoleAlone",
     R"({"elements":[{"type":"maskHole","cell":[1,0]},{"type":"goal","cell":[2,0]}]})", "R R", ""},
    // Jumps over each element, with and without the flags.
    {"JumpOverNothing", R"({)" JUMP R"(,"elements":[{"type":"goal","cell":[2,0]}]})", "J", ""},
    {"JumpOverWater",
     R"({)" JUMP R"(,"elements":[{"type":"water","cell":[1,0]},{"type":"goal","cell":[2,1]}]})",
     "J U", ""},
    {"JumpOverWaterWithEnemiesFlag",
     R"({)" JUMP
     R"(,"player":{"canJumpEnemies":true},"elements":[{"type":"water","cell":[1,0]},{"type":"goal","cell":[2,-1]}]})",
     "J D", ""},
    {"JumpOverEnemyAreaWithEnemiesFlag",
     R"({)" JUMP
     R"(,"player":{"canJumpEnemies":true},"elements":[{"type":"enemyArea","cell":[1,0]},{"type":"goal","cell":[2,1]}]})",
     "J U", ""},
    {"JumpOverEnemyWithEnemiesFlag",
     R"({)" JUMP
     R"(,"player":{"canJumpEnemies":true},"elements":[{"type":"enemy","cell":[1,0]},{"type":"goal","cell":[0,-1]}]})",
     "J D", ""},
    {"JumpOverEnemyWithBothFlags",
     R"({)" JUMP
     R"(,"player":{"canJumpEnemies":true,"canJumpObstacles":true},"elements":[{"type":"enemy","cell":[1,0]},{"type":"goal","cell":[3,0]}]})",
     "J R", ""},
    {"JumpOverObstacle",
     R"({)" JUMP R"(,"elements":[{"type":"obstacle","cell":[1,0]},{"type":"goal","cell":[0,1]}]})",
     "J U", ""},
    {"JumpOverObstacleWithObstaclesFlag",
     R"({)" JUMP
     R"(,"player":{"canJumpObstacles":true},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"goal","cell":[3,0]}]})",
     "J R", ""},
    {"JumpOverAFall",
     R"({)" JUMP R"(,"elements":[{"type":"fall","cell":[1,0]},{"type":"goal","cell":[2,1]}]})",
     "J U", ""},
    {"JumpOverCollectable",
     R"({)" JUMP
     R"(,"elements":[{"type":"collectable","cell":[1,0]},{"type":"collectable","cell":[5,5]}]})",
     "J", ""},
    {"JumpOntoGoal", R"({)" JUMP R"(,"elements":[{"type":"goal","cell":[2,0]}]})", "J", ""},
    {"JumpOntoWaterWithEnemiesFlag",
     R"({)" JUMP R"(,"player":{"canJumpEnemies":true},"elements":[{"type":"water","cell":[2,0]}]})",
     "J", ""},
    {"JumpOntoEnemyArea", R"({)" JUMP R"(,"elements":[{"type":"enemyArea","cell":[2,0]}]})", "J",
     ""},
    {"JumpOntoObstacle",
     R"({)" JUMP R"(,"elements":[{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "J U", ""},
    {"JumpOntoObstacleWithObstaclesFlag",
     R"({)" JUMP
     R"(,"player":{"canJumpObstacles":true},"elements":[{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[2,1]}]})",
     "J U", ""},
    {"JumpOntoAFall",
     R"({)" JUMP
     R"(,"elements":[{"type":"fall","cell":[2,0]},{"type":"fall","cell":[2,-1]},{"type":"goal","cell":[2,-2]}]})",
     "J", ""},
    {"JumpOverElementAbove",
     R"({)" JUMP R"(,"elements":[{"type":"enemyArea","cell":[1,1]},{"type":"goal","cell":[2,0]}]})",
     "J", ""},
    {"JumpSpinningUnderElementAbove",
     R"({)" JUMP
     R"(,"player":{"rotationJump":1},"elements":[{"type":"enemyArea","cell":[1,1]},{"type":"goal","cell":[2,0]}]})",
     "J", "", true},
    {"JumpSpinningUnderGoalAbove",
     R"({)" JUMP
     R"(,"player":{"rotationJump":2},"elements":[{"type":"goal","cell":[1,1]},{"type":"goal","cell":[2,1]}]})",
     "J", "", true},
    {"JumpOntoEnemyWithBothFlags",
     R"({)" JUMP
     R"(,"player":{"canJumpEnemies":true,"canJumpObstacles":true},"elements":[{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "J R", ""},
    {"JumpOverElementBelow",
     R"({)" JUMP
     R"(,"elements":[{"type":"enemyArea","cell":[1,-1]},{"type":"goal","cell":[2,0]}]})",
     "J", ""},
    {"JumpMirroredStart",
     R"({)" JUMP R"(,"player":{"mirrored":true},"elements":[{"type":"goal","cell":[-2,0]}]})", "J",
     ""},
    // Bullets.
    {"BulletKillsOneLifeEnemy",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "S R R R", ""},
    {"BulletAgainstTwoLives",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0],"life":2},{"type":"goal","cell":[2,0]}]})",
     "S R", ""},
    {"TwoBulletsAgainstTwoLives",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0],"life":2},{"type":"goal","cell":[2,0]}]})",
     "S S R R", ""},
    {"BulletOfDamageTwo",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","bullet":{"damage":2}},"elements":[{"type":"enemy","cell":[1,0],"life":2},{"type":"goal","cell":[2,0]}]})",
     "S R R", ""},
    {"BulletStopsAtObstacle",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"enemy","cell":[3,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", ""},
    {"BulletOverWater",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"water","cell":[1,0]},{"type":"obstacle","cell":[3,0]},{"type":"goal","cell":[2,0]}]})",
     "S R R", ""},
    {"BulletOverAFall",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"fall","cell":[1,0]},{"type":"obstacle","cell":[3,0]},{"type":"goal","cell":[2,0]}]})",
     "S R R", ""},
    {"BulletIntoNothing",
     R"({)" SHOOT R"(,"player":{"projectile":"bullet"},"elements":[{"type":"goal","cell":[0,1]}]})",
     "S U", ""},
    {"ShotWithoutProjectile", R"({)" SHOOT R"(,"elements":[{"type":"obstacle","cell":[1,0]}]})",
     "S", ""},
    {"BulletEnemyBehindEnemy",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[2,0]},{"type":"enemy","cell":[3,0]},{"type":"goal","cell":[3,1]}]})",
     "S R R U R", ""},
    {"BulletWithRecoilAndObstacleBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"obstacle","cell":[-1,0]},{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", ""},
    {"BulletAtANeighbourAlsoHitsTheEnemyBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0]},{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[4,0]}]})",
     "S R S", ""},
    {"BulletAtANeighbourObstacleHitsTheEnemyBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "S U R R D R", ""},
    {"BulletAtANeighbourFillsTheWaterBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[1,0]},{"type":"water","cell":[2,0]},{"type":"goal","cell":[3,0]}]})",
     "S R R R", ""},
    {"BulletStopsBeforeTheEnemyBehindItsTarget",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"enemy","cell":[2,0]},{"type":"enemy","cell":[3,0]},{"type":"goal","cell":[4,0]}]})",
     "S R R R R", ""},
    {"BulletStopsBeforeTheObstacleBehindItsTarget",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet"},"elements":[{"type":"obstacle","cell":[2,0]},{"type":"enemy","cell":[3,0]},{"type":"goal","cell":[3,1]}]})",
     "S R U R R D", ""},
    {"RecoilAfterAMoveWithObstacleBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"obstacle","cell":[-1,1]},{"type":"obstacle","cell":[3,1]},{"type":"goal","cell":[0,2]}]})",
     "U S U", ""},
    {"RecoilWithCollectableBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"collectable","cell":[-1,0]},{"type":"collectable","cell":[5,5]},{"type":"obstacle","cell":[2,0]}]})",
     "S", ""},
    {"RecoilWithGoalBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"goal","cell":[-1,0]},{"type":"obstacle","cell":[2,0]}]})",
     "S", ""},
    {"RecoilWithWaterBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"water","cell":[-1,0]},{"type":"obstacle","cell":[2,0]}]})",
     "S", ""},
    {"RecoilWithNothingBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", ""},
    {"TongueRecoilWithEnemyBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue","shootReprise":true},"elements":[{"type":"enemyArea","cell":[-1,0]},{"type":"bug","cell":[2,0]}]})",
     "S", ""},
    {"BulletWithRecoilAndEnemyBehind",
     R"({)" SHOOT
     R"(,"player":{"projectile":"bullet","shootReprise":true},"elements":[{"type":"enemyArea","cell":[-1,0]},{"type":"obstacle","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", ""},
    // Tongue.
    {"TongueFetchesBug",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"bug","cell":[3,0]},{"type":"goal","cell":[9,9]}]})",
     "S", ""},
    {"TongueFetchesCollectable",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"collectable","cell":[2,0]},{"type":"collectable","cell":[0,1]}]})",
     "S U", ""},
    {"TongueRetractsFromObstacle",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"obstacle","cell":[1,0]},{"type":"bug","cell":[2,0]}]})",
     "S", ""},
    {"TongueOverWaterFetchesBug",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"water","cell":[1,0]},{"type":"bug","cell":[3,0]},{"type":"goal","cell":[9,9]}]})",
     "S R", ""},
    {"TongueOverWaterFetchesCollectable",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"water","cell":[1,0]},{"type":"collectable","cell":[2,0]},{"type":"goal","cell":[9,9]}]})",
     "S R", ""},
    {"TongueCarriesACollectableOverWater",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"water","cell":[1,0]},{"type":"collectable","cell":[2,0]},{"type":"collectable","cell":[5,5]}]})",
     "S R", ""},
    {"TongueCarriesABugOverWater",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"water","cell":[1,0]},{"type":"bug","cell":[2,0]},{"type":"collectable","cell":[5,5]}]})",
     "S R", ""},
    {"TongueFillsAFall",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"fall","cell":[1,0]},{"type":"bug","cell":[2,0]},{"type":"goal","cell":[1,-1]},{"type":"collectable","cell":[5,5]}]})",
     "S R", ""},
    {"TongueFetchLastPiece",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"bug","cell":[2,0]},{"type":"collectable","cell":[0,1]}]})",
     "U D S", ""},
    {"TongueFetchThenDeath",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"bug","cell":[2,0]},{"type":"enemyArea","cell":[0,1]},{"type":"collectable","cell":[5,5]}]})",
     "S U", ""},
    {"TongueOverAFall",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"fall","cell":[1,0]},{"type":"bug","cell":[2,0]},{"type":"goal","cell":[1,-1]}]})",
     "S R", ""},
    {"TonguePassesOre",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"ore","cell":[1,0]},{"type":"bug","cell":[2,0]},{"type":"collectable","cell":[0,1]}]})",
     "S", ""},
    {"TongueIntoNothing", R"({)" SHOOT R"(,"player":{"projectile":"tongue"}})", "S", ""},
    {"TongueAgainstEnemy",
     R"({)" SHOOT
     R"(,"player":{"projectile":"tongue"},"elements":[{"type":"enemy","cell":[2,0]},{"type":"goal","cell":[0,1]}]})",
     "S U", ""},
    // Grab.
    {"GrabOnOre", R"({)" GRAB R"(,"elements":[{"type":"ore","cell":[1,0]}]})", "R G", ""},
    {"GrabWithoutOre",
     R"({)" GRAB R"(,"elements":[{"type":"ore","cell":[1,0]},{"type":"ore","cell":[2,0]}]})",
     "R G R", ""},
    {"WalkOverOre", R"({)" GRAB R"(,"elements":[{"type":"ore","cell":[1,0]}]})", "R R L", ""},
    {"GrabTwoOres",
     R"({)" GRAB R"(,"elements":[{"type":"ore","cell":[1,0]},{"type":"ore","cell":[2,0]}]})",
     "R G R G", ""},
    // Start cell.
    {"CollectableOnTheStartCell",
     R"({"elements":[{"type":"collectable","cell":[0,0]},{"type":"collectable","cell":[1,0]}]})",
     "R", ""},
    {"EnemyAreaOnTheStartCell", R"({"elements":[{"type":"enemyArea","cell":[0,0]}]})", "R", ""},
    // Stacked cells.
    {"ObstacleAndCollectableStacked",
     R"({"elements":[{"type":"obstacle","cell":[1,0]},{"type":"collectable","cell":[1,0]},{"type":"collectable","cell":[5,5]}]})",
     "R", ""},
    {"EnemyAreaAndGoalStacked",
     R"({"elements":[{"type":"enemyArea","cell":[1,0]},{"type":"goal","cell":[1,0]}]})", "R", "",
     true},
    {"CollectableAndEnemyAreaStacked",
     R"({"elements":[{"type":"collectable","cell":[1,0]},{"type":"enemyArea","cell":[1,0]},{"type":"collectable","cell":[5,5]}]})",
     "R", "", true},
    {"EnemyAreaAndCollectableStacked",
     R"({"elements":[{"type":"enemyArea","cell":[1,0]},{"type":"collectable","cell":[1,0]},{"type":"collectable","cell":[5,5]}]})",
     "R", "", true},
    {"GoalOnTheStartCell", R"({"elements":[{"type":"goal","cell":[0,0]}]})", "R", ""},
    {"GoalOnTheStartCellEmptyProgram", R"({"elements":[{"type":"goal","cell":[0,0]}]})", "", ""},
    {"GoalAndEnemyAreaStacked",
     R"({"elements":[{"type":"goal","cell":[1,0]},{"type":"enemyArea","cell":[1,0]}]})", "R", "",
     true},
    // Loops and calls expanded.
    {"LoopsAndCalls", R"({"elements":[{"type":"goal","cell":[20,0]}]})", "3{R} F F", "2{R R}"},
    {"CallInALoopWins", R"({"elements":[{"type":"goal","cell":[4,0]}]})", "2{F}", "R R"},
    {"EmptyProgram", R"({"elements":[{"type":"goal","cell":[3,0]}]})", "", ""},
};

// Names each test after its row instead of its position, so a failure can be found in the table
// and adding a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Boards, ModelAgainstEngineBoards, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

// One level file as the catalog lists it, with the category and stage it was looked up under. The
// file is relative to the resource root.
struct ShippedLevel {
  int category, stage;
  std::string file;
};

// Called while GoogleTest registers the tests, before a fixture is built, so the fake device is
// not yet in place here. Each file listed becomes a test of its own.
std::vector<ShippedLevel> ShippedLevels() {
  std::vector<ShippedLevel> levels;
  // Categories count from 1 and stages from 0, which makes 3 * 8 = 24 lookups; one that lists no
  // files adds no tests. Category 0, under which the board resize test opens its BasicCoding
  // levels, is left out.
  for (int category = 1; category <= 3; ++category)
    for (int stage = 0; stage < 8; ++stage)
      for (const std::string& file : LevelCatalog::LevelFiles(category, stage))
        levels.push_back({category, stage, file});
  return levels;
}

class ModelAgainstEngineShipped : public ModelAgainstEngine,
                                  public ::testing::WithParamInterface<ShippedLevel> {};

// Plays the level's stored solution on both sides, then variants of it. The variants leave the
// intended path, so they also compare runs that the reference alone would not produce.
TEST_P(ModelAgainstEngineShipped, ReferenceAndItsVariantsEndAsTheEngineDoes) {
  const ShippedLevel& shipped = GetParam();
  const auto read = Sequences::ReadLevelFile(shipped.file);
  ASSERT_TRUE(read.ok()) << *read.error;
  // A level without a stored solution has nothing to play and fails here; the check also guards
  // the dereference of solution below.
  ASSERT_TRUE(read.level.solution) << shipped.file << ": solution: missing";
  // The level was read by its catalog name, but the engine request gets the full path under the
  // resource root.
  const std::string path = (engine::Resources::Root() / shipped.file).string();
  const Sequences::Program& reference = read.level.solution->program;
  // True would mean that the comparison was skipped, leaving the shipped solution unchecked, so an
  // open reading counts as a failure here.
  EXPECT_FALSE(ExpectSameRun(path, read.level, reference, shipped.file + " reference"))
      << shipped.file << ": the reference meets a reading the model leaves open";
  // Variants are judged by agreement alone: one that loses is fine as long as both sides lose
  // alike. The returned flag is dropped because, unlike the reference, a variant may meet an open
  // reading and is then passed over.
  for (const auto& variant : SequencesModel::ProgramVariants(reference, read.level.palette))
    ExpectSameRun(path, read.level, variant, shipped.file + " variant");
}

INSTANTIATE_TEST_SUITE_P(Levels, ModelAgainstEngineShipped, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so a file
                           // such as a/b-1.json is shown as a_b_1_json. Names must stay distinct
                           // after this: a-b.json and a_b.json together would give a duplicate,
                           // which GoogleTest rejects.
                           std::string name = info.param.file;
                           // The cast matters for bytes beyond ASCII: where char is signed they
                           // are negative, and isalnum is undefined for such values.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
