#pragma once
// CSV rows as JSON, for the command line's csv subcommand: one array, one object per row,
// keys in heading order.
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "game/core/texts/csv_row.h"

// A whole number becomes a JSON integer, a decimal number a JSON number (written with the
// shortest digits that read back as the same 32-bit float), anything else a JSON string.
nlohmann::ordered_json CSVRowsToJson(const std::vector<CSVRow>& rows);

// CSVReader::Read(text), then CSVRowsToJson.
nlohmann::ordered_json CSVTextToJson(std::string_view text);
