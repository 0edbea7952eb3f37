/*
 * Pins down how CSV text becomes typed rows, in two ways. Small tables are compared with results
 * written out by hand: splitting, cleaning of cells, number parsing, line numbers and odd
 * headings. The rest is compared with a slow reference: RegexSplit applies the reader's own two
 * expressions, and RegexRead builds whole rows from it. The reference shares ParseCSVValue and
 * CSVRow with the reader, so it checks splitting, trimming and row filling but not the number
 * grammar, which has its own table of cases.
 */
#include "game/core/texts/csv_reader.h"

#include <gtest/gtest.h>

// libstdc++ 12's <regex> trips -Wmaybe-uninitialized inside its own automaton code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/resources/resources.h"

namespace {

// Splits as a regular-expression split does: every match is a separator, and the pieces
// before the first, between two and after the last are all kept, empty or not.
std::vector<std::string> RegexSplit(const std::string& text, std::string_view pattern) {
  // The iterator below keeps a pointer to the expression, so it must be a named object that
  // outlives the loop, not a temporary.
  const std::regex re{std::string(pattern), std::regex::ECMAScript};
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it) {
    const auto at = static_cast<std::size_t>(it->position());
    // The piece runs from the end of the last separator to the start of this one, so two adjacent
    // separators give an empty piece.
    pieces.push_back(text.substr(start, at - start));
    start = at + static_cast<std::size_t>(it->length());
  }
  // Pushed even when nothing is left, so the result has at least one piece: empty text gives one
  // empty string. RegexRead relies on this when it calls front().
  pieces.push_back(text.substr(start));
  return pieces;
}

using Cells = std::vector<std::string>;

}  // namespace

TEST(CSVReader, CellScannerSplitsWhereTheExpressionSplits) {
  const std::vector<std::string> lines = {
      "",
      ",",
      ",,",
      "a,b,c",
      "a,,c,",
      ",a",
      R"(key,"Hello, friend",Hola)",
      R"(key,"a,b","c,d",e)",
      R"("",x)",
      R"(k,"",,"")",
      R"(k,"say ""hi"", ok",z)",
      R"(k,""",""",z)",
      R"(k,"unbalanced, cell,z)",
      R"(k,unbal"anced,z,"q)",
      R"(k,"a""b,c""d",e)",
      R"("""",",",",""")",
      R"(k,\"a,b\",c)",
      "k,text with spaces , trailing ,",
      "clé,¡Hola!,Bonjour !,\"Ça va, toi ?\"",
      R"(k,"x",y")",
      R"(",",",",")",
  };
  for (const auto& line : lines) {
    // The expected cells come from the expression itself, so a change to SplitCells or to SPLIT_RE
    // alone fails here as soon as the two disagree on one of these lines.
    EXPECT_EQ(CSVReader::SplitCells(line), RegexSplit(line, CSVReader::SPLIT_RE))
        << "line: " << line;
  }
}

TEST(CSVReader, LineScannerSplitsWhereTheExpressionSplits) {
  const std::vector<std::string> texts = {
      "",
      "a",
      "a\n",
      "a\r\nb",
      "a\rb\nc",
      "a\n\rb",
      "a\n\n\rb",
      "a\r\n\r\nb",
      "a\r\r\nb",
      "a\n\r\nb",
      "\r\n",
      "\n\r\n\r",
      "a\r\n\n\r\rb",
      "x\r\n\r",
      "\r\r\r",
      "a\nb\r\nc\r",
      "a\n\n",
      "a\r\rb\n\nc",
  };
  // The texts put \r and \n in different orders and run lengths, since what counts as one break
  // and what counts as two decides both the blank lines and the line numbers of later rows.
  for (const auto& text : texts) {
    EXPECT_EQ(CSVReader::SplitLines(text), RegexSplit(text, CSVReader::LINE_SPLIT_RE))
        << "text bytes: " << ::testing::PrintToString(text);
  }
}

TEST(CSVReader, WindowsUnixOldMacAndMixedLineEndsGiveTheSameRows) {
  const std::string unix_text = "Code,EN,ES\nhola,Hello,Hola\nadios,Bye,Adiós\n";
  const std::vector<std::string> variants = {
      "Code,EN,ES\r\nhola,Hello,Hola\r\nadios,Bye,Adiós\r\n",
      "Code,EN,ES\rhola,Hello,Hola\radios,Bye,Adiós",
      "Code,EN,ES\r\nhola,Hello,Hola\nadios,Bye,Adiós\r\n\r\n",
      "Code,EN,ES\n\nhola,Hello,Hola\r\n\r\nadios,Bye,Adiós",
  };
  const auto expected = CSVReader::Read(unix_text);
  // Without this, a reader that returned nothing for any text would pass the comparisons below.
  ASSERT_EQ(expected.size(), 2u);
  for (const auto& text : variants) {
    const auto rows = CSVReader::Read(text);
    ASSERT_EQ(rows.size(), expected.size()) << ::testing::PrintToString(text);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].entries(), expected[i].entries()) << ::testing::PrintToString(text);
    }
  }
}

TEST(CSVReader, CleanCellStripsEndQuotesAndEveryBackslash) {
  struct Case {
    std::string raw, clean;
  };
  // A whole run of quotes goes at each end, but quotes inside stay as typed, doubled or not: the
  // three closing quotes of the third case vanish while the pair before hi remains. A space at the
  // end shields the quotes behind it, as in the last case.
  const std::vector<Case> cases = {
      {R"("Hello, friend")", "Hello, friend"},
      {R"("""triple""")", "triple"},
      {R"("say ""hi""")", R"(say ""hi)"},
      {R"(in"side)", R"(in"side)"},
      {R"("")", ""},
      {R"(a\r\nb)", "arnb"},
      // Trimming stops at the backslash, which goes afterwards: not an escape.
      {R"("\"quoted\"")", R"("quoted)"},
      {R"(\\)", ""},
      {" \"spaced\" ", " \"spaced\" "},
  };
  for (const auto& c : cases) EXPECT_EQ(CSVReader::CleanCell(c.raw), c.clean) << c.raw;
}

TEST(CSVReader, QuotedCellKeepsItsCommaAndLosesItsQuotes) {
  const auto rows = CSVReader::Read("Code,EN,ES\ngreeting,\"Hello, friend\",\"Hola, amigo\"\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*rows[0].Find("EN")), "Hello, friend");
  EXPECT_EQ(std::get<std::string>(*rows[0].Find("ES")), "Hola, amigo");
  // Splitting at the quoted commas as well would have given 5 cells.
  EXPECT_EQ(rows[0].cell_count(), 3u);
}

TEST(CSVReader, CellsBecomeIntegersFloatsOrTexts) {
  const auto rows = CSVReader::Read(
      "Code,A,B,C,D,E,F,G,H\n"
      "k,42,-7,3.5,2024,\"1,5\",007,3000000000,1e3\n");
  ASSERT_EQ(rows.size(), 1u);
  const CSVRow& row = rows[0];
  // std::get throws when the variant holds another type, so each of these lines checks the type
  // chosen for the cell as well as its value. A decimal comma is not a number: "1,5" stays text.
  EXPECT_EQ(std::get<std::string>(*row.Find("Code")), "k");
  EXPECT_EQ(std::get<std::int32_t>(*row.Find("A")), 42);
  EXPECT_EQ(std::get<std::int32_t>(*row.Find("B")), -7);
  EXPECT_EQ(std::get<float>(*row.Find("C")), 3.5f);
  EXPECT_EQ(std::get<std::int32_t>(*row.Find("D")), 2024);
  EXPECT_EQ(std::get<std::string>(*row.Find("E")), "1,5");
  EXPECT_EQ(std::get<std::int32_t>(*row.Find("F")), 7);
  // Too large for 32 bits: a decimal number, as a whole number that does not fit.
  EXPECT_EQ(std::get<float>(*row.Find("G")), 3e9f);
  // An exponent makes the cell a float even when its value is whole.
  EXPECT_EQ(std::get<float>(*row.Find("H")), 1000.f);
}

TEST(CSVReader, NumberGrammar) {
  struct Case {
    std::string cell;
    CSVValue value;
  };
  // Sign and digits that fit 32 bits give an integer; a point, an exponent or a larger size gives
  // a float; anything else stays text exactly as written. Spaces around a number are ignored, but
  // a lone space is kept as text. 1e50 is beyond the largest float, about 3.4e38, so it stays text
  // too. The lowest integer is written as -2147483647 - 1 because the literal 2147483648 does not
  // fit an int.
  const std::vector<Case> cases = {
      {"0", std::int32_t{0}},
      {"+5", std::int32_t{5}},
      {" 12 ", std::int32_t{12}},
      {"2147483647", std::int32_t{2147483647}},
      {"-2147483648", std::int32_t{-2147483647 - 1}},
      {"2147483648", 2147483648.f},
      {".5", 0.5f},
      {"5.", 5.f},
      {"-1.25e-1", -0.125f},
      {"1E2", 100.f},
      {"", std::string("")},
      {" ", std::string(" ")},
      {"-", std::string("-")},
      {".", std::string(".")},
      {"1e", std::string("1e")},
      {"1e50", std::string("1e50")},
      {"NaN", std::string("NaN")},
      {"inf", std::string("inf")},
      {"Infinity", std::string("Infinity")},
      {"0x1A", std::string("0x1A")},
      {"1 000", std::string("1 000")},
      {"+-3", std::string("+-3")},
      {"3 cats", std::string("3 cats")},
      {"nivel", std::string("nivel")},
  };
  // Variants are equal only when they hold the same type, so an integer 5 would not pass for the
  // float 5.
  for (const auto& c : cases) EXPECT_EQ(ParseCSVValue(c.cell), c.value) << "cell: " << c.cell;
}

TEST(CSVReader, ValuesWriteBackAsText) {
  EXPECT_EQ(CSVValueToString(std::int32_t{2024}), "2024");
  EXPECT_EQ(CSVValueToString(3.5f), "3.5");
  // The float nearest to 0.1 is about 0.10000000149, so the writer has to choose a short form
  // instead of printing full precision.
  EXPECT_EQ(CSVValueToString(0.1f), "0.1");
  EXPECT_EQ(CSVValueToString(std::string("¡Hola!")), "¡Hola!");
}

TEST(CSVReader, SkipsBlankLinesAndLinesWithAnEmptyFirstCell) {
  const auto rows = CSVReader::Read(
      "Code,EN\n"
      "\n"
      ",orphan\n"
      "a,A\n"
      "\"\",quoted empty key\n"
      "b,B\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::get<std::string>(*rows[0].Find("Code")), "a");
  EXPECT_EQ(rows[0].line_number(), 4u);
  // A key written as "" is not empty before trimming, so the line is kept with an empty key.
  EXPECT_EQ(std::get<std::string>(*rows[1].Find("Code")), "");
  EXPECT_EQ(rows[1].line_number(), 5u);
  EXPECT_EQ(std::get<std::string>(*rows[2].Find("Code")), "b");
  EXPECT_EQ(rows[2].line_number(), 6u);
}

TEST(CSVReader, ShortLinesLeaveHeadingsOutAndLongLinesDropExtraCells) {
  // size() counts the headings that received a value and cell_count() the cells on the line. The
  // long line has 6 cells for 4 headings, and a caller can tell that only from the second number.
  const auto rows = CSVReader::Read("Code,EN,ES,FR\nshort,One\nlong,1a,2b,3c,4d,5e\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_FALSE(rows[0].Contains("ES"));
  EXPECT_EQ(rows[0].cell_count(), 2u);
  EXPECT_EQ(rows[1].size(), 4u);
  EXPECT_EQ(std::get<std::string>(*rows[1].Find("FR")), "3c");
  EXPECT_EQ(rows[1].cell_count(), 6u);
}

TEST(CSVReader, HeadingsAreUsedAsWrittenAndKeepTheirOrder) {
  // The heading line is not cleaned as data cells are: the quotes around EN stay part of the name.
  const auto table = CSVReader::ReadTable("Code,\"EN\",ES\nk,a,b\n");
  EXPECT_EQ(table.headings, (Cells{"Code", "\"EN\"", "ES"}));
  ASSERT_EQ(table.rows.size(), 1u);
  std::vector<std::string> order;
  for (const auto& [heading, value] : table.rows[0]) order.push_back(heading);
  EXPECT_EQ(order, table.headings);
}

TEST(CSVReader, RepeatedHeadingKeepsItsPlaceAndTakesTheLaterCell) {
  // Three cells fill two entries, because the second EN replaces the value of the first instead of
  // adding an entry.
  const auto rows = CSVReader::Read("Code,EN,EN\nk,first,second\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(std::get<std::string>(*rows[0].Find("EN")), "second");
}

TEST(CSVReader, NothingOrOnlyAHeadingGivesNoRows) {
  EXPECT_TRUE(CSVReader::Read("").empty());
  EXPECT_TRUE(CSVReader::Read("Code,EN,ES").empty());
  EXPECT_TRUE(CSVReader::Read("Code,EN,ES\n").empty());
  EXPECT_TRUE(CSVReader::Read("Code,EN,ES\r\n\r\n").empty());
}

TEST(CSVReader, ByteOrderMarkDoesNotBecomePartOfTheFirstHeading) {
  // The literal is split after the mark because C is a hexadecimal digit: written together, \xBFC
  // would be read as one escape too large for a char.
  const auto table = CSVReader::ReadTable(
      "\xEF\xBB\xBF"
      "Code,EN\nk,v\n");
  EXPECT_EQ(table.headings.front(), "Code");
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_TRUE(table.rows[0].Contains("Code"));
}

namespace {

// The reader as regular expressions alone: lines and cells split by the two expressions,
// quotes trimmed and backslashes removed by substitution, a row filled heading by heading.
std::vector<CSVRow> RegexRead(const std::string& text) {
  // The reference does not strip a byte order mark, so the tables given to it must not start with
  // one.
  const std::vector<std::string> lines = RegexSplit(text, CSVReader::LINE_SPLIT_RE);
  const std::vector<std::string> headings = RegexSplit(lines.front(), CSVReader::SPLIT_RE);
  // regex_replace replaces each match, so both alternatives apply to one cell: the run at the
  // start and the run at the end.
  const std::regex end_quotes{R"(^"+|"+$)"};
  const std::regex backslash{R"(\\)"};
  std::vector<CSVRow> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = RegexSplit(lines[i], CSVReader::SPLIT_RE);
    // The raw cell is tested, before trimming. A blank line and ",orphan" are skipped here, while
    // a key typed as "" still holds two quotes and gets its row.
    if (cells.front().empty()) continue;
    CSVRow row(i + 1, cells.size());
    for (std::size_t j = 0; j < std::min(headings.size(), cells.size()); ++j) {
      // Quotes go before backslashes, and the order shows: \"x\" loses only its last quote here
      // and ends as "x with the opening quote kept. The other way round it would end as x.
      const std::string trimmed = std::regex_replace(cells[j], end_quotes, "");
      // Set is called again for a repeated heading, so the later cell wins.
      row.Set(headings[j], ParseCSVValue(std::regex_replace(trimmed, backslash, "")));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void ExpectSameRows(const std::vector<CSVRow>& rows, const std::vector<CSVRow>& expected,
                    const std::string& text) {
  // A fatal check leaves this function only, which keeps the loop below from indexing past the
  // shorter list and lets the caller go on with its next table.
  ASSERT_EQ(rows.size(), expected.size()) << ::testing::PrintToString(text);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].entries(), expected[i].entries()) << ::testing::PrintToString(text);
    EXPECT_EQ(rows[i].line_number(), expected[i].line_number());
    EXPECT_EQ(rows[i].cell_count(), expected[i].cell_count());
  }
}

}  // namespace

TEST(CSVReader, ReadsEveryTableAsTheRegularExpressionsRead) {
  const std::vector<std::string> tables = {
      // Quoted cells with commas, doubled quotes inside and around a cell.
      "Code,EN,ES\ngreeting,\"Hello, friend\",\"Hola, amigo\"\n",
      "Code,EN,ES\nsay,\"She said \"\"hi\"\", then left\",\"\"\"Hola\"\"\"\n",
      "Code,EN\nq,\"\"\"\"\nr,\"\",\n",
      // Unbalanced quotes: the commas before the unpaired quote do not split.
      "Code,EN,ES\nk,\"open, never closed,x\nl,a\"b,c\n",
      // Windows, old Mac and mixed line ends; blank lines; no final line break.
      "Code,EN,ES\r\nhola,Hello,Hola\r\n\r\nadios,Bye,Adiós",
      "Code,EN\rone,1\r\rtwo,2.5\n\rthree,-3e2\r\n",
      // Empty cells anywhere, an empty key, short and long lines.
      "Code,EN,ES,FR\nk,,,\n,orphan,x,y\nshort,a\nlong,a,b,c,d,e\nk2,,b,\n",
      // UTF-8 texts, a backslash, spaces kept, numbers and texts that look like them.
      "Code,EN,ES,FR,IT,PT\n"
      "clé,¡Hola!,Ça va ?,«Ciao»,Olá 🦊,ñandú\n"
      "path,a\\b,\\\"x\\\", spaced ,+7, 1e5 \n"
      "nums,0,-0.5,.5,NaN,0x10\n",
      // A heading written twice: its first place, the later cell.
      "Code,EN,EN,ES\nk,first,second,tres\nshort,only\n",
      "Code",
      "",
  };
  for (const auto& text : tables) ExpectSameRows(CSVReader::Read(text), RegexRead(text), text);

  // And the table the game ships.
  std::ifstream in(engine::Resources::Root() / "texts.csv", std::ios::binary);
  // Binary mode keeps \r\n as it is in the file. The extra parentheses stop the line from being
  // parsed as a function declaration.
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing file reads as empty text, on which both readers would agree and the test would pass
  // without checking anything.
  ASSERT_FALSE(shipped.empty()) << "texts.csv not found";
  ExpectSameRows(CSVReader::Read(shipped), RegexRead(shipped), "texts.csv");
}
