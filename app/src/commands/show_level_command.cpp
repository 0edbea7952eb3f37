// `pasito show-level FILE...`: each sequences level file's board as rows of letters (the
// letters are the kinds' own, game/sequences/element_kinds.cpp) with its reference solution,
// for content authors.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/src/commands.h"
#include "game/sequences/board_text.h"
#include "game/sequences/level_file.h"

namespace app {
namespace {

// One bad file does not stop the others: it is reported on stderr, left out of the array, and
// remembered in the exit code. With three files of which the second is unreadable, two entries are
// printed and 2 is returned.
int RunShowLevel(const std::vector<std::string>& files) {
  int exitCode = 0;
  // The ordered type prints the keys as inserted: file, board, solution. Starting from an array
  // makes the output [] rather than null when no file can be read.
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << file << ": cannot be read\n";
      exitCode = 2;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto read = Sequences::ParseLevel(text.str(), file);
    if (!read.ok()) {
      std::cerr << *read.error << "\n";
      exitCode = 2;
      continue;
    }
    nlohmann::ordered_json level;
    level["file"] = file;
    level["board"] = Sequences::BoardText(read.level);
    // A level without a solution gets no such key, rather than an empty one.
    if (read.level.solution)
      level["solution"] = {{"main", read.level.solution->main},
                           {"function", read.level.solution->function}};
    out.push_back(level);
  }
  std::cout << out.dump(2) << "\n";
  return exitCode;
}

}  // namespace

void RegisterShowLevelCommand(CLI::App& cli, AppOptions&, std::function<int()>& run) {
  // Shared with the stored action, which runs after registration has ended.
  auto files = std::make_shared<std::vector<std::string>>();
  auto* sc = cli.add_subcommand("show-level", "Print sequences level boards as letters");
  sc->add_option("FILE", *files, "Level files")->required();
  sc->callback([&run, files] { run = [files] { return RunShowLevel(*files); }; });
}

}  // namespace app
