/*
 * Builds a program in the live editor by making a piece from its template, dropping it into its
 * area and checking that the area gained a child. PlaceProgramText parses first and then hands the
 * model to PlaceProgram, which fills the function body before the main program. Work stops at the
 * first refusal, and pieces placed until then stay where they are. Nothing here empties the areas
 * beforehand, so a caller wanting exactly this program must start from empty ones.
 */
#include "game/sequences/program_placement.h"

#include "engine/core/game_object.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/loop_area.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/program_text.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

namespace {

// Returns null when the template gives no object or the object has no Slice. The new piece starts
// under the main canvas if there is one, and is flagged before its drop.
Slice* NewPiece(GameManager& manager, const std::string& name) {
  engine::GameObject* canvas = manager.mainCanvas.get();
  engine::GameObject* piece = InstantiatePiece(name, canvas ? &canvas->transform() : nullptr);
  Slice* slice = piece ? piece->GetComponent<Slice>() : nullptr;
  if (slice) slice->inSequenceArea = true;
  return slice;
}

std::string TemplateOf(const LoopStep& step) {
  if (const auto* a = std::get_if<ActionType>(&step)) return PieceTemplateName(*a);
  return PieceTemplateName(PieceKind::function);
}

std::optional<std::string> PlaceItems(GameManager& manager, const std::vector<ProgramItem>& items,
                                      engine::GameObject* areaNode, const char* areaName) {
  SequenceArea* area = areaNode ? areaNode->GetComponent<SequenceArea>() : nullptr;
  if (!area) return std::string(areaName) + ": the scene has no such area";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ProgramItem& item = items[i];
    std::string name;
    if (const auto* a = std::get_if<ActionType>(&item))
      name = PieceTemplateName(*a);
    else if (std::holds_alternative<FunctionCall>(item))
      name = PieceTemplateName(PieceKind::function);
    else
      name = PieceTemplateName(PieceKind::loop);
    // The drop is judged by this count: if it has not changed afterwards, the piece was refused.
    const int before = area->transform().childCount();
    Slice* piece = NewPiece(manager, name);
    if (!piece) return std::string(areaName) + ": no template " + name;
    area->DropPiece(piece);
    const std::string where = std::string(areaName) + ": piece " + std::to_string(i + 1);
    if (area->transform().childCount() == before) return where + " was refused";
    const auto* loop = std::get_if<Loop>(&item);
    if (!loop) continue;
    // The cast is unchecked, so the loop template's Slice has to be a SliceLoop.
    auto* loopPiece = static_cast<SliceLoop*>(piece);
    // Counting starts at 1 because a new loop piece is taken to repeat once already: a count of 3
    // calls AddLoop twice.
    for (int n = 1; n < loop->loops; ++n) loopPiece->AddLoop();
    LoopArea* body = loopPiece->_loopArea.get();
    for (const LoopStep& step : loop->body) {
      const int had = body->transform().childCount();
      // Room is asked for before the piece is created, so a full body leaves no stray piece
      // behind. The loop is already in its area by now and is filled in place.
      if (!body->HasRoom()) return where + ": its loop body has no room";
      body->DropPiece(NewPiece(manager, TemplateOf(step)));
      if (body->transform().childCount() == had) return where + ": its loop body refused a piece";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PlaceProgram(GameManager& manager, const Program& program) {
  // With the function body first, a refusal there leaves the main area untouched.
  if (auto error =
          PlaceItems(manager, program.function, manager._functionArea.get(), "function body"))
    return error;
  return PlaceItems(manager, program.main, manager._sequenceArea.get(), "main program");
}

std::optional<std::string> PlaceProgramText(std::string_view main, std::string_view function) {
  const ParsedProgram parsed = ParseProgram(main, function);
  // Bad text is reported even when no game is running, since the manager is looked up only
  // afterwards.
  if (!parsed.ok()) return *parsed.error;
  GameManager* manager = GameManager::current();
  if (!manager) return std::string("there is no sequences game in this scene");
  return PlaceProgram(*manager, parsed.program);
}

}  // namespace Sequences
