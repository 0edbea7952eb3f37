/*
 * Converts a cell to a number when all of it reads as one, and writes values back as text.
 * ParseCSVNumber strips blanks and a plus sign, then tries int32 before float; ParseCSVValue falls
 * back to the cell as given, so a text keeps its surrounding blanks. Both directions use the
 * charconv functions, which ignore the locale, so the decimal separator is a point on every
 * device.
 */
#include "game/core/texts/csv_value.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view StripBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// from_chars takes no leading '+', so the sign is handled here for both kinds of number.
std::string_view DropPlus(std::string_view s) {
  // The plus is dropped only before a digit or a point, so "+-5" stays a text instead of reading
  // as -5.
  if (s.size() > 1 && s.front() == '+' && (IsDigit(s[1]) || s[1] == '.')) s.remove_prefix(1);
  return s;
}

bool ReadsAsInteger(std::string_view s, std::int32_t& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out, 10);
  // The whole text must be consumed: "12a" stops at the a and "3.5" at the point, so neither is an
  // integer. 3000000000 is out of range for int32 and goes on to become a float.
  return ec == std::errc() && ptr == end;
}

// digits [ '.' digits* ] | '.' digits, then an optional exponent: the decimal forms a
// spreadsheet writes. Checked by hand because from_chars also accepts "inf" and "nan".
bool HasDecimalShape(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t int_digits = 0, frac_digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++int_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++frac_digits;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" don't.
  if (int_digits + frac_digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

bool ReadsAsFloat(std::string_view s, float& out) {
  if (!HasDecimalShape(s)) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out, std::chars_format::general);
  // "1e99" has the right shape but overflows a float, so from_chars reports a range error and the
  // cell stays a text.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

namespace {

std::optional<CSVValue> ParseCSVNumber(std::string_view cell) {
  const std::string_view number = DropPlus(StripBlanks(cell));
  std::int32_t whole = 0;
  if (ReadsAsInteger(number, whole)) return whole;
  float decimal = 0;
  if (ReadsAsFloat(number, decimal)) return decimal;
  return std::nullopt;
}

}  // namespace

CSVValue ParseCSVValue(std::string_view cell) {
  if (auto number = ParseCSVNumber(cell)) return *number;
  return std::string(cell);
}

CSVValue ParseCSVValue(std::string&& cell) {
  if (auto number = ParseCSVNumber(cell)) return *number;
  // The number parser only looked at the cell through a view, so its text is still intact to move.
  return std::move(cell);
}

std::string CSVValueToString(const CSVValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::to_string(*whole);
  if (const auto* decimal = std::get_if<float>(&value)) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *decimal);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
  }
  return std::get<std::string>(value);
}
