/*
 * Finds winning programs of the fewest pieces by playing candidates on the board model.
 * FindShortest first searches main programs without a function, then tries function bodies from
 * small to large, giving each a new MainSearch whose slot limit shrinks as the best total falls.
 * MainSearch grows programs item by item in layers of slots used, and a set of fingerprints drops
 * board states it has met before. SolveLevel caps this search at the length of a winning
 * reference, then searches again without loops or functions when the shortest programs leave open
 * whether those are needed.
 */
#include "game/sequences/solver/solver.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_set>

#include "game/sequences/program_expansion.h"
#include "game/sequences/solver/palette_actions.h"

namespace SequencesModel {

using Sequences::ActionType;
using Sequences::FunctionCall;
using Sequences::Loop;
using Sequences::LoopStep;
using Sequences::Program;
using Sequences::ProgramItem;

namespace {

// The main program searched breadth-first by slots over board states, for one function body.
class MainSearch {
 public:
  MainSearch(const BoardModel& model, std::vector<ActionType> alphabet, bool loops,
             const std::vector<ProgramItem>& body, int maxSolutions,
             const std::atomic<bool>* cancel)
      : model_(model),
        alphabet_(std::move(alphabet)),
        loops_(loops),
        body_(body),
        bodySteps_(Sequences::ExpandActions(Program{{FunctionCall{}}, body})),
        maxSolutions_(maxSolutions),
        cancel_(cancel) {}

  // The winning main programs of the fewest slots, at most `limit` slots; empty if none.
  std::vector<std::vector<ProgramItem>> Run(int limit) {
    layers_.assign(1, {});
    seen_.clear();
    Node root{model_.Start(), {}};
    // What shares the start cell may already decide the run, and then there is nothing to search.
    model_.Settle(root.state);
    if (root.state.status != RunStatus::running) return {};
    seen_.insert(root.state.Fingerprint());
    layers_[0].push_back(std::move(root));
    for (int total = 1; total <= limit; ++total) {
      layers_.emplace_back();
      // A program of this total is a shorter one plus a last item that fills the rest. For a total
      // of 3, the root takes a loop with two body pieces, layer 1 a loop with one, and layer 2 a
      // single action or call.
      for (int cost = 0; cost < total; ++cost) {
        for (std::size_t n = 0; n < layers_[cost].size(); ++n) {
          // A cancelled run returns no programs, even when wins were already recorded.
          if (cancel_ && cancel_->load(std::memory_order_relaxed)) return {};
          Expand(cost, n, total - cost, total);
        }
      }
      // Checked only after the whole total is expanded, so wins of equal length are gathered, up
      // to maxSolutions_, before the search ends.
      if (!wins_.empty()) return wins_;
    }
    return {};
  }

 private:
  struct Node {
    ModelState state;
    std::vector<ProgramItem> items;
  };

  // An empty body keeps the call out of the search, since it would cost a slot and play nothing.
  bool Call() const { return !bodySteps_.empty(); }

  void Apply(ModelState& state, const LoopStep& step) const {
    if (std::holds_alternative<FunctionCall>(step)) {
      for (ActionType action : bodySteps_) model_.Step(state, action);
    } else {
      model_.Step(state, std::get<ActionType>(step));
    }
  }

  // The state comes by value: settling it here leaves the caller's own state with its contact
  // still due, and LoopBodies plays on from that one.
  void Reached(const Node& from, ModelState state, ProgramItem item, int total) {
    // A contact still due decides the same result on the next step or at the end.
    model_.Settle(state);
    if (state.status == RunStatus::victory) {
      if (static_cast<int>(wins_.size()) < maxSolutions_) {
        auto items = from.items;
        items.push_back(std::move(item));
        wins_.push_back(std::move(items));
      }
      return;
    }
    if (state.status != RunStatus::running) return;
    // The first way to a state used no more slots than a later one, so the later one cannot lead
    // to a shorter win. Programs that meet in one state are therefore continued through the first
    // of them only.
    if (!seen_.insert(state.Fingerprint()).second) return;
    auto items = from.items;
    items.push_back(std::move(item));
    // The total is above the cost of the node being expanded, so this push cannot move the layer
    // that from refers to.
    layers_[total].push_back({std::move(state), std::move(items)});
  }

  void Expand(int cost, std::size_t n, int itemCost, int total) {
    if (itemCost == 1) {
      std::vector<LoopStep> steps(alphabet_.begin(), alphabet_.end());
      if (Call()) steps.push_back(FunctionCall{});
      for (const LoopStep& step : steps) {
        ModelState state = layers_[cost][n].state;
        Apply(state, step);
        ProgramItem item = std::holds_alternative<FunctionCall>(step)
                               ? ProgramItem{FunctionCall{}}
                               : ProgramItem{std::get<ActionType>(step)};
        Reached(layers_[cost][n], std::move(state), std::move(item), total);
      }
      return;
    }
    if (!loops_) return;
    std::vector<LoopStep> body;
    ModelState start = layers_[cost][n].state;
    LoopBodies(cost, n, start, body, itemCost - 1, total);
  }

  // Every loop body of `length` pieces, the first pass played as it grows: a beginning that
  // ends the run (a win in the first pass is won sooner without the loop) is not extended.
  void LoopBodies(int cost, std::size_t n, const ModelState& state, std::vector<LoopStep>& body,
                  int length, int total) {
    if (static_cast<int>(body.size()) == length) {
      const ModelState& origin = layers_[cost][n].state;
      if (state.Fingerprint() == origin.Fingerprint()) return;  // a body that changes nothing
      // The first pass is already played in state, so each round adds one pass and tests one
      // count. With a step right as the body, from x = 0 over free cells, state has x = 1, count 2
      // gives x = 2 and count 3 gives x = 3.
      ModelState repeated = state;
      for (int loops = 2; loops <= Loop::kMaxLoops; ++loops) {
        for (const LoopStep& step : body) Apply(repeated, step);
        Reached(layers_[cost][n], repeated, Loop{loops, body}, total);
        // Once the run has a result further passes change nothing, so higher counts would only
        // repeat this outcome.
        if (repeated.status != RunStatus::running) return;
      }
      return;
    }
    std::vector<LoopStep> steps(alphabet_.begin(), alphabet_.end());
    if (Call()) steps.push_back(FunctionCall{});
    for (const LoopStep& step : steps) {
      ModelState next = state;
      Apply(next, step);
      if (next.status != RunStatus::running) continue;
      body.push_back(step);
      LoopBodies(cost, n, next, body, length, total);
      body.pop_back();
    }
  }

  const BoardModel& model_;
  std::vector<ActionType> alphabet_;
  bool loops_;
  std::vector<ProgramItem> body_;
  std::vector<ActionType> bodySteps_;
  int maxSolutions_;
  const std::atomic<bool>* cancel_;
  // Indexed by slots used: each layer holds the states first reached at that cost.
  std::vector<std::vector<Node>> layers_;
  std::unordered_set<StateFingerprint, StateFingerprintHash> seen_;
  std::vector<std::vector<ProgramItem>> wins_;
};

// Every function body of exactly `pieces` pieces (actions and loops of 2..5 over actions).
void FunctionBodies(const std::vector<ActionType>& alphabet, bool loops, int pieces,
                    std::vector<ProgramItem>& body,
                    const std::function<bool(const std::vector<ProgramItem>&)>& visit, bool& stop) {
  if (stop) return;
  if (pieces == 0) {
    // A visitor that returns false ends the whole enumeration, as every level of the recursion
    // shares the flag.
    if (!visit(body)) stop = true;
    return;
  }
  for (ActionType action : alphabet) {
    body.emplace_back(std::in_place_type<ActionType>, action);
    FunctionBodies(alphabet, loops, pieces - 1, body, visit, stop);
    body.pop_back();
    if (stop) return;
  }
  if (!loops) return;
  // The loop itself takes one piece, so its body has at most pieces - 1.
  for (int length = 1; length + 1 <= pieces; ++length) {
    std::vector<std::size_t> digits(length, 0);
    while (true) {
      std::vector<LoopStep> loopBody;
      for (std::size_t d : digits) loopBody.push_back(alphabet[d]);
      // A count of one would play the same as the body without its loop, at one piece more.
      for (int count = 2; count <= Loop::kMaxLoops; ++count) {
        body.push_back(Loop{count, loopBody});
        FunctionBodies(alphabet, loops, pieces - 1 - length, body, visit, stop);
        body.pop_back();
        if (stop) return;
      }
      // Counts up like an odometer from the right: with three actions and length 2 the digits run
      // 00, 01, 02, 10 and so on to 22, after which the carry leaves i at -1.
      int i = length - 1;
      while (i >= 0 && ++digits[i] == alphabet.size()) digits[i--] = 0;
      if (i < 0) break;
    }
  }
}

}  // namespace

SearchResult FindShortest(const Sequences::LevelData& level, const SolverOptions& options) {
  const BoardModel model(level);
  const auto alphabet = PaletteActions(level.palette);
  const bool loops = options.loops && level.palette.loop;
  const bool function = options.function && level.palette.function;
  SearchResult result;

  const int mainLimit = std::min(options.sizes.main, options.maxPieces);
  // The empty body rules out calls. Searched first, it sets the length that a program with a
  // function has to beat.
  MainSearch plain(model, alphabet, loops, {}, options.maxSolutions, options.cancel);
  for (auto& items : plain.Run(mainLimit)) {
    result.programs.push_back(Program{std::move(items), {}});
  }
  if (!result.programs.empty()) result.pieces = PieceCount(result.programs.front());
  if (!function) return result;

  // Bodies that play the same actions search the same mains: only the first (the one of
  // fewest pieces, bodies being tried smallest first) is searched. A body that makes no
  // step at all, or only one, never beats its call's place taken by that step.
  std::set<std::vector<ActionType>> tried;
  // A body of one piece never beats that piece in place of its call.
  const int bodyLimit = std::min(options.sizes.function, options.maxPieces - 1);
  for (int bodyPieces = 2; bodyPieces <= bodyLimit; ++bodyPieces) {
    // With nothing found yet the bound is one above maxPieces, so a program of exactly maxPieces
    // still counts.
    const int best = result.found() ? result.pieces : options.maxPieces + 1;
    // Even a main of a single call would not be shorter, and larger bodies only add pieces.
    if (bodyPieces + 1 >= best) break;
    std::vector<ProgramItem> body;
    bool stop = false;
    FunctionBodies(
        alphabet, loops, bodyPieces, body,
        [&](const std::vector<ProgramItem>& candidate) {
          if (options.cancel && options.cancel->load(std::memory_order_relaxed)) return false;
          // Read again for each body, because an earlier one of the same size may have lowered it.
          // With a best of 9 and a body of 3 the main gets at most 5 slots, 8 pieces in all, so a
          // win here is strictly shorter and replaces the list.
          const int bound = result.found() ? result.pieces : options.maxPieces + 1;
          const int limit = std::min(options.sizes.main, bound - 1 - bodyPieces);
          if (limit < 1) return false;
          auto steps = Sequences::ExpandActions(Program{{FunctionCall{}}, candidate});
          // An action list already tried was searched under an equal or higher limit, so skipping
          // it loses no shorter program.
          if (steps.size() < 2 || !tried.insert(std::move(steps)).second) return true;
          MainSearch search(model, alphabet, loops, candidate, options.maxSolutions,
                            options.cancel);
          auto wins = search.Run(limit);
          if (wins.empty()) return true;
          result.programs.clear();
          for (auto& items : wins) result.programs.push_back(Program{std::move(items), candidate});
          result.pieces = PieceCount(result.programs.front());
          return true;
        },
        stop);
  }
  return result;
}

namespace {
bool UsesLoop(const Program& program) {
  auto has = [](const std::vector<ProgramItem>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const ProgramItem& item) { return std::holds_alternative<Loop>(item); });
  };
  return has(program.main) || has(program.function);
}
}  // namespace

LevelVerdict SolveLevel(const Sequences::LevelData& level, SolverOptions options) {
  LevelVerdict verdict;
  if (level.solution) {
    verdict.referencePieces = PieceCount(level.solution->program);
    verdict.reference = RunProgram(level, level.solution->program);
    // The cap is the reference's own length, not one less, so programs that tie with it can be
    // found too.
    if (verdict.referenceWins())
      options.maxPieces = std::min(options.maxPieces, verdict.referencePieces);
  }
  verdict.shortest = FindShortest(level, options);
  // The shortest programs may already answer both questions; the extra searches below run only for
  // what they leave open.
  for (const Program& program : verdict.shortest.programs) {
    if (!UsesLoop(program)) verdict.solvableWithoutLoop = true;
    if (program.function.empty()) verdict.solvableWithoutFunction = true;
  }
  if (!verdict.solvableWithoutLoop && level.palette.loop) {
    SolverOptions noLoop = options;
    noLoop.loops = false;
    // Replaces the reference's cap, since doing without loops can take more pieces: a loop of 4
    // over two actions is 3 pieces, but 8 when written out.
    noLoop.maxPieces = 16;
    noLoop.maxSolutions = 1;
    verdict.solvableWithoutLoop = FindShortest(level, noLoop).found();
  }
  if (!verdict.solvableWithoutFunction && level.palette.function) {
    SolverOptions noFunction = options;
    noFunction.function = false;
    noFunction.maxPieces = 16;
    noFunction.maxSolutions = 1;
    verdict.solvableWithoutFunction = FindShortest(level, noFunction).found();
  }
  // When the palette lacks the piece, the first search already did without it, so its outcome is
  // the answer.
  if (!level.palette.loop) verdict.solvableWithoutLoop = verdict.shortest.found();
  if (!level.palette.function) verdict.solvableWithoutFunction = verdict.shortest.found();
  return verdict;
}

}  // namespace SequencesModel
