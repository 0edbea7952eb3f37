#pragma once
// One thing wrong with a text table, named by file and line so its author can find it.
#include <cstddef>
#include <string>

struct TextTableProblem {
  std::string file;
  std::size_t line = 0;  // 1-based; 0 when it concerns the whole table
  std::string reason;

  // "texts.csv:12: reason", or "texts.csv: reason" for the whole table.
  std::string ToString() const {
    return line == 0 ? file + ": " + reason : file + ":" + std::to_string(line) + ": " + reason;
  }
};
