#pragma once
// Shared constants of the whole game: scene numbering, categories, the eight themed stages,
// the category colours and level-button images, and the text keys of the text table.
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

struct GlobalConstant {
  // A value is the scene's build index.
  enum class Scenes : std::int32_t {
    splash = 0,
    menu = 1,
    map = 2,
    levelSelector = 3,
    basicPrograming = 4,
    sequences = 5,
  };

  enum class Category : std::int32_t { PBasic = 0, secuencias = 1, bucles = 2, funciones = 3 };

  enum class Peana : std::int32_t {
    Acuapark = 0,
    Laboratorio = 1,
    BarcoPirata = 2,
    Mono = 3,
    Topo = 4,
    Ninja = 5,
    Rana = 6,
    Submarino = 7,
  };

  // 8 bits per channel; screens that need a float colour divide each channel by 255.
  struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    constexpr engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
  };

  // Square level-button images in the resource store.
  static constexpr std::string_view CUADRADO_AMARILLO_PATH = "Images/cuadrado_amarillo";
  static constexpr std::string_view CUADRADO_ROJO_PATH = "Images/cuadrado_rojo";
  static constexpr std::string_view CUADRADO_AZUL_PATH = "Images/cuadrado_azul";
  static constexpr std::string_view CUADRADO_MORADO_PATH = "Images/cuadrado_morado";

  static constexpr Color32 ProgramacionBasicaColor{249, 175, 25, 255};
  static constexpr Color32 SecuenciasColor{223, 99, 67, 255};
  static constexpr Color32 BuclesColor{91, 148, 223, 255};
  static constexpr Color32 FuncionesColor{161, 87, 227, 255};

  // Text keys. VICTORIATXT and DERROTATXT are prefixes: the end-of-level screens append a
  // number (1 to 9 and 1 to 4).
  static constexpr std::string_view LEVELTXT = "nivel";
  static constexpr std::string_view PROGRAMACIONBASICATXT = "programacion_basica";
  static constexpr std::string_view SECUENCIASTXT = "secuencias";
  static constexpr std::string_view BUCLESTXT = "bucles";
  static constexpr std::string_view FUNCIONESTXT = "funciones";
  static constexpr std::string_view VICTORIATXT = "victoria";
  static constexpr std::string_view DERROTATXT = "derrota";
  static constexpr std::string_view ZONAPARENTALTXT = "zona_parental";
  static constexpr std::string_view WATCHREWARDEDTXT = "watch_rewarded";
  static constexpr std::string_view BOTONREWARDEDTXT = "rewarded_play";

  // Everything that depends on the category.
  struct CategoryInfo {
    std::string_view nameKey;
    Color32 titleColor;
    std::string_view levelButtonImagePath;
    Scenes gameScene;
  };

  // The row of a category 0 to 3; nullptr for any other value, which callers leave alone.
  static constexpr const CategoryInfo* ForCategory(int category) {
    if (category < 0 || category >= kCategoryCount) return nullptr;
    return &kCategories[category];
  }

  // Category 0 plays in the basic-programming scene, every other in the sequences scene.
  static constexpr Scenes GameSceneForCategory(int category) {
    return category == static_cast<int>(Category::PBasic) ? Scenes::basicPrograming
                                                          : Scenes::sequences;
  }

  static constexpr int kCategoryCount = 4;
  static constexpr int kPeanaCount = 8;

 private:
  static constexpr CategoryInfo kCategories[kCategoryCount] = {
      {PROGRAMACIONBASICATXT, ProgramacionBasicaColor, CUADRADO_AMARILLO_PATH,
       Scenes::basicPrograming},
      {SECUENCIASTXT, SecuenciasColor, CUADRADO_ROJO_PATH, Scenes::sequences},
      {BUCLESTXT, BuclesColor, CUADRADO_AZUL_PATH, Scenes::sequences},
      {FUNCIONESTXT, FuncionesColor, CUADRADO_MORADO_PATH, Scenes::sequences},
  };
};
