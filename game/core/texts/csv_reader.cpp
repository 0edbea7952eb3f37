#include "game/core/texts/csv_reader.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>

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

namespace {

// Cuts `line` where the cell expression would: at each comma followed, up to the end of the
// line, by an even number of quotes. One pass forwards, with the quotes of the whole line
// counted first; the pieces are views of `line`, `cells` is reused from line to line.
void CutCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  std::size_t quotes_after = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotes_after;
    } else if (line[i] == ',' && quotes_after % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
}

// Where each heading's value goes in a row: a repeated heading shares the place of its
// first column, so the later cell wins, as CSVRow::Set does. `places[j]` is the place of
// column j and `first_seen[n]` the number of distinct headings among the first n columns,
// which is the size of a row of n cells.
struct HeadingPlaces {
  std::vector<std::size_t> places;
  std::vector<std::size_t> first_seen;
  std::vector<std::string_view> names;  // by place

  explicit HeadingPlaces(const std::vector<std::string>& headings) {
    std::unordered_map<std::string_view, std::size_t> place_of;
    place_of.reserve(headings.size());
    first_seen.push_back(0);
    for (const std::string& heading : headings) {
      const auto [it, added] = place_of.try_emplace(heading, names.size());
      if (added) names.push_back(heading);
      places.push_back(it->second);
      first_seen.push_back(names.size());
    }
  }
};

}  // namespace

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  CutCells(line, cells);
  return {cells.begin(), cells.end()};
}

std::string CSVReader::CleanCell(std::string_view cell) {
  while (!cell.empty() && TRIM_CHARS.find(cell.front()) != std::string_view::npos) {
    cell.remove_prefix(1);
  }
  while (!cell.empty() && TRIM_CHARS.find(cell.back()) != std::string_view::npos) {
    cell.remove_suffix(1);
  }
  std::string clean(cell);
  clean.erase(std::remove(clean.begin(), clean.end(), '\\'), clean.end());
  return clean;
}

CSVTable CSVReader::ReadTable(std::string_view data) {
  CSVTable table;
  table.lines = SplitLines(WithoutBom(data));
  table.headings = SplitCells(table.lines.front());
  if (table.lines.size() <= 1) return table;

  const HeadingPlaces headings(table.headings);
  std::vector<std::string_view> cells;
  for (std::size_t i = 1; i < table.lines.size(); ++i) {
    CutCells(table.lines[i], cells);
    // Blank lines, the empty line after the final line break and lines without a key.
    if (cells.front().empty()) continue;
    const std::size_t n = std::min(table.headings.size(), cells.size());
    std::vector<CSVRow::Entry> entries(headings.first_seen[n]);
    for (std::size_t p = 0; p < entries.size(); ++p) entries[p].first = headings.names[p];
    for (std::size_t j = 0; j < n; ++j) {
      entries[headings.places[j]].second = ParseCSVValue(CleanCell(cells[j]));
    }
    table.rows.emplace_back(i + 1, cells.size(), std::move(entries));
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
