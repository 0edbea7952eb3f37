#pragma once
// A picture for the cross-promotion button: the encoded bytes (PNG, JPEG, SVG...) as they were
// downloaded or shipped, their size in pixels, and the part of them shown with its pivot.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct CrossPromoPicture {
  std::vector<std::uint8_t> bytes;
  int width = 0;
  int height = 0;
  engine::Rect rect;  // in pixels of the picture
  engine::Vector2 pivot;

  bool empty() const { return bytes.empty(); }

  // The whole picture, pivot at its bottom-left corner.
  static CrossPromoPicture Whole(std::vector<std::uint8_t> bytes, int width, int height);
  // A picture of the content (e.g. "config/cross_promo_default.svg"); nothing, logged, when
  // it is missing or not a picture.
  static std::optional<CrossPromoPicture> FromResource(std::string_view path);
};
