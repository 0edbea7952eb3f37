/*
 * Finds the smallest rectangle holding the start and all elements, fills it with dots, then writes
 * letters over them. Unlike the built board, it adds no row for the drop below a hole.
 */
#include "game/sequences/board_text.h"

#include <algorithm>

#include "game/sequences/element_kinds.h"

namespace Sequences {

std::vector<std::string> BoardText(const LevelData& level) {
  const Cell start = level.player.cell;
  int minX = start.x, maxX = start.x, minY = start.y, maxY = start.y;
  for (const ElementData& e : level.elements) {
    minX = std::min(minX, e.cell.x);
    maxX = std::max(maxX, e.cell.x);
    minY = std::min(minY, e.cell.y);
    maxY = std::max(maxY, e.cell.y);
  }
  const auto width = static_cast<std::size_t>(maxX - minX + 1);
  std::vector<std::string> rows(static_cast<std::size_t>(maxY - minY + 1), std::string(width, '.'));
  auto at = [&](Cell c) -> char& {
    // Flips y so the highest row comes first: with maxY 2 and minX -1, cell 0,1 lands in row 1,
    // column 1.
    return rows[static_cast<std::size_t>(maxY - c.y)][static_cast<std::size_t>(c.x - minX)];
  };
  for (const ElementData& e : level.elements) at(e.cell) = KindOf(e.type).letter;
  // Written last, so the start shows even over an element.
  at(start) = '@';
  return rows;
}

}  // namespace Sequences
