#pragma once
// Reads the CSV text tables the content ships (the text table above all) into rows of
// heading -> value.
//
// The splitting rules are written as regular expressions, kept here as the reference; the
// reader runs a direct scanner that splits exactly where they would (the tests compare the
// two). Deliberately not RFC 4180: a doubled quote inside a cell is not an escape, quotes are
// only stripped from the ends of a cell, and every backslash is removed.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/texts/csv_row.h"
#include "game/core/texts/text_table_problem.h"

// What one read of a text gives: its lines, the heading line's cells and the data rows.
struct CSVTable {
  std::vector<std::string> lines;     // every line, line i + 1 of the text at index i
  std::vector<std::string> headings;  // line 1 split into cells, as written
  std::vector<CSVRow> rows;
};

// The lines of `table` that are not valid UTF-8, as problems of `file`, and their rows dropped,
// so that everything read on is valid text; a bad heading line is reported and kept.
std::vector<TextTableProblem> DropLinesNotInUtf8(CSVTable& table, const std::string& file);

class CSVReader {
 public:
  // A comma followed, up to the end of the line, by an even number of double quotes: a comma
  // outside a quoted cell.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  // CR LF, LF CR, LF or CR, tried in that order at each place.
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  // Trimmed from both ends of every data cell.
  static constexpr std::string_view TRIM_CHARS = "\"";

  // The data rows in file order; empty when the text has at most one line.
  static std::vector<CSVRow> Read(std::string_view data);
  // The same read, keeping the lines and the headings for diagnostics.
  static CSVTable ReadTable(std::string_view data);

  // The building blocks, split as LINE_SPLIT_RE and SPLIT_RE split: n separators give n + 1
  // pieces, so empty pieces at either end are kept.
  static std::vector<std::string> SplitLines(std::string_view text);
  static std::vector<std::string> SplitCells(std::string_view line);
  // TRIM_CHARS off the start, then off the end, then every backslash removed.
  static std::string CleanCell(std::string_view cell);
};
