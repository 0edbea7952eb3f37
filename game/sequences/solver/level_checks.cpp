#include "game/sequences/solver/level_checks.h"

#include "game/sequences/solver/solver.h"

namespace SequencesModel {

namespace {

std::optional<Sequences::Program> AnyWin(const Sequences::LevelData& level, SolverOptions options) {
  options.maxSolutions = 1;
  auto found = FindShortest(level, options);
  if (!found.found()) return std::nullopt;
  return std::move(found.programs.front());
}

}  // namespace

LevelChecks CheckLevel(const Sequences::LevelData& level, int category) {
  LevelChecks checks;
  SolverOptions shortest;
  if (level.solution) {
    checks.referencePieces = PieceCount(level.solution->program);
    checks.reference = RunProgram(level, level.solution->program);
    // Only a program shorter than a winning reference is news. On a functions level every
    // function body multiplies the search, so there the question is only whether a much
    // shorter program exists (the exact shortest is `pasito_solve`'s, seconds a level).
    if (checks.reference.result == RunResult::victory) {
      const int news = category == 3 ? LevelChecks::kMuchShorter : 1;
      shortest.maxPieces = checks.referencePieces - news;
      checks.shortest = checks.referencePieces;
    }
  }
  if (shortest.maxPieces >= 1) {
    if (auto program = AnyWin(level, shortest)) {
      checks.shortest = PieceCount(*program);
      checks.shorter = std::move(program);
    }
  }
  if (category == 2 && level.palette.loop) {
    SolverOptions noLoop;
    noLoop.loops = false;
    noLoop.maxPieces = noLoop.sizes.main + noLoop.sizes.function;
    checks.withoutLoop = AnyWin(level, noLoop);
  }
  if (category == 3 && level.palette.function) {
    SolverOptions noFunction;
    noFunction.function = false;
    checks.withoutFunction = AnyWin(level, noFunction);
  }
  return checks;
}

}  // namespace SequencesModel
