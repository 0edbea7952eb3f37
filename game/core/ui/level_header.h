#pragma once
// The header of a game screen: the category's name (with its shadow) on the category's
// colour, and the level's number as the child counts it (level + 1). Both game scenes carry
// one; their game managers show the current level on it whenever a level is built.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelHeader : public engine::Component {
 public:
  engine::Handle<engine::Text> _LevelCategory, _LevelCategoryShadow;
  engine::Handle<engine::Text> _LevelTitle;
  engine::Handle<engine::Image> _LevelTitleBackground;

  // `category` 0..3 names and colours the header (nothing changes for another value);
  // `level` is 0-based.
  void Show(int category, int level);
};
