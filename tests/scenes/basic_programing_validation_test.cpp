// Every shipped category-0 level, played by the validator in the real scene.
#include "game/basic_coding/validation.h"
#include "game/core/level_catalog.h"
#include "tests/scenes/basic_programing_fixture.h"

namespace basic_scene_test {
namespace {

class StageValidation : public BasicProgramingScene, public ::testing::WithParamInterface<int> {};

// All levels of a stage are played one after another in the same world. EXPECT lets the loop go
// on, so one run reports every failing level.
TEST_P(StageValidation, EveryLevelIsWonWithTheRightPiecesAndResetByAWrongOne) {
  const int stage = GetParam();
  const int count = LevelCatalog::LevelCount(0, stage);
  ASSERT_GE(count, 8);
  for (int level = 0; level < count; ++level) {
    const LevelValidation result = ValidateLevel(world, stage, level);
    EXPECT_TRUE(result.ok) << result.message;
  }
}

// The upper bound is excluded: stages 0 to 7, each reported as its own test.
INSTANTIATE_TEST_SUITE_P(BasicCoding, StageValidation, ::testing::Range(0, 8));

TEST_F(BasicProgramingScene, ValidationNamesTheLevelThatDoesNotExist) {
  // Index 99 is past the end of stage 0; the message must carry the path, which begins with
  // category 0 and stage 0.
  const LevelValidation result = ValidateLevel(world, 0, 99);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("levels/0/0"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace basic_scene_test
