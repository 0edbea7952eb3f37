// `pasito run-level` on small level files: each result, its steps and game time, the
// collectable counter, the run's log, and the refusals.
#include "app/src/run_level.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"

namespace {

namespace fs = std::filesystem;

// Runs small levels written as JSON through app::RunLevel and checks the outcome: a report with
// result, steps, game time, collectables and log, or an error with a nonzero exit code. The
// fixture gives each test process its own folder and a fake device, and Run writes the level file
// before handing over its path with the program. Two parameterised suites hold tables of results
// and of refusals, and the plain tests cover the log and bad files.
class RunLevelCommand : public ::testing::Test {
 protected:
  // The process id in the folder's name keeps test processes running side by side from overwriting
  // each other's level.json.
  RunLevelCommand() {
    dir_ = fs::temp_directory_path() / ("pasito-run-level-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    previousDevice_ = engine::Device::Replace(std::make_unique<engine::FakeDeviceInfo>());
  }
  // Removal takes an error_code because an exception leaving a destructor would end the process; a
  // folder that cannot be removed does not fail the test.
  ~RunLevelCommand() override {
    engine::Device::Replace(std::move(previousDevice_));
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Each call overwrites the same file. The unnamed stream closes at the end of its statement, so
  // the text is on disk before the path is returned.
  std::string Level(const std::string& json) {
    const fs::path file = dir_ / "level.json";
    std::ofstream(file) << json;
    return file.string();
  }
  app::RunLevelOutcome Run(const std::string& json, std::string program, std::string function = {},
                           double maxSeconds = 300) {
    return app::RunLevel({Level(json), std::move(program), std::move(function), maxSeconds});
  }

  fs::path dir_;
  std::unique_ptr<engine::DeviceInfo> previousDevice_;
};

// One row of the table: the inputs up to maxSeconds, then the expected report. `seconds` is game
// time counted from GO.
struct ResultCase {
  const char* name;
  const char* level;
  const char* program;
  const char* function;
  double maxSeconds;
  const char* result;
  int steps;
  double seconds;
};

class RunLevelResult : public RunLevelCommand, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RunLevelResult, ReportsTheResultTheStepsAndTheGameTimeFromGo) {
  const ResultCase& c = GetParam();
  const app::RunLevelOutcome out = Run(c.level, c.program, c.function, c.maxSeconds);
  ASSERT_TRUE(out.report) << out.error;
  EXPECT_EQ(out.exitCode, 0);
  const nlohmann::json& r = *out.report;
  EXPECT_EQ(r["result"], c.result);
  EXPECT_EQ(r["steps"], c.steps);
  // Game time moves on in frames, so the end of a run is matched within 0.04 s and not exactly.
  EXPECT_NEAR(r["seconds"].get<double>(), c.seconds, 0.04);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RunLevelResult,
    ::testing::Values(
        // The goal's area is met 0.07 s into the second move.
        ResultCase{"Victory", R"({"elements": [{"type": "goal", "cell": [2, 0]}]})", "R R", "", 300,
                   "victory", 2, 0.75 + 0.25 + 0.07},
        ResultCase{"Defeat", R"({"elements": [{"type": "enemyArea", "cell": [1, 0]}]})", "R R", "",
                   300, "defeat", 1, 0.25 + 0.07},
        // Two moves, then the 1 s fade-out before the reload.
        ResultCase{"Reset", R"({"elements": []})", "R U", "", 300, "reset", 2, 1.5 + 1},
        ResultCase{"FunctionAndLoopSteps", R"({"elements": [{"type": "goal", "cell": [4, 0]}]})",
                   "2{F}", "R R", 300, "victory", 4, 3 * 0.75 + 0.25 + 0.07},
        // A shot with no obstacle in its line never ends its step.
        ResultCase{"Timeout",
                   R"({"palette": {"actions": ["shoot"]}, "player": {"projectile": "bullet"}})",
                   "S", "", 5, "timeout", 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunLevelCommand, CountsTheCollectablesAndCarriesTheRunsLog) {
  // The first R picks up the collectable at 1,0, the second runs into the obstacle at 2,0, and the
  // one at 1,2 is never reached, hence 1 of 2.
  const app::RunLevelOutcome out = Run(R"({"elements": [{"type": "collectable", "cell": [1, 0]},
                          {"type": "collectable", "cell": [1, 2]},
                          {"type": "obstacle", "cell": [2, 0]}]})",
                                       "R R U");
  ASSERT_TRUE(out.report) << out.error;
  const nlohmann::json& r = *out.report;
  EXPECT_EQ(r["result"], "reset");
  EXPECT_EQ(r["picked"], 1);
  EXPECT_EQ(r["total"], 2);
  const auto log = r["log"].get<std::vector<std::string>>();
  // Whole log lines are compared, so the two spaces after "name:" matter.
  EXPECT_NE(std::find(log.begin(), log.end(), "collision name:  obstacle 2,0"), log.end());
}

struct RefusalCase {
  const char* name;
  const char* program;
  const char* function;
  const char* message;
};

class RunLevelRefusal : public RunLevelCommand,
                        public ::testing::WithParamInterface<RefusalCase> {};

// The level allows no function and only the jump action; each row breaks one rule, and its message
// need only be a part of the error.
TEST_P(RunLevelRefusal, AProgramTheLevelCannotHoldIsRefusedWithItsReason) {
  const RefusalCase& c = GetParam();
  const app::RunLevelOutcome out =
      Run(R"({"palette": {"function": false, "actions": ["jump"]}})", c.program, c.function);
  EXPECT_FALSE(out.report);
  EXPECT_NE(out.exitCode, 0);
  EXPECT_NE(out.error.find(c.message), std::string::npos) << out.error;
}

// Columns count from 1 and include spaces, so the Q of "R Q" stands at column 3.
INSTANTIATE_TEST_SUITE_P(
    Programs, RunLevelRefusal,
    ::testing::Values(RefusalCase{"BadToken", "R Q", "", "token 'Q' at column 3"},
                      RefusalCase{"PieceNotInPalette", "R S", "", "no shoot button"},
                      RefusalCase{"NoFunctionBody", "R", "U", "no function body"},
                      RefusalCase{"TooLong", "R R R R R R R R R", "", "needs 9 slots"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunLevelCommand, ABadLevelFileIsRefusedNamingTheFileAndTheField) {
  const app::RunLevelOutcome out = Run(R"({"elements": [{"type": "lava"}]})", "R");
  EXPECT_FALSE(out.report);
  EXPECT_NE(out.error.find("level.json: elements[0].type"), std::string::npos) << out.error;
  // Goes to app::RunLevel directly, since Run would write a level file first.
  const app::RunLevelOutcome missing = app::RunLevel({(dir_ / "none.json").string(), "R", "", 1});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.error.find("none.json: cannot be read"), std::string::npos);
}

}  // namespace
