/*
 * Exercises the text table from CSV to the string shown on screen. Building a Texts parses the
 * CSV, fills one dictionary per language, and both stores and logs whatever is wrong with the
 * table. GetText then answers with the text or with a visible placeholder, and FormatText turns
 * break tags into line ends. Most tests therefore check three things together: the text returned,
 * the problems list and the captured log, whose capture must start before the table is built.
 */
#include "game/core/texts/texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

// The greetings are quoted because they contain commas; unquoted, they would split into extra
// cells and shift the languages after them.
constexpr const char* kGoodTable =
    "Code,EN,ES,FR,IT,PT\r\n"
    "nivel,Level,Nivel,Niveau,Livello,Nível\r\n"
    "bucles,Loops,Bucles,Boucles,Cicli,Ciclos\r\n"
    "saludo,\"Hello, friend!\",\"¡Hola, amigo!\",\"Salut, l’ami !\",\"Ciao, amico!\","
    "\"Olá, amigo!\"\r\n";

bool HasProblem(const Texts& texts, std::size_t line, const std::string& fragment) {
  for (const auto& p : texts.problems()) {
    // The line must match exactly but the reason only in part, so a test can name the telling
    // words and a table may have other problems besides.
    if (p.line == line && p.reason.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string ProblemList(const Texts& texts) {
  std::string out;
  for (const auto& p : texts.problems()) out += p.ToString() + "\n";
  return out;
}

}  // namespace

TEST(Texts, LooksTextsUpByLanguageAndKey) {
  // Declared before the table so that it catches what construction logs.
  engine::log::LogCapture log;
  const Texts texts(kGoodTable);
  EXPECT_TRUE(texts.problems().empty()) << ProblemList(texts);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(texts.GetText(LanguageCode::EN, "nivel"), "Level");
  EXPECT_EQ(texts.GetText(LanguageCode::PT, "nivel"), "Nível");
  EXPECT_EQ(texts.GetText(LanguageCode::ES, "saludo"), "¡Hola, amigo!");
  EXPECT_EQ(texts.GetText(LanguageCode::FR, "saludo"), "Salut, l’ami !");
  EXPECT_EQ(texts.languages().size(), 5u);
}

TEST(Texts, MissingKeyShowsTheKeyWithASuffix) {
  const Texts texts(kGoodTable);
  EXPECT_EQ(texts.GetText(LanguageCode::IT, "funciones"), "funciones Key Not Found");
  // Keys are case-sensitive.
  EXPECT_EQ(texts.GetText(LanguageCode::EN, "Bucles"), "Bucles Key Not Found");
}

TEST(Texts, EmptyTextShowsNoTextFoundAndIsReported) {
  // The two commas after Loops leave the ES cell present but empty. That differs from a missing
  // cell, which gives "Key Not Found".
  const Texts texts("Code,EN,ES,FR,IT,PT\nbucles,Loops,,Boucles,Cicli,Ciclos\n", "t.csv");
  EXPECT_EQ(texts.GetText(LanguageCode::EN, "bucles"), "Loops");
  EXPECT_EQ(texts.GetText(LanguageCode::ES, "bucles"), "NoTextFound");
  EXPECT_TRUE(HasProblem(texts, 2, "empty ES text for 'bucles'")) << ProblemList(texts);
}

// Each world asks for the table again: the same text and name get the same table, whose
// problems reach every world's log; another text or name gets a table of its own.
TEST(Texts, SharedTableIsMadeOncePerTextAndReportsItsProblemsEachTime) {
  const std::string withProblem = "Code,EN,ES,FR,IT,PT\nbucles,Loops,,Boucles,Cicli,Ciclos\n";
  std::vector<std::string> logged[2];
  std::shared_ptr<const Texts> tables[2];
  for (int i = 0; i < 2; ++i) {
    // A new capture for each round, so each list holds the lines of one call only.
    engine::log::LogCapture log;
    tables[i] = Texts::Shared(withProblem, "a.csv");
    logged[i] = log.lines();
  }
  // Compares the pointers, not the contents. The first table is still held during the second call,
  // so this does not show what happens once nobody holds it.
  EXPECT_EQ(tables[0], tables[1]);
  ASSERT_EQ(logged[0].size(), 1u);
  EXPECT_NE(logged[0][0].find("a.csv:2: empty ES text"), std::string::npos) << logged[0][0];
  EXPECT_EQ(logged[1], logged[0]);
  // Same text under another name, then another text under that same name: both parts have to match
  // for a table to be shared.
  EXPECT_NE(Texts::Shared(withProblem, "b.csv"), tables[0]);
  const auto good = Texts::Shared(kGoodTable, "b.csv");
  EXPECT_EQ(good->GetText(LanguageCode::EN, "nivel"), "Level");
  EXPECT_TRUE(good->problems().empty());
}

TEST(Texts, KeyComesFromTheCodeColumnAndTheFirstColumnIsNeverALanguage) {
  // EN heads the first column, so "ignored" is not taken as an English text and the lookup in EN
  // finds no key. The key still comes from the Code column, here the second.
  const Texts texts("EN,Code,ES\nignored,hola,Hola\n");
  EXPECT_EQ(texts.GetText(LanguageCode::ES, "hola"), "Hola");
  EXPECT_EQ(texts.GetText(LanguageCode::EN, "hola"), "hola Key Not Found");
  EXPECT_TRUE(HasProblem(texts, 1, "first heading is 'EN'"));
}

TEST(Texts, BackslashesAreDroppedAndBreaksFormatAsCrLf) {
  // In a raw string \r\n is four typed characters, while the real line ends separate the rows.
  // Dropping the two backslashes leaves rn, hence "LinernTwo".
  const Texts texts(R"(Code,EN
two_lines,Line\r\nTwo
broken,One<br>Two<br>
)");
  EXPECT_EQ(texts.GetText(LanguageCode::EN, "two_lines"), "LinernTwo");
  EXPECT_TRUE(HasProblem(texts, 2, "backslash"));
  // GetText leaves the tag in place; only FormatText converts it. An unfinished "<br" is ordinary
  // text.
  EXPECT_EQ(Texts::FormatText(texts.GetText(LanguageCode::EN, "broken")), "One\r\nTwo\r\n");
  EXPECT_EQ(Texts::FormatText("no break"), "no break");
  EXPECT_EQ(Texts::FormatText("<br"), "<br");
}

// Each bad table is reported with its file and line, and the rest of it still loads.
TEST(Texts, ReportsBadTablesAndLoadsWhatItCan) {
  struct Case {
    std::string name, csv;
    // The line where the problem is expected, or 0 when it concerns the whole table and is
    // reported without a line number.
    std::size_t line;
    std::string reason;
    LanguageCode language;
    std::string key, expected;
  };
  const std::string head = "Code,EN,ES,FR,IT,PT\n";
  const std::string ok = "ok,OK,Vale,D’accord,Va bene,Certo\n";
  // The two kinds of repeat are settled in opposite ways: a second column for a language overrides
  // the first, while a second row for a key is ignored. With an unquoted comma the cells move one
  // place right, so ES receives " friend". A number is shown as it was parsed, so 3.50 becomes
  // 3.5.
  const std::vector<Case> cases = {
      {"unknown language heading", "Code,EN,DE\nok,OK,Ja\n", 1,
       "'DE' of column 3 is not a language", LanguageCode::EN, "ok", "OK"},
      {"lower-case heading", "Code,EN,es\nok,OK,vale\n", 1, "'es' of column 3", LanguageCode::ES,
       "ok", "ok Key Not Found"},
      {"missing language column", "Code,EN,ES,FR,IT\n" + ok, 1, "no column for PT",
       LanguageCode::PT, "ok", "ok Key Not Found"},
      {"repeated language column", "Code,EN,ES,EN\nok,first,Vale,second\n", 1,
       "language EN has a second column (column 4)", LanguageCode::EN, "ok", "second"},
      {"no Code heading", "Key,EN\nok,OK\n", 1, "first heading is 'Key'", LanguageCode::EN, "ok",
       "OK"},
      {"no data lines", head, 0, "no data lines", LanguageCode::EN, "ok", "ok Key Not Found"},
      {"empty text", "", 0, "table is empty", LanguageCode::EN, "ok", "ok Key Not Found"},
      {"short line", head + "short,Short,Corto\n" + ok, 2,
       "3 cells but 6 headings; no cell for FR, IT, PT", LanguageCode::ES, "short", "Corto"},
      {"short line leaves its missing languages out", head + "short,Short,Corto\n" + ok, 2,
       "no cell for FR", LanguageCode::FR, "short", "short Key Not Found"},
      {"unquoted comma", head + "hi,Hello, friend,Hola,Salut,Ciao,Olá\n" + ok, 2,
       "7 cells but 6 headings", LanguageCode::ES, "hi", " friend"},
      {"unbalanced quote", head + "q,\"Hello, friend,Hola,Salut,Ciao,Olá\n" + ok, 2,
       "odd number of double quotes", LanguageCode::EN, "ok", "OK"},
      {"duplicate key keeps the first", head + ok + "ok,Again,Otra,Encore,Ancora,De novo\n", 3,
       "'ok' already defined on line 2", LanguageCode::EN, "ok", "OK"},
      {"quoted empty key", head + "\"\",A,B,C,D,E\n" + ok, 2, "empty key", LanguageCode::EN, "ok",
       "OK"},
      {"key reads as a number", head + "2024,Year,Año,Année,Anno,Ano\n", 2,
       "key '2024' reads as a number", LanguageCode::ES, "2024", "Año"},
      {"text reads as a number", head + "half,3.50,3.50,3.50,3.50,3.50\n", 2,
       "EN text of 'half' reads as a number; it is shown as '3.5'", LanguageCode::EN, "half",
       "3.5"},
      {"quote inside a text", head + "say,Say \"hi\" now,Di hola,Dis salut,Di ciao,Diga oi\n", 2,
       "keeps a double quote", LanguageCode::EN, "say", "Say \"hi\" now"},
      // A spreadsheet's Latin-1 export: that line is left out, the others load.
      {"Latin-1 line is left out", head + "ole,Ol\xe9,Ol\xe9,Ol\xe9,Ol\xe9,Ol\xe9\n" + ok, 2,
       "not valid UTF-8 (byte 0xE9 at column 7", LanguageCode::EN, "ole", "ole Key Not Found"},
      {"lines after a Latin-1 line load", head + "ole,Ol\xe9,Ol\xe9,Ol\xe9,Ol\xe9,Ol\xe9\n" + ok, 2,
       "the line is ignored", LanguageCode::FR, "ok", "D’accord"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::log::LogCapture log;
    const Texts texts(c.csv, "content/bad.csv");
    EXPECT_TRUE(HasProblem(texts, c.line, c.reason)) << ProblemList(texts);
    // The log prefix has the form file:line: for a problem on a line and file: for one of the
    // whole table.
    const std::string where =
        c.line == 0 ? "content/bad.csv: " : "content/bad.csv:" + std::to_string(c.line) + ": ";
    EXPECT_TRUE(log.Contains(where)) << ProblemList(texts);
    // Looked up after the problem was found, to show what the damaged table still gives.
    EXPECT_EQ(texts.GetText(c.language, c.key), c.expected);
  }
}

TEST(Texts, ArbitraryBytesNeverThrow) {
  // Deterministic noise over the characters that steer the reader.
  const std::string alphabet = "ab,\"\\\r\n 1.-ENSFRITPCode";
  // Kept outside the loop so each round continues the sequence and gets different bytes, yet each
  // run of the test gets the same ones.
  std::uint32_t state = 12345;
  for (int round = 0; round < 300; ++round) {
    // Odd rounds start with a valid heading, so the noise lands in the data rows. In even rounds
    // the noise has to serve as the heading too.
    std::string csv = round % 2 ? "Code,EN,ES,FR,IT,PT\n" : "";
    const int length = round % 97;
    for (int i = 0; i < length; ++i) {
      // Unsigned arithmetic wraps around at 32 bits, which is well defined and part of how the
      // generator works.
      state = state * 1664525u + 1013904223u;
      // The upper bits are used because the low bits of such a generator repeat after short
      // cycles.
      csv.push_back(alphabet[(state >> 16) % alphabet.size()]);
    }
    engine::log::LogCapture quiet;
    // Covers both building the table and looking a key up in it; whatever text comes back is
    // accepted.
    EXPECT_NO_THROW({
      const Texts texts(csv);
      (void)texts.GetText(LanguageCode::EN, "a");
    });
  }
}
