/*
 * Pins the table that gives each category its text key, title colour, button picture and game
 * scene, and the enum numbers that must agree with build indices and stage order.
 */
#include "game/core/global_constant.h"

#include <gtest/gtest.h>

#include <string_view>

using GC = GlobalConstant;

TEST(GlobalConstant, EachCategoryHasItsNameColourImageAndScene) {
  struct Row {
    int category;
    std::string_view key;
    GC::Color32 colour;
    std::string_view image;
    GC::Scenes scene;
  };
  const Row rows[] = {
      {0,
       "programacion_basica",
       {249, 175, 25, 255},
       "Images/cuadrado_amarillo",
       GC::Scenes::basicPrograming},
      {1, "secuencias", {223, 99, 67, 255}, "Images/cuadrado_rojo", GC::Scenes::sequences},
      {2, "bucles", {91, 148, 223, 255}, "Images/cuadrado_azul", GC::Scenes::sequences},
      {3, "funciones", {161, 87, 227, 255}, "Images/cuadrado_morado", GC::Scenes::sequences},
  };
  for (const auto& r : rows) {
    // Adds the category number to a failure message, since all rows share the same checks.
    SCOPED_TRACE(r.category);
    const auto* info = GC::ForCategory(r.category);
    // Stops the test on null, because the lines below dereference the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nameKey, r.key);
    EXPECT_EQ(info->titleColor, r.colour);
    EXPECT_EQ(info->levelButtonImagePath, r.image);
    EXPECT_EQ(info->gameScene, r.scene);
    // The shortcut must agree with the table. Categories 1 to 3 share one scene.
    EXPECT_EQ(GC::GameSceneForCategory(r.category), r.scene);
  }
  // Valid categories are 0 to 3; the numbers just outside give null.
  EXPECT_EQ(GC::ForCategory(-1), nullptr);
  EXPECT_EQ(GC::ForCategory(4), nullptr);
}

// Scenes are opened by number, so moving an enum entry would lead to a different screen.
TEST(GlobalConstant, NumberingMatchesBuildIndicesAndStageOrder) {
  EXPECT_EQ(static_cast<int>(GC::Scenes::levelSelector), 3);
  EXPECT_EQ(static_cast<int>(GC::Scenes::sequences), 5);
  EXPECT_EQ(static_cast<int>(GC::Category::funciones), 3);
  EXPECT_EQ(static_cast<int>(GC::Peana::BarcoPirata), 2);
  EXPECT_EQ(static_cast<int>(GC::Peana::Submarino), GC::kPeanaCount - 1);
}

TEST(GlobalConstant, ByteColoursBecomeFloatsDividedBy255) {
  // Red 91 becomes 91 / 255, about 0.357, and the full alpha of 255 becomes 1.
  const engine::Color c = GC::BuclesColor.ToColor();
  EXPECT_FLOAT_EQ(c.r, 91.f / 255.f);
  EXPECT_FLOAT_EQ(c.g, 148.f / 255.f);
  EXPECT_FLOAT_EQ(c.b, 223.f / 255.f);
  EXPECT_FLOAT_EQ(c.a, 1.f);
}
