/*
 * Makes neighbours of a reference program by cutting its main area short and by altering single
 * pieces. The prefixes come first and need no palette; the changes need at least one palette
 * action, so an empty palette ends the work after the prefixes. Each change starts from a fresh
 * copy of the reference, so changes never add up.
 */
#include "game/sequences/solver/program_variants.h"

#include <algorithm>

#include "game/sequences/solver/palette_actions.h"

namespace SequencesModel {

using Sequences::ActionType;
using Sequences::Loop;
using Sequences::Program;
using Sequences::ProgramItem;

namespace {

// Every piece a change can touch: an action (top level or in a loop body) or a loop's count.
struct PieceRef {
  bool inFunction;
  std::size_t item;
  int bodyIndex;  // -1: the item itself (an action, or a loop's count)
};

void CollectPieces(const std::vector<ProgramItem>& items, bool inFunction,
                   std::vector<PieceRef>& out) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (std::holds_alternative<ActionType>(items[i])) out.push_back({inFunction, i, -1});
    if (const auto* loop = std::get_if<Loop>(&items[i])) {
      out.push_back({inFunction, i, -1});
      for (std::size_t b = 0; b < loop->body.size(); ++b)
        if (std::holds_alternative<ActionType>(loop->body[b]))
          out.push_back({inFunction, i, static_cast<int>(b)});
    }
  }
}

// Wraps from the last action to the first, and an action outside the palette also becomes the
// first. The alphabet must not be empty.
ActionType NextOf(const std::vector<ActionType>& alphabet, ActionType action) {
  auto at = std::find(alphabet.begin(), alphabet.end(), action);
  if (at == alphabet.end() || ++at == alphabet.end()) return alphabet.front();
  return *at;
}

}  // namespace

std::vector<Program> ProgramVariants(const Program& reference,
                                     const Sequences::PaletteData& palette, int maxChanged) {
  std::vector<Program> variants;
  for (std::size_t length = 0; length < reference.main.size(); ++length) {
    Program prefix = reference;
    prefix.main.resize(length);
    variants.push_back(std::move(prefix));
  }
  const auto alphabet = PaletteActions(palette);
  if (alphabet.empty()) return variants;
  std::vector<PieceRef> pieces;
  CollectPieces(reference.main, false, pieces);
  CollectPieces(reference.function, true, pieces);
  const std::size_t count = std::min<std::size_t>(pieces.size(), maxChanged);
  for (std::size_t k = 0; k < count; ++k) {
    // Spread over the program: the first piece, the last, and evenly between.
    const std::size_t at = count == 1 ? 0 : k * (pieces.size() - 1) / (count - 1);
    // With ten pieces and four changes this picks pieces 0, 3, 6 and 9.
    const PieceRef& ref = pieces[at];
    Program changed = reference;
    ProgramItem& item = (ref.inFunction ? changed.function : changed.main)[ref.item];
    if (auto* loop = std::get_if<Loop>(&item)) {
      if (ref.bodyIndex < 0) {
        // At the maximum the count steps down instead, so it stays within range.
        loop->loops = loop->loops < Loop::kMaxLoops ? loop->loops + 1 : loop->loops - 1;
      } else {
        auto& step = loop->body[ref.bodyIndex];
        step = NextOf(alphabet, std::get<ActionType>(step));
      }
    } else {
      item = NextOf(alphabet, std::get<ActionType>(item));
    }
    // With a single palette action the swap can give back the same action, and such a copy is
    // dropped.
    if (!(changed == reference)) variants.push_back(std::move(changed));
  }
  return variants;
}

}  // namespace SequencesModel
