#pragma once
// What a child meets on the screen as it stands: every interactive target (an interface
// element or a 2D collider whose object takes presses, drags or drops) must lie inside the
// screen, be the top-most thing under its own centre, and measure at least its minimum on a
// 6-inch phone of the screen's shape; every label's text must stay inside its rect, and what
// a framed panel holds must stay off the frame's border strip.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "scenes/ui_kit.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

struct LayoutFinding {
  std::string object;   // hierarchy path
  std::string problem;  // "off screen", "covered by ...", "0.98 cm, below 1.2 cm", ...
};

struct LayoutRules {
  float diagonalInches = scenes::kPhoneDiagonalInches;
  float minimumCm = 1.2f;
  // Program pieces inside a program area, which shrink when the area is crowded (a loop's
  // count, a button, keeps `minimumCm`).
  float minimumPieceCm = 1.0f;
  // The drop target of a coding-basics socket (the circle in which a dropped piece lands in it).
  float minimumSocketCm = 1.2f;
  // What only grown-ups use (under an object tagged `parentsTag`): an adult's finger.
  float minimumParentsCm = 0.9f;
  std::string parentsTag;
  // What the ad network draws (under an object tagged `adNetworkTag`) keeps the network's
  // sizes; it is checked for its place only.
  std::string adNetworkTag;
  bool checkSizes = true;
};

// Centimetres one screen pixel takes on a phone of `diagonalInches` with the screen's shape.
float CentimetresPerPixel(engine::Vector2 screen, float diagonalInches);

// Everything wrong on the frame the world shows now (it must have run at least one frame).
std::vector<LayoutFinding> CheckLayout(engine::World& world, engine::Vector2 screen,
                                       const LayoutRules& rules = {});

std::string PathOf(const engine::GameObject& object);

}  // namespace app
