#pragma once
// One cell of a CSV row after conversion: a whole number, a decimal number or a text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

using CSVValue = std::variant<std::int32_t, float, std::string>;

// The cell's value: an int32 when it reads as a whole number that fits, else a finite float
// when it reads as a decimal number, else the text itself. A number may carry a sign, a
// fraction, an exponent and surrounding spaces or tabs; "NaN", "Infinity", hexadecimal and
// thousands separators are not numbers here, so such texts stay texts.
CSVValue ParseCSVValue(std::string_view cell);
// The same, keeping `cell` itself when it stays a text.
CSVValue ParseCSVValue(std::string&& cell);

// The value written back as text: the decimal integer, the shortest text that reads back as
// the same float, or the text unchanged.
std::string CSVValueToString(const CSVValue& value);

inline bool IsCSVNumber(const CSVValue& value) {
  return !std::holds_alternative<std::string>(value);
}
