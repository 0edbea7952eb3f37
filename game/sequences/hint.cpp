#include "game/sequences/hint.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "game/sequences/solver/model_run.h"
#include "game/sequences/solver/solver.h"

namespace Sequences {
namespace {

// One piece of a program in reading order: a loop is its opening (with the count), each
// body piece, and its end (where the next body piece would go).
struct Token {
  enum class Type { action, call, open, close };
  Type type = Type::action;
  ActionType action = ActionType::goRight;
  int loops = 0;
  int index = 0;       // item of the area
  int bodyIndex = -1;  // piece in the loop body; for close, the body's length

  // The same piece, a loop whatever its count: a count is changed with a tap, so a loop with
  // the wrong count still keeps its place and its body.
  bool SamePiece(const Token& other) const {
    if (type != other.type) return false;
    if (type == Type::action) return action == other.action;
    return true;
  }
};

Token StepToken(const LoopStep& step, int index, int bodyIndex) {
  Token t;
  t.index = index;
  t.bodyIndex = bodyIndex;
  if (const auto* action = std::get_if<ActionType>(&step)) {
    t.action = *action;
  } else {
    t.type = Token::Type::call;
  }
  return t;
}

std::vector<Token> Tokens(const std::vector<ProgramItem>& items) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    const ProgramItem& item = items[i];
    if (const auto* action = std::get_if<ActionType>(&item)) {
      out.push_back(StepToken(*action, index, -1));
    } else if (std::holds_alternative<FunctionCall>(item)) {
      out.push_back(StepToken(FunctionCall{}, index, -1));
    } else {
      const Loop& loop = std::get<Loop>(item);
      Token open;
      open.type = Token::Type::open;
      open.loops = loop.loops;
      open.index = index;
      out.push_back(open);
      for (std::size_t j = 0; j < loop.body.size(); ++j)
        out.push_back(StepToken(loop.body[j], index, static_cast<int>(j)));
      Token close;
      close.type = Token::Type::close;
      close.index = index;
      close.bodyIndex = static_cast<int>(loop.body.size());
      out.push_back(close);
    }
  }
  return out;
}

std::size_t CommonPrefix(const std::vector<Token>& a, const std::vector<Token>& b) {
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k].SamePiece(b[k])) ++k;
  return k;
}

ProgramItem PieceOf(const Token& t, const std::vector<ProgramItem>& items) {
  if (t.type == Token::Type::call) return FunctionCall{};
  if (t.type == Token::Type::open) {
    Loop loop = std::get<Loop>(items[static_cast<std::size_t>(t.index)]);
    loop.body.clear();
    return loop;
  }
  return t.action;
}

// The next step inside one area, or nothing when the child's area is already all of the
// solution's.
std::optional<Hint> AreaHint(ProgramArea area, const std::vector<ProgramItem>& childItems,
                             const std::vector<ProgramItem>& solutionItems) {
  const std::vector<Token> child = Tokens(childItems);
  const std::vector<Token> solution = Tokens(solutionItems);
  const std::size_t k = CommonPrefix(child, solution);
  Hint hint;
  hint.area = area;
  // A count is worth changing once the loop's body is right.
  for (std::size_t i = 0; i < k; ++i) {
    if (child[i].type != Token::Type::open || child[i].loops == solution[i].loops) continue;
    std::size_t end = i + 1;
    while (end < child.size() && child[end].type != Token::Type::close) ++end;
    if (end < k) {
      hint.kind = Hint::Kind::count;
      hint.index = child[i].index;
      hint.loops = solution[i].loops;
      return hint;
    }
  }
  if (k == child.size() && k == solution.size()) return std::nullopt;
  if (k == child.size()) {
    // The child's area is a beginning of the solution's: its next piece goes at the end.
    const Token& next = solution[k];
    hint.kind = Hint::Kind::add;
    hint.index = next.index;
    hint.bodyIndex = next.bodyIndex;
    hint.piece = PieceOf(next, solutionItems);
    return hint;
  }
  const Token& mine = child[k];
  if (k < solution.size()) {
    const Token& wanted = solution[k];
    if (mine.type == Token::Type::close && wanted.type != Token::Type::close &&
        wanted.bodyIndex >= 0 && wanted.index == mine.index) {
      // The loop is right so far and its body wants one more piece.
      hint.kind = Hint::Kind::add;
      hint.index = mine.index;
      hint.bodyIndex = mine.bodyIndex;
      hint.piece = PieceOf(wanted, solutionItems);
      return hint;
    }
  }
  // In the way: take it away (a loop's end stands for the loop's last extra piece).
  hint.kind = Hint::Kind::remove;
  hint.index = mine.index;
  hint.bodyIndex = mine.type == Token::Type::open ? -1 : mine.bodyIndex;
  if (mine.type == Token::Type::close) hint.bodyIndex = mine.bodyIndex - 1;
  return hint;
}

// How much of the child's program a solution keeps where it is.
std::size_t Kept(const Program& child, const Program& solution) {
  return CommonPrefix(Tokens(child.function), Tokens(solution.function)) +
         CommonPrefix(Tokens(child.main), Tokens(solution.main));
}

}  // namespace

std::vector<Program> HintSolutions(const LevelData& level, const std::atomic<bool>* cancel) {
  SequencesModel::SolverOptions options;
  options.maxSolutions = 32;
  options.cancel = cancel;
  // Nothing longer than the reference can be the shortest.
  if (level.solution)
    options.maxPieces =
        std::min(options.maxPieces, SequencesModel::PieceCount(level.solution->program));
  std::vector<Program> out = SequencesModel::FindShortest(level, options).programs;
  if (level.solution) out.push_back(level.solution->program);
  return out;
}

Hint NextHint(const Program& child, const std::vector<Program>& solutions) {
  const Program* best = nullptr;
  std::size_t kept = 0;
  for (const Program& solution : solutions) {
    const std::size_t k = Kept(child, solution);
    if (!best || k > kept) {
      best = &solution;
      kept = k;
    }
  }
  if (!best) return {};
  if (auto hint = AreaHint(ProgramArea::Function, child.function, best->function)) return *hint;
  if (auto hint = AreaHint(ProgramArea::Main, child.main, best->main)) return *hint;
  Hint go;
  go.kind = Hint::Kind::go;
  return go;
}

}  // namespace Sequences
