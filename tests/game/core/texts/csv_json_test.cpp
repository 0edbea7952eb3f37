#include "game/core/texts/csv_json.h"

#include <gtest/gtest.h>

TEST(CSVJson, OneObjectPerRowWithKeysInHeadingOrderAndTypedValues) {
  const auto json = CSVTextToJson(
      "Zeta,Alpha,Mid,Text\r\n"
      "1,0.1,-2.5e1,\"Hello, friend\"\r\n"
      "x,007,2147483648,¡Hola!\r\n");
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
