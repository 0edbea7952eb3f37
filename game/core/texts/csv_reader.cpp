#include "game/core/texts/csv_reader.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "game/core/texts/utf8_check.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Spreadsheets often save UTF-8 with a byte order mark; left in place it would become part of
// the first heading and hide "Code".
std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  return text;
}

}  // namespace

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    // A two-character separator is one of CR LF or LF CR; CR CR and LF LF are two separators.
    const bool pair =
        i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    lines.emplace_back(text.substr(start, i - start));
    i += pair ? 2 : 1;
    start = i;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
  // A comma splits when the rest of the line holds an even number of quotes, so count them
  // from the end backwards.
  std::vector<std::size_t> split_at;
  std::size_t quotes_after = 0;
  for (std::size_t i = line.size(); i-- > 0;) {
    if (line[i] == '"') {
      ++quotes_after;
    } else if (line[i] == ',' && quotes_after % 2 == 0) {
      split_at.push_back(i);
    }
  }
  std::reverse(split_at.begin(), split_at.end());

  std::vector<std::string> cells;
  cells.reserve(split_at.size() + 1);
  std::size_t start = 0;
  for (std::size_t comma : split_at) {
    cells.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.emplace_back(line.substr(start));
  return cells;
}

std::string CSVReader::CleanCell(std::string_view cell) {
  while (!cell.empty() && TRIM_CHARS.find(cell.front()) != std::string_view::npos) {
    cell.remove_prefix(1);
  }
  while (!cell.empty() && TRIM_CHARS.find(cell.back()) != std::string_view::npos) {
    cell.remove_suffix(1);
  }
  std::string clean;
  clean.reserve(cell.size());
  for (char c : cell) {
    if (c != '\\') clean.push_back(c);
  }
  return clean;
}

CSVTable CSVReader::ReadTable(std::string_view data) {
  CSVTable table;
  table.lines = SplitLines(WithoutBom(data));
  table.headings = SplitCells(table.lines.front());
  if (table.lines.size() <= 1) return table;

  for (std::size_t i = 1; i < table.lines.size(); ++i) {
    std::vector<std::string> cells = SplitCells(table.lines[i]);
    // Blank lines, the empty line after the final line break and lines without a key.
    if (cells.empty() || cells.front().empty()) continue;
    CSVRow row(i + 1, cells.size());
    const std::size_t n = std::min(table.headings.size(), cells.size());
    for (std::size_t j = 0; j < n; ++j) {
      row.Set(table.headings[j], ParseCSVValue(CleanCell(cells[j])));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::vector<TextTableProblem> DropLinesNotInUtf8(CSVTable& table, const std::string& file) {
  std::vector<TextTableProblem> problems;
  std::set<std::size_t> bad;
  for (std::size_t i = 0; i < table.lines.size(); ++i) {
    const auto at = FirstInvalidUtf8Byte(table.lines[i]);
    if (!at) continue;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(table.lines[i][*at]));
    problems.push_back({file, i + 1,
                        std::string("not valid UTF-8 (byte ") + byte + " at column " +
                            std::to_string(*at + 1) +
                            "; a Latin-1 export?): save the table as UTF-8; " +
                            (i == 0 ? "the headings are kept as written" : "the line is ignored")});
    bad.insert(i + 1);
  }
  std::erase_if(table.rows, [&](const CSVRow& row) { return bad.count(row.line_number()) > 0; });
  return problems;
}

std::vector<CSVRow> CSVReader::Read(std::string_view data) {
  return ReadTable(data).rows;
}
