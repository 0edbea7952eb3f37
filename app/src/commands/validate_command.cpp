// `pasito validate-content`: plays every shipped level the way a child would, headless, and
// prints a table; exits non-zero when any level fails.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/src/commands.h"
#include "app/src/game_host.h"
#include "app/src/run_level.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "game/basic_coding/validation.h"
#include "game/core/level_catalog.h"
#include "game/sequences/level_file.h"
#include "game/sequences/program_text.h"
#include "game/sequences/solver/level_checks.h"
#include "game/sequences/solver/repeated_levels.h"

namespace app {
namespace {

// What the real engine says of one program on one level file.
struct EngineRun {
  std::string result = "FAILED";  // victory, defeat, reset, timeout; FAILED when refused
  int steps = 0;
  double seconds = 0;
  int picked = 0;
  std::string error;
};

// Prints the program back to text and plays it through RunLevel, as the run-level command does.
// The limit is in seconds of game time.
EngineRun PlayOnEngine(const std::string& path, const Sequences::Program& program,
                       double maxSeconds = 300) {
  RunLevelRequest request;
  request.file = path;
  request.program = Sequences::PrintProgramText(program.main);
  request.function = Sequences::PrintProgramText(program.function);
  request.maxSeconds = maxSeconds;
  const RunLevelOutcome outcome = RunLevel(request);
  EngineRun run;
  // Without a report the result keeps its initial FAILED and the counts stay 0; only the error
  // text is passed on.
  if (!outcome.report) {
    run.error = outcome.error;
    return run;
  }
  const auto& report = *outcome.report;
  // A report without a result gives "?", which no caller takes for a victory.
  run.result = report.value("result", "?");
  run.steps = report.value("steps", 0);
  run.seconds = report.value("seconds", 0.0);
  run.picked = report.value("picked", 0);
  return run;
}

// The main text in single quotes, followed by F='...' only when there is a function body.
std::string ProgramText(const Sequences::Program& program) {
  std::string text = "'" + Sequences::PrintProgramText(program.main) + "'";
  if (!program.function.empty())
    text += " F='" + Sequences::PrintProgramText(program.function) + "'";
  return text;
}

// Where the validation's time goes, for the summary line: the engine's runs and the
// solver's searches.
struct Clocks {
  // Running totals in seconds, raised by Timed.
  double engine = 0, solver = 0;
};

// Runs `work`, adds its duration to `total` and hands its result on. The steady clock keeps
// changes of the system time out of the sums. `work` must return a value, since the result is
// stored first.
template <typename Work>
auto Timed(double& total, Work&& work) {
  const auto begin = std::chrono::steady_clock::now();
  auto result = work();
  total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return result;
}

// Failures make a level count as failed and decide the exit code; notices are only shown and
// counted.
struct Findings {
  std::vector<std::string> failures, notices;
  void Fail(std::string text) { failures.push_back(std::move(text)); }
  void Notice(std::string text) { notices.push_back(std::move(text)); }
  // Failures come first, whatever the order of discovery: a failure "a" and a notice "b" give
  // "FAIL a; notice: b".
  std::string Text() const {
    std::string out;
    for (const auto& f : failures) out += (out.empty() ? "" : "; ") + ("FAIL " + f);
    for (const auto& n : notices) out += (out.empty() ? "" : "; ") + ("notice: " + n);
    return out;
  }
};

// A solver finding stands only once the engine confirms it; a finding the engine does not
// confirm is the model's fault.
bool Confirmed(const std::string& path, const Sequences::Program& program, const char* what,
               Findings& findings, Clocks& clocks) {
  // The limit is 120 seconds here against 300 for a reference run; a timeout counts as not
  // confirmed.
  const EngineRun run = Timed(clocks.engine, [&] { return PlayOnEngine(path, program, 120); });
  if (run.result == "victory") return true;
  // The mismatch is recorded here, so callers add their own finding only when the answer is true.
  findings.Fail(fmt::format("model mismatch: {} {} wins on the model, the engine says {}{}", what,
                            ProgramText(program), run.result,
                            run.error.empty() ? "" : " (" + run.error + ")"));
  return false;
}

std::string Joined(const std::string& file, const std::string& findings) {
  return findings.empty() ? file : file + " " + findings;
}

// The initial "-" and -1 remain when a level is given up before the solver runs.
struct SequencesRow {
  EngineRun reference;
  std::string pieces = "-";
  int shortest = -1;
  Findings findings;
};

// A level that repeats an earlier level of its stage fails: a child would play the same
// puzzle twice. `earlier` holds the stage's levels read so far (none where a file is unreadable,
// which its own row reports).
bool CheckRepeats(const std::string& file,
                  std::vector<std::optional<Sequences::LevelData>>& earlier, Findings& findings) {
  const auto read = Sequences::ReadLevelFile(file);
  bool repeats = false;
  if (read.ok()) {
    // The search goes on after a match: a level equal to levels 00 and 02 gets two failures, yet
    // the caller counts it as repeated once.
    for (std::size_t i = 0; i < earlier.size(); ++i) {
      if (!earlier[i]) continue;
      if (auto why = SequencesModel::RepeatOf(read.level, *earlier[i])) {
        findings.Fail(fmt::format("repeats level {:02d}: {}", i, *why));
        repeats = true;
      }
    }
  }
  // An unreadable file still takes a place, because the index serves as the level number in the
  // message. If level 01 cannot be read, level 02 is still found at index 2.
  earlier.push_back(read.ok() ? std::optional(read.level) : std::nullopt);
  return repeats;
}

// Gives up early on an unreadable file, a missing solution or a refused run, as later checks need
// all three. Otherwise it compares engine and model on the reference, then looks for solutions
// that bypass what the level teaches.
SequencesRow CheckSequencesLevel(int category, const std::string& file, int previousShortest,
                                 Clocks& clocks) {
  SequencesRow row;
  const auto read = Sequences::ReadLevelFile(file);
  if (!read.ok()) {
    row.findings.Fail(*read.error);
    return row;
  }
  if (!read.level.solution) {
    row.findings.Fail(file + ": solution: missing");
    return row;
  }
  // RunLevel gets the path below the resource root, while ReadLevelFile takes the catalog's own
  // name.
  const std::string path = (engine::Resources::Root() / file).string();
  row.reference =
      Timed(clocks.engine, [&] { return PlayOnEngine(path, read.level.solution->program); });
  if (!row.reference.error.empty()) {
    row.findings.Fail(file + ": " + row.reference.error);
    return row;
  }
  // A lost reference does not end the checks: the comparison below still tells whether the model
  // agrees with the engine.
  if (row.reference.result != "victory")
    row.findings.Fail("the reference ends in " + row.reference.result);

  const SequencesModel::LevelChecks checks =
      Timed(clocks.solver, [&] { return SequencesModel::CheckLevel(read.level, category); });
  const SequencesModel::ModelRun& model = checks.reference;
  // An open reading is tested first, since the model's outcome is then no basis for a comparison.
  // Otherwise result, steps and picked count must all match; seconds are not compared.
  if (model.ambiguities != SequencesModel::kNoAmbiguity) {
    row.findings.Fail(fmt::format("the reference meets a reading the model leaves open ({:#x})",
                                  model.ambiguities));
  } else if (std::string(SequencesModel::RunResultName(model.result)) != row.reference.result ||
             model.steps != row.reference.steps || model.picked != row.reference.picked) {
    row.findings.Fail(fmt::format(
        "model/engine disagree on the reference: model {} {} steps {} picked, engine {} {} "
        "steps {} picked",
        SequencesModel::RunResultName(model.result), model.steps, model.picked,
        row.reference.result, row.reference.steps, row.reference.picked));
  }
  // A negative value means no shortest program is known. A shortest of 5 against a reference of 7
  // is shown as 5/7, an unknown one as -/7.
  row.shortest = checks.shortest;
  row.pieces =
      fmt::format("{}/{}", checks.shortest < 0 ? std::string("-") : std::to_string(checks.shortest),
                  checks.referencePieces);
  // The engine replays a program only if the solver found one. Either outcome fails the level:
  // confirmed as solvable without the loop, or unconfirmed as a model mismatch.
  if (checks.withoutLoop &&
      Confirmed(path, *checks.withoutLoop, "without a loop", row.findings, clocks))
    row.findings.Fail("solvable without a loop: " + ProgramText(*checks.withoutLoop));
  if (checks.withoutFunction &&
      Confirmed(path, *checks.withoutFunction, "without the function body", row.findings, clocks))
    row.findings.Fail("solvable without the function body: " +
                      ProgramText(*checks.withoutFunction));
  // A program only a piece or two shorter than the reference is no news: it is not replayed.
  if (checks.shorter && checks.muchShorter() &&
      Confirmed(path, *checks.shorter, "shorter", row.findings, clocks)) {
    // A much shorter solution is reported but does not fail the level.
    row.findings.Notice(fmt::format("{} wins with {} pieces, the reference takes {}",
                                    ProgramText(*checks.shorter), checks.shortest,
                                    checks.referencePieces));
  }
  // From 4 to 7 pieces passes, from 4 to 8 gives a notice. An unknown previous value is skipped,
  // and an unknown current one, -1, makes the difference negative.
  if (previousShortest >= 0 && checks.shortest - previousShortest > 3)
    row.findings.Notice(fmt::format("difficulty jumps: shortest {} pieces after {}",
                                    checks.shortest, previousShortest));
  return row;
}

// Shared by the heading and the rows, so every column is a string and numbers must be converted
// before printing.
constexpr const char* kRow = "%-8s %-5s %-5s %-8s %5s %7s %-7s %s\n";

// Plays category 0 inside one game host, then the other categories level by level, printing each
// row as it is ready. Returns 0 only when no level failed; notices do not change the code.
int RunValidateContent(const AppOptions& options) {
  Clocks clocks;  // where this validation's time goes
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  AppOptions own = options;
  // The validation stores progress: it works on a store of its own, never the player's.
  const auto data =
      std::filesystem::temp_directory_path() / ("pasito-validate-" + std::to_string(::getpid()));
  // The process id in the folder name keeps two validations running at once apart.
  own.dataDir = data.string();
  HostOptions host;
  host.headless = true;
  host.display = false;
  int failures = 0, notices = 0, levels = 0, repeated = 0;
  const auto start = std::chrono::steady_clock::now();
  std::printf(kRow, "category", "stage", "level", "result", "steps", "seconds", "pieces",
              "findings");
  {
    // The enclosing block ends the host before its data folder is removed below.
    GameHost game(own, host);
    if (!game.ok()) {
      std::cerr << "validate-content: no headless display: " << game.error() << "\n";
      return 1;
    }
    for (int stage = 0; stage < 8; ++stage) {
      const int count = LevelCatalog::LevelCount(0, stage);
      for (int level = 0; level < count; ++level) {
        const auto result = BasicCoding::ValidateLevel(game.world(), stage, level);
        ++levels;
        if (!result.ok) ++failures;
        // These levels have no step, time or piece figures here, hence the dashes.
        std::printf(kRow, "0", std::to_string(stage).c_str(), std::to_string(level).c_str(),
                    result.ok ? "victory" : "FAILED", "-", "-", "-",
                    (result.ok ? result.message : "FAIL " + result.message).c_str());
      }
    }
  }
  std::filesystem::remove_all(data);
  const double basicSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Categories 1 to 3: each level's reference solution played in the real sequences scene,
  // the model's reading of it, and the solver's findings, each confirmed by the engine.
  for (int category = 1; category <= 3; ++category) {
    for (int stage = 0; stage < 8; ++stage) {
      const auto files = LevelCatalog::LevelFiles(category, stage);
      // Starts afresh for each stage, so the first level of a stage is not measured against the
      // last one of the stage before.
      int previousShortest = -1;
      std::vector<std::optional<Sequences::LevelData>> stageLevels;
      for (std::size_t level = 0; level < files.size(); ++level) {
        ++levels;
        SequencesRow row = CheckSequencesLevel(category, files[level], previousShortest, clocks);
        // Runs before the failures are counted, because it adds to the same row's findings.
        if (CheckRepeats(files[level], stageLevels, row.findings)) ++repeated;
        // After a level given up early this is -1, so the next level gets no jump notice.
        previousShortest = row.shortest;
        // Failed levels are counted, but notices one by one: a level with two failures and three
        // notices adds 1 and 3.
        if (!row.findings.failures.empty()) ++failures;
        notices += static_cast<int>(row.findings.notices.size());
        // A refused run has no figures worth printing, so its steps and seconds become dashes
        // instead of zeros.
        const bool ran = row.reference.error.empty() && row.reference.result != "FAILED";
        std::printf(kRow, std::to_string(category).c_str(), std::to_string(stage).c_str(),
                    std::to_string(level).c_str(), row.reference.result.c_str(),
                    ran ? std::to_string(row.reference.steps).c_str() : "-",
                    ran ? fmt::format("{:.2f}", row.reference.seconds).c_str() : "-",
                    row.pieces.c_str(), Joined(files[level], row.findings.Text()).c_str());
      }
    }
  }
  // Covers the whole run from before the host was opened. The three parts need not add up to it,
  // since reading files and comparing levels are not timed separately.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%d levels, %d failed, %d notices, %d repeated, %.1f s (basic programming %.1f s, "
      "sequences engine runs %.1f s, solver %.1f s)\n",
      levels, failures, notices, repeated, seconds, basicSeconds, clocks.engine, clocks.solver);
  return failures == 0 ? 0 : 1;
}

}  // namespace

void RegisterValidateCommand(CLI::App& cli, AppOptions& options, std::function<int()>& run) {
  auto* sc = cli.add_subcommand("validate-content", "Play every shipped level headless");
  // Captures the options by reference, so they must live until the stored action has run.
  sc->callback([&run, &options] { run = [&options] { return RunValidateContent(options); }; });
}

}  // namespace app
