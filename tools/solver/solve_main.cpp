// pasito_solve FILE...: the solver's verdict on level files, one JSON object per line, for
// content authors and the level generators. Exits non-zero when a file does not read or its
// reference solution does not win on the model. "checksMs" is the time of the content
// validator's own checks of the file.
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/sequences/level_file.h"
#include "game/sequences/program_text.h"
#include "game/sequences/solver/level_checks.h"
#include "game/sequences/solver/solver.h"

int main(int argc, char** argv) {
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    std::ifstream file(path);
    if (!file) {
      std::cerr << path << ": cannot open\n";
      ++failures;
      continue;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto read = Sequences::ParseLevel(text.str(), path);
    if (!read.ok()) {
      std::cerr << *read.error << "\n";
      ++failures;
      continue;
    }
    const auto begin = std::chrono::steady_clock::now();
    const auto verdict = SequencesModel::SolveLevel(read.level);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    // What `pasito validate-content` spends on this level: its checks, by the category the
    // palette shows.
    const int category = read.level.palette.function ? 3 : read.level.palette.loop ? 2 : 1;
    const auto checksBegin = std::chrono::steady_clock::now();
    SequencesModel::CheckLevel(read.level, category);
    const double checksMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - checksBegin)
            .count();
    nlohmann::json out;
    out["file"] = path;
    out["checksMs"] = checksMs;
    out["reference"] = {{"result", SequencesModel::RunResultName(verdict.reference.result)},
                        {"pieces", verdict.referencePieces},
                        {"steps", verdict.reference.steps},
                        {"seconds", verdict.reference.seconds},
                        {"ambiguities", verdict.reference.ambiguities}};
    out["shortest"] = verdict.shortest.pieces;
    nlohmann::json programs = nlohmann::json::array();
    for (const auto& program : verdict.shortest.programs) {
      programs.push_back({{"main", Sequences::PrintProgramText(program.main)},
                          {"function", Sequences::PrintProgramText(program.function)}});
    }
    out["programs"] = programs;
    out["withoutLoop"] = verdict.solvableWithoutLoop;
    out["withoutFunction"] = verdict.solvableWithoutFunction;
    out["ms"] = ms;
    std::cout << out.dump() << std::endl;
    if (!verdict.referenceWins()) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
