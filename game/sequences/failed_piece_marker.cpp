/*
 * Turns the end of a failed run into a mark on one piece, in two stages driven by events.
 * RememberStep finds the piece behind a step number and keeps it in the failed_ fields; the next
 * LoadLevel event makes ShowMark move it to the marked_ fields and build the decorations. From
 * then on Update compares the program with the text stored at that moment and clears the mark once
 * they differ.
 */
#include "game/sequences/failed_piece_marker.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/render/ui/image.h"
#include "engine/render/ui/layout_element.h"
#include "engine/render/ui/text.h"
#include "engine/render/ui/text_anchor.h"
#include "engine/tween/shortcuts.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/program_expansion.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/program_text.h"
#include "game/sequences/slice.h"

namespace Sequences {
namespace {

// A decoration over a piece that takes no part in its layout and no pointer hits.
engine::GameObject* Decoration(engine::GameObject& piece, const char* name,
                               const std::string& sprite) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, &piece.transform());
  object->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->raycastTarget = false;
  return object;
}

// Finds decorations by name among the direct children, so no handles to them are kept. Every child
// with the name goes, and a piece that no longer exists is passed over.
void Remove(engine::Handle<engine::GameObject>& piece, const char* name) {
  engine::GameObject* p = piece.get();
  if (!p) return;
  for (int i = 0; i < p->transform().childCount(); ++i) {
    engine::GameObject& child = p->transform().GetChild(i)->gameObject();
    if (child.name() == name) {
      child.SetActive(false);
      engine::GameObject::Destroy(&child);
    }
  }
}

}  // namespace

void FailedPieceMarker::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::GO), [this] {
    ClearMark();
    Forget();
  });
  hub_.Add(EventManager::Listen(&EventManager::PlayerDeath), [this] {
    if (auto* manager = GameManager::current()) RememberStep(manager->_currentAction);
  });
  // The run is over here, so the step comes from the list's length: five actions give step 4. An
  // empty list gives -1, which RememberStep rejects after forgetting the older failure.
  hub_.Add(EventManager::Listen(&EventManager::LastAction), [this] {
    if (auto* manager = GameManager::current())
      RememberStep(static_cast<int>(manager->sliceActions.size()) - 1);
  });
  // Reaching the goal drops whatever was remembered, so the next load shows no mark.
  hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { Forget(); });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { ShowMark(); });
}

void FailedPieceMarker::OnDisable() {
  hub_.Clear();
}

void FailedPieceMarker::Update() {
  if (!marked_) return;
  if (ProgramNow() != markedProgram_) ClearMark();
}

// Joins both areas with a separator, so moving a piece from the main program to the function
// changes the text even if the pieces stay the same.
std::string FailedPieceMarker::ProgramNow() const {
  GameManager* manager = GameManager::current();
  if (!manager) return {};
  const PiecesProgram read =
      ReadProgram(manager->_sequenceArea.get(), manager->_functionArea.get());
  return PrintProgramText(read.program.main) + " | " + PrintProgramText(read.program.function);
}

// The index counts steps of the expanded program, the same expansion
// GameManager::ActionsInChildren makes at GO. The program is read again here, so the pieces must
// still stand as they did at GO for the index to lead to the right one. Forgetting first means an
// early return leaves nothing to show.
void FailedPieceMarker::RememberStep(int stepIndex) {
  Forget();
  GameManager* manager = GameManager::current();
  if (!manager || stepIndex < 0) return;
  const PiecesProgram read =
      ReadProgram(manager->_sequenceArea.get(), manager->_functionArea.get());
  const std::vector<ProgramStep> steps = ExpandProgram(read.program);
  if (stepIndex >= static_cast<int>(steps.size())) return;
  const StepOrigin origin = steps[static_cast<std::size_t>(stepIndex)].origin;
  const std::vector<PlacedPiece>& area =
      origin.area == ProgramArea::Main ? read.main : read.function;
  if (origin.index < 0 || origin.index >= static_cast<int>(area.size())) return;
  const PlacedPiece& placed = area[static_cast<std::size_t>(origin.index)];
  // A negative bodyIndex is a piece standing directly in its area: the loop stays null and the
  // repeat 0, as Forget left them.
  if (origin.bodyIndex < 0) {
    if (placed.piece) failed_ = &placed.piece->gameObject();
    return;
  }
  if (origin.bodyIndex >= static_cast<int>(placed.body.size())) return;
  failed_ = &placed.body[static_cast<std::size_t>(origin.bodyIndex)]->gameObject();
  failedLoop_ = placed.piece ? &placed.piece->gameObject() : nullptr;
  // Each pass of the loop runs each body piece once, so the piece's own count of runs so far
  // tells the repeat, also when the loop sits in a function body called more than once.
  const auto& items = origin.area == ProgramArea::Main ? read.program.main : read.program.function;
  int loops = 1;
  if (const auto* loop = std::get_if<Loop>(&items[static_cast<std::size_t>(origin.index)]))
    loops = loop->loops;
  int runs = 0;
  for (int i = 0; i <= stepIndex; ++i)
    if (steps[static_cast<std::size_t>(i)].origin == origin) ++runs;
  // For a loop of 3 in a function called twice, the fifth run of a body piece gives (5 - 1) % 3 +
  // 1 = 2, the second repeat of the second call. The lower bound of 1 keeps a count of 0 from
  // dividing by zero.
  failedRepeat_ = (runs - 1) % std::max(loops, 1) + 1;
}

void FailedPieceMarker::Forget() {
  failed_ = nullptr;
  failedLoop_ = nullptr;
  failedRepeat_ = 0;
}

// Clearing first keeps two loads in a row from stacking decorations. The remembered failure is
// used up here, so a later load without a new failure only removes the mark.
void FailedPieceMarker::ShowMark() {
  ClearMark();
  engine::GameObject* piece = failed_.get();
  if (!piece) return;
  marked_ = piece;
  markedLoop_ = failedLoop_;
  markedRepeat_ = failedRepeat_;
  Forget();
  markedProgram_ = ProgramNow();

  engine::GameObject* frame = Decoration(*piece, kMarkName, SequencesSprite("fail_outline"));
  engine::RectTransform* rect = frame->rectTransform();
  rect->Stretch();
  rect->sizeDelta = {24, 24};
  engine::tween::DOPunchRotation(piece->transform(), kShakeDegrees, kShakeSeconds, 8);

  // Null for a piece outside a loop, which then gets the frame and the shake but no repeat number.
  if (engine::GameObject* loop = markedLoop_.get()) {
    engine::GameObject* badge = Decoration(*loop, kRepeatName, SequencesSprite("fail_repeat"));
    engine::RectTransform* badgeRect = badge->rectTransform();
    badgeRect->anchorMin = badgeRect->anchorMax = {0.f, 1.f};
    badgeRect->anchoredPosition = {0, 0};
    badgeRect->sizeDelta = {70, 70};
    engine::GameObject* digit = engine::GameObject::CreateUI("Repeat", &badge->transform());
    auto* label = digit->AddComponent<engine::Text>();
    label->SetText(std::to_string(markedRepeat_));
    label->fontSize = 44;
    label->bold = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white();
    label->raycastTarget = false;
    digit->rectTransform()->Stretch();
  }
}

// The decorations must go before the handles are emptied, as Remove reaches them through the
// handles. With no mark showing this changes nothing, so callers need not check.
void FailedPieceMarker::ClearMark() {
  Remove(marked_, kMarkName);
  Remove(markedLoop_, kRepeatName);
  marked_ = nullptr;
  markedLoop_ = nullptr;
  markedRepeat_ = 0;
  markedProgram_.clear();
}

}  // namespace Sequences
