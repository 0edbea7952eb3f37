#include "game/core/texts/csv_json.h"

#include <charconv>
#include <string>

#include "game/core/texts/csv_reader.h"

namespace {

nlohmann::ordered_json ToJson(const CSVValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return *whole;
  if (std::holds_alternative<float>(value)) {
    // Widening the float itself would print 0.1f as 0.10000000149011612; reading its shortest
    // digits as a double keeps what the author wrote. from_chars ignores the C locale.
    const std::string digits = CSVValueToString(value);
    double widened = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
  }
  return std::get<std::string>(value);
}

}  // namespace

nlohmann::ordered_json CSVRowsToJson(const std::vector<CSVRow>& rows) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const CSVRow& row : rows) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [heading, value] : row) object[heading] = ToJson(value);
    out.push_back(std::move(object));
  }
  return out;
}

nlohmann::ordered_json CSVTextToJson(std::string_view text) {
  return CSVRowsToJson(CSVReader::Read(text));
}

CSVFileJson CSVFileToJson(std::string_view text, const std::string& file) {
  CSVTable table = CSVReader::ReadTable(text);
  std::vector<TextTableProblem> problems = DropLinesNotInUtf8(table, file);
  return {CSVRowsToJson(table.rows), std::move(problems)};
}
