// `pasito csv FILE` and `pasito text --lang NAME KEY...`: the text table from the command
// line, for content authors and tests.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/src/commands.h"
#include "app/src/startup.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/core/texts/csv_json.h"
#include "game/core/texts/system_language.h"
#include "game/core/texts/texts.h"

namespace app {
namespace {

int RunCsv(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file << ": cannot be read\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const CSVFileJson table = CSVFileToJson(text.str(), file);
  // A bad heading stays as written; it is reported, and printed with replacement characters.
  std::cout << table.rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << "\n"
            << std::flush;  // the rows before the problems, even on one terminal
  for (const TextTableProblem& problem : table.problems) std::cerr << problem.ToString() << "\n";
  return table.problems.empty() ? 0 : 1;
}

int RunText(const std::string& language, const std::vector<std::string>& keys) {
  engine::log::SetConsoleEnabled(false);  // table warnings would mix with the answers
  const auto csv = engine::Resources::LoadText("texts.csv");
  if (!csv) {
    std::cerr << "texts.csv: not found under " << engine::Resources::Root() << "\n";
    return 2;
  }
  const Texts texts(*csv, "texts.csv");
  const LanguageCode code = LanguageCodeForSystemLanguage(language);
  for (const auto& key : keys) std::cout << texts.GetText(code, key) << "\n";
  return 0;
}

}  // namespace

void RegisterTextCommands(CLI::App& cli, AppOptions& options, std::function<int()>& run) {
  auto* csv = cli.add_subcommand("csv", "Print the rows of a CSV text table as JSON");
  auto csvFile = std::make_shared<std::string>();
  csv->add_option("FILE", *csvFile, "CSV file")->required();
  csv->callback([&run, csvFile] { run = [csvFile] { return RunCsv(*csvFile); }; });

  auto* text = cli.add_subcommand("text", "Print the texts of keys in a language");
  auto keys = std::make_shared<std::vector<std::string>>();
  text->add_option("--lang", options.language, "System language name, e.g. Spanish");
  text->add_option("KEY", *keys, "Text keys")->required();
  text->callback([&run, &options, keys] {
    run = [&options, keys] { return RunText(options.language, *keys); };
  });
}

}  // namespace app
