#pragma once
// The localised text table: one dictionary of key -> text per interface language, built once
// from the CSV text asset and read-only afterwards.
//
// A table that breaks the format's rules never throws: every problem is logged as a warning
// naming the file and line, kept in problems(), and the table loads what it can (see
// docs/texts.md for what each problem does to the loaded texts).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/texts/language_code.h"
#include "game/core/texts/text_table_problem.h"

class Texts {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view KEY_HEADING = "Code";
  static constexpr std::string_view KEY_NOT_FOUND_SUFFIX = " Key Not Found";
  static constexpr std::string_view NO_TEXT_FOUND = "NoTextFound";

  // csvFile is the text of the table; sourceName names it in problem reports.
  explicit Texts(std::string_view csvFile, std::string sourceName = "texts.csv");

  // The table of csvFile, shared: the last one made is handed out again for the same text and
  // name (a process that plays level after level builds a world, and asks for the table, for
  // each), with its problems logged again as when it was made.
  static std::shared_ptr<const Texts> Shared(std::string_view csvFile, std::string sourceName);

  // The text of textCode in language; textCode + " Key Not Found" when the key is absent
  // (also when the table has no column for that language); "NoTextFound" when the text is
  // empty.
  std::string GetText(LanguageCode language, std::string_view textCode) const;

  // text with every "<br>" turned into CR LF.
  static std::string FormatText(std::string_view text);

  const std::map<LanguageCode, Dictionary>& languages() const { return texts_; }
  const std::vector<TextTableProblem>& problems() const { return problems_; }

 private:
  std::map<LanguageCode, Dictionary> texts_;
  std::vector<TextTableProblem> problems_;
};
