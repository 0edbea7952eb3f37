/*
 * Turns the CSV text of the table into one dictionary per language and answers lookups from it.
 * Each Texts makes a short-lived TableBuilder, which reads the headings into columns_ and then
 * adds the rows; that order matters, because a row's cells are found through the key heading and
 * the columns. Problems go to the log and to the list owned by the Texts, and loading carries on.
 * Shared keeps the last table made, so asking again with the same text and name skips the parsing.
 */
#include "game/core/texts/texts.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "game/core/texts/csv_reader.h"
#include "game/core/texts/replace_all.h"

namespace {

// The heading is kept as written in the file because rows are asked for their cells by heading,
// not by language code.
struct LanguageColumn {
  LanguageCode code;
  std::string heading;
};

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// Builds the table and says what is wrong with it, in file order.
class TableBuilder {
 public:
  TableBuilder(std::string source, std::vector<TextTableProblem>& problems)
      : source_(std::move(source)), problems_(problems) {}

  std::map<LanguageCode, Texts::Dictionary> Build(std::string_view csv) {
    CSVTable table = CSVReader::ReadTable(csv);
    for (TextTableProblem& problem : DropLinesNotInUtf8(table, source_))
      Report(problem.line, std::move(problem.reason));
    std::map<LanguageCode, Texts::Dictionary> texts;
    // all_of is also true for no lines at all, so an entirely empty table stops here too, before
    // ReadHeadings takes the first heading with front().
    const bool blank = std::all_of(table.lines.begin(), table.lines.end(),
                                   [](const std::string& l) { return l.empty(); });
    if (blank) {
      Report(0, "the table is empty; it needs a heading line such as Code,EN,ES,FR,IT,PT");
      return texts;
    }
    ReadHeadings(table.headings);
    CheckLines(table.lines);
    // Indexing creates an empty dictionary for each column found, so a language with a heading is
    // listed by languages() even if no row gives it a text.
    for (const auto& column : columns_) texts[column.code];
    if (table.rows.empty()) Report(0, "the table has no data lines");
    for (const CSVRow& row : table.rows) AddRow(row, table.headings, texts);
    return texts;
  }

 private:
  void Report(std::size_t line, std::string reason) {
    TextTableProblem problem{source_, line, std::move(reason)};
    // Logged before the move below, which takes the strings out of problem.
    engine::log::Warning(problem.ToString());
    problems_.push_back(std::move(problem));
  }

  void ReadHeadings(const std::vector<std::string>& headings) {
    const bool has_code =
        std::find(headings.begin(), headings.end(), Texts::KEY_HEADING) != headings.end();
    // With headings Key,EN,ES there is no 'Code', so Key becomes the key heading. With EN,Code,ES
    // the keys come from the second column, and the first is reported and not read as a language.
    key_heading_ = has_code ? std::string(Texts::KEY_HEADING) : headings.front();
    if (headings.front() != Texts::KEY_HEADING) {
      Report(1, "the first heading is " + Quoted(headings.front()) + ", expected 'Code'" +
                    (has_code ? "" : "; the first column is read as the keys"));
    }
    // The first column is never a language, whatever its heading says.
    for (std::size_t j = 1; j < headings.size(); ++j) {
      const std::string& heading = headings[j];
      const auto code = LanguageCodeFromName(heading);
      if (!code) {
        if (heading != key_heading_) {
          Report(1, "heading " + Quoted(heading) + " of column " + std::to_string(j + 1) +
                        " is not a language (EN, ES, FR, IT, PT); the column is ignored");
        }
        continue;
      }
      auto same = std::find_if(columns_.begin(), columns_.end(),
                               [&](const LanguageColumn& c) { return c.code == *code; });
      if (same != columns_.end()) {
        Report(1, "language " + heading + " has a second column (column " + std::to_string(j + 1) +
                      "); the later column's texts are used");
        continue;
      }
      columns_.push_back({*code, heading});
    }
    std::vector<std::string> missing;
    for (LanguageCode code : kAllLanguageCodes) {
      if (std::none_of(columns_.begin(), columns_.end(),
                       [&](const LanguageColumn& c) { return c.code == code; })) {
        missing.emplace_back(LanguageCodeName(code));
      }
    }
    if (!missing.empty()) {
      Report(1, "no column for " + Join(missing) +
                    "; a device in that language sees every key followed by 'Key Not Found'");
    }
  }

  // What only the raw lines show: quotes that change where cells split, backslashes the
  // reader drops.
  void CheckLines(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (std::count(line.begin(), line.end(), '"') % 2 != 0) {
        Report(i + 1,
               "odd number of double quotes: the commas before the unpaired quote do not split "
               "cells");
      }
      if (line.find('\\') != std::string::npos) {
        Report(i + 1, "a backslash is removed when the table is read; write a line break as <br>");
      }
    }
  }

  void AddRow(const CSVRow& row, const std::vector<std::string>& headings,
              std::map<LanguageCode, Texts::Dictionary>& texts) {
    const std::size_t line = row.line_number();
    const CSVValue* key_value = row.Find(key_heading_);
    if (key_value == nullptr) {
      Report(line, "no key cell; the line is ignored");
      return;
    }
    const std::string key = CSVValueToString(*key_value);
    if (key.empty()) {
      Report(line, "empty key; the line is ignored");
      return;
    }
    if (IsCSVNumber(*key_value)) {
      Report(line, "key " + Quoted(key) + " reads as a number; it is kept as " + Quoted(key));
    }
    if (row.cell_count() > headings.size()) {
      Report(line, std::to_string(row.cell_count()) + " cells but " +
                       std::to_string(headings.size()) +
                       " headings; the extra cells are ignored (a text with a comma must be in "
                       "double quotes)");
    } else if (row.cell_count() < headings.size()) {
      // Cells fill the headings from the left, so the absent ones are those past the cell count:
      // with Code,EN,ES,FR,IT,PT and a row of 4 cells, the report names IT and PT.
      std::vector<std::string> absent(headings.begin() + static_cast<long>(row.cell_count()),
                                      headings.end());
      Report(line, std::to_string(row.cell_count()) + " cells but " +
                       std::to_string(headings.size()) + " headings; no cell for " + Join(absent));
    }
    // The first line with a key wins. The test comes after the cell count checks, so a repeated
    // line can still be reported for its cells.
    if (auto first = first_line_.find(key); first != first_line_.end()) {
      Report(line, "key " + Quoted(key) + " already defined on line " +
                       std::to_string(first->second) + "; this line is ignored");
      return;
    }
    first_line_.emplace(key, line);

    for (const auto& column : columns_) {
      const CSVValue* value = row.Find(column.heading);
      if (value == nullptr) continue;  // reported with the cell count
      std::string text = CSVValueToString(*value);
      if (IsCSVNumber(*value)) {
        Report(line, column.heading + " text of " + Quoted(key) +
                         " reads as a number; it is shown as " + Quoted(text));
      } else if (text.empty()) {
        Report(line, "empty " + column.heading + " text for " + Quoted(key) +
                         "; it shows as NoTextFound");
      } else if (text.find('"') != std::string::npos) {
        Report(line, column.heading + " text of " + Quoted(key) +
                         " keeps a double quote; use typographic quotes (“ ” « ») inside texts");
      }
      // Empty and number-like texts are stored as well, after their report. The empty entry is
      // what lets GetText answer NoTextFound instead of treating the key as missing.
      texts[column.code].emplace(key, std::move(text));
    }
  }

  std::string source_;
  std::vector<TextTableProblem>& problems_;
  std::string key_heading_;
  std::vector<LanguageColumn> columns_;
  std::map<std::string, std::size_t, std::less<>> first_line_;
};

}  // namespace

Texts::Texts(std::string_view csvFile, std::string sourceName) {
  // Done in the body, not in the initialiser list: problems_ is declared after texts_, so while
  // texts_ was being initialised the builder would be adding to a vector not yet constructed.
  texts_ = TableBuilder(std::move(sourceName), problems_).Build(csvFile);
}

std::shared_ptr<const Texts> Texts::Shared(std::string_view csvFile, std::string sourceName) {
  static std::mutex mutex;
  static std::string lastCsv, lastName;
  static std::shared_ptr<const Texts> last;
  // The lock covers the build as well, so a second thread asking for the same table waits and then
  // gets the finished one.
  const std::lock_guard lock(mutex);
  if (last && csvFile == lastCsv && sourceName == lastName) {
    for (const TextTableProblem& problem : last->problems())
      engine::log::Warning(problem.ToString());
    return last;
  }
  // The text is copied because csvFile is only a view that may not outlive the call, and the name
  // is copied before it is moved into the new table. Holders of the previous table keep it alive
  // through their own pointers.
  lastCsv = csvFile;
  lastName = sourceName;
  last = std::make_shared<const Texts>(csvFile, std::move(sourceName));
  return last;
}

std::string Texts::GetText(LanguageCode language, std::string_view textCode) const {
  const auto dictionary = texts_.find(language);
  if (dictionary != texts_.end()) {
    const auto entry = dictionary->second.find(textCode);
    if (entry != dictionary->second.end()) {
      return entry->second.empty() ? std::string(NO_TEXT_FOUND) : entry->second;
    }
  }
  // A missing language and a missing key both end here: 'foo' comes back as 'foo Key Not Found'.
  return std::string(textCode) + std::string(KEY_NOT_FOUND_SUFFIX);
}

std::string Texts::FormatText(std::string_view text) {
  return ReplaceAll(text, "<br>", "\r\n");
}
