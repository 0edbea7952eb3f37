/*
 * Checks how table text becomes a JSON array of objects, how a line with bad bytes is reported and
 * skipped, and how FirstInvalidUtf8Byte locates such a byte.
 */
#include "game/core/texts/csv_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/texts/utf8_check.h"

TEST(CSVJson, OneObjectPerRowWithKeysInHeadingOrderAndTypedValues) {
  const auto json = CSVTextToJson(
      "Zeta,Alpha,Mid,Text\r\n"
      "1,0.1,-2.5e1,\"Hello, friend\"\r\n"
      "x,007,2147483648,¡Hola!\r\n");
  // 007 becomes the integer 7, while 2147483648 is one past the largest 32-bit integer and becomes
  // a float, so it prints with .0. A float 0.1 widened plainly to double would print as
  // 0.10000000149011612.
  EXPECT_EQ(json.dump(), R"([{"Zeta":1,"Alpha":0.1,"Mid":-25.0,"Text":"Hello, friend"},)"
                         R"({"Zeta":"x","Alpha":7,"Mid":2147483648.0,"Text":"¡Hola!"}])");
  EXPECT_TRUE(json[0]["Zeta"].is_number_integer());
  EXPECT_TRUE(json[0]["Alpha"].is_number_float());
  EXPECT_TRUE(json[1]["Mid"].is_number_float());
}

TEST(CSVJson, ShortRowsOmitTheirMissingHeadingsAndNoRowsIsAnEmptyArray) {
  EXPECT_EQ(CSVTextToJson("Code,EN,ES\nk,only\n").dump(), R"([{"Code":"k","EN":"only"}])");
  EXPECT_EQ(CSVTextToJson("Code,EN,ES\n").dump(), "[]");
  EXPECT_EQ(CSVTextToJson("").dump(), "[]");
}

TEST(CSVJson, LinesThatAreNotUtf8AreReportedByLineAndLeftOut) {
  const CSVFileJson table =
      CSVFileToJson("Code,EN\nhello,Hi\nole,Ol\xe9\nbye,Adi\xc3\xb3s\n", "latin1.csv");
  EXPECT_EQ(table.rows.dump(), R"([{"Code":"hello","EN":"Hi"},{"Code":"bye","EN":"Adiós"}])");
  ASSERT_EQ(table.problems.size(), 1u);
  EXPECT_EQ(table.problems[0].ToString(),
            "latin1.csv:3: not valid UTF-8 (byte 0xE9 at column 7; a Latin-1 export?): save the "
            "table as UTF-8; the line is ignored");
  EXPECT_TRUE(CSVFileToJson("Code,EN\nk,v\n", "ok.csv").problems.empty());
}

TEST(CSVJson, Utf8CheckFindsTheFirstBadByte) {
  // Offsets count from 0 and point at the first byte of the bad sequence, not at the place where
  // it breaks off: the unfinished e2 82 after "ok" gives 2.
  const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases = {
      {"plain", std::nullopt},
      {"¡Olá! “quotes” 🙂", std::nullopt},
      {"Ol\xe9", 2},                // Latin-1 é
      {"a\x80", 1},                 // a lone continuation byte
      {"\xc0\xaf", 0},              // overlong '/'
      {"\xe0\x80\xaf", 0},          // overlong, three bytes
      {"x\xed\xa0\x80", 1},         // a surrogate
      {"\xf4\x90\x80\x80", 0},      // past U+10FFFF
      {"ok\xe2\x82", 2},            // cut short at the end
      {"\xf0\x9f\x99\x82\xff", 4},  // 0xFF is never UTF-8
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(FirstInvalidUtf8Byte(text), expected) << text;
}
