#pragma once
// CSV rows as JSON, for the command line's csv subcommand: one array, one object per row,
// keys in heading order.
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "game/core/texts/csv_row.h"
#include "game/core/texts/text_table_problem.h"

// A whole number becomes a JSON integer, a decimal number a JSON number (written with the
// shortest digits that read back as the same 32-bit float), anything else a JSON string.
nlohmann::ordered_json CSVRowsToJson(const std::vector<CSVRow>& rows);

// CSVReader::Read(text), then CSVRowsToJson.
nlohmann::ordered_json CSVTextToJson(std::string_view text);

// The rows of a table file that can be read, and what is wrong with the rest: lines that are
// not valid UTF-8 are left out and reported as file:line: reason.
struct CSVFileJson {
  nlohmann::ordered_json rows;
  std::vector<TextTableProblem> problems;
};
CSVFileJson CSVFileToJson(std::string_view text, const std::string& file);
