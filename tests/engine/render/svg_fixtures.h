#pragma once
// Small pictures made in memory so tests do not depend on shipped art.
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine::testing {

inline std::shared_ptr<Sprite> SolidSquare(const std::string& fill, int size = 100) {
  const std::string s = std::to_string(size);
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
                          "'><rect width='" + s + "' height='" + s + "' fill='" + fill +
                          "'/></svg>";
  return Sprite::FromBytes("solid-" + fill, {svg.begin(), svg.end()}, true);
}

// Left half red, right half blue.
inline std::shared_ptr<Sprite> RedLeftBlueRight() {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
      "<rect width='50' height='100' fill='#ff0000'/><rect x='50' width='50' height='100' "
      "fill='#0000ff'/></svg>";
  return Sprite::FromBytes("red-blue", {svg.begin(), svg.end()}, true);
}

}  // namespace engine::testing
