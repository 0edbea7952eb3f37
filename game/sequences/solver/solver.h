#pragma once
// The shortest programs that win a level on the board model: programs the level's editor could
// hold (its palette's pieces only, 8 slots per area, loops of 2 to 5 with a body), searched in
// order of piece count. Within one function body, the main program is searched breadth-first
// over board states, so two beginnings that leave the board alike are followed once; function
// bodies are tried from the smallest. A loop of 1 and an empty loop are never needed: the
// same pieces without them win as soon.
#include <atomic>
#include <optional>
#include <vector>

#include "game/sequences/level_data.h"
#include "game/sequences/program.h"
#include "game/sequences/program_check.h"
#include "game/sequences/solver/model_run.h"

namespace SequencesModel {

struct SolverOptions {
  bool loops = true;     // loop pieces, when the palette has them
  bool function = true;  // the function body, when the palette has it
  int maxPieces = 16;    // nothing longer is searched
  Sequences::AreaSizes sizes;
  int maxSolutions = 3;
  // Set from another thread to give up: the search returns what it has found so far.
  const std::atomic<bool>* cancel = nullptr;
};

struct SearchResult {
  int pieces = -1;  // of the shortest winning programs; -1: none within the options
  std::vector<Sequences::Program> programs;
  bool found() const { return pieces >= 0; }
};

SearchResult FindShortest(const Sequences::LevelData& level, const SolverOptions& options = {});

struct LevelVerdict {
  SearchResult shortest;
  bool solvableWithoutLoop = false;      // a loops level should not be
  bool solvableWithoutFunction = false;  // a functions level should not be
  int referencePieces = -1;              // -1: the level carries no solution
  ModelRun reference;                    // its reference solution played on the model
  bool referenceWins() const { return reference.result == RunResult::victory; }
};

// The searches the content rules need. The full search is bounded by the reference
// solution's length when it wins (nothing longer can be the shortest).
LevelVerdict SolveLevel(const Sequences::LevelData& level, SolverOptions options = {});

}  // namespace SequencesModel
