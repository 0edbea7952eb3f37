/*
 * Counts failed runs of one level file, starts a solver thread once the count reaches
 * kRunsBeforeHint, and turns a tap into a hand gesture. Hub events drive the counter and the bulb;
 * ShowHint reads the pieces now placed, asks NextHint for a step, and Play gets its points from
 * GesturePoints. The main thread and the worker share one Search: the worker fills the solutions
 * and then sets `done`, the main thread sets `cancel`. While search_ is set no second search
 * starts, and StopSearch joins the worker before clearing it.
 */
#include "game/sequences/hint_button.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/layout_rebuilder.h"
#include "game/core/audio/audio_manager.h"
#include "game/sequences/action_area.h"
#include "game/sequences/button_action.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/level_file.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/slice.h"
#include "game/sequences/slice_loop.h"
#include "game/sequences/tutorial.h"

namespace Sequences {

using engine::GameObject;

// What the worker hands back. The worker owns a copy of the level and touches nothing else.
struct HintButton::Search {
  // HintSolutions gets this flag by address, so the Search must outlive that call; the worker's
  // own shared_ptr sees to it.
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  std::vector<Program> solutions;  // written by the worker before `done`
};

namespace {

// GesturePoints compares this name with each button's _sliceAction. A piece that is neither an
// action nor a Loop takes the function template.
std::string TemplateOf(const ProgramItem& piece) {
  if (const auto* action = std::get_if<ActionType>(&piece)) return PieceTemplateName(*action);
  if (std::holds_alternative<Loop>(piece)) return PieceTemplateName(PieceKind::loop);
  return PieceTemplateName(PieceKind::function);
}

// The pieces of an area or loop body (its placeholder slot and decorations left out).
std::vector<GameObject*> PiecesIn(GameObject* holder) {
  std::vector<GameObject*> out;
  // A null holder gives an empty list, so ItemPiece(LoopBody(item), i) needs no check in between.
  if (!holder) return out;
  for (int i = 0; i < holder->transform().childCount(); ++i) {
    GameObject& child = holder->transform().GetChild(i)->gameObject();
    if (child.activeSelf() && child.GetComponent<Slice>()) out.push_back(&child);
  }
  return out;
}

// Where a piece dropped lands at the end of `holder`: just right of its last piece, or its
// left end when it is empty.
engine::Vector3 EndOf(GameObject* holder) {
  const engine::RectTransform* rt = holder->rectTransform();
  if (!rt) return holder->transform().position();
  const engine::Rect area = rt->WorldRect();
  const float z = rt->position().z;
  const std::vector<GameObject*> pieces = PiecesIn(holder);
  const engine::RectTransform* last = pieces.empty() ? nullptr : pieces.back()->rectTransform();
  // Half the height stands in for half a piece's width: an area at x 0, y 0 that is 10 wide and 2
  // high gives (1, 1).
  if (!last) return {area.x + area.height / 2, area.y + area.height / 2, z};
  const engine::Rect r = last->WorldRect();
  // The cap keeps the spot inside a full area. With that same area and a last piece 2 by 2 at x 3,
  // x is 3 + 2 + 1 = 6; at x 8 it would be 11 and is capped at 10 - 0.5 = 9.5.
  const float x = std::min(r.x + r.width + r.height / 2, area.x + area.width - r.height / 4);
  return {x, area.y + area.height / 2, z};
}

// The index counts the pieces PiecesIn keeps, not the raw children: for A, an inactive B and C,
// index 1 is C. Out of range gives null.
GameObject* ItemPiece(GameObject* area, int index) {
  const std::vector<GameObject*> pieces = PiecesIn(area);
  return index >= 0 && index < static_cast<int>(pieces.size())
             ? pieces[static_cast<std::size_t>(index)]
             : nullptr;
}

GameObject* LoopBody(GameObject* loopPiece) {
  if (!loopPiece || !loopPiece->GetComponent<SliceLoop>()) return nullptr;
  if (loopPiece->transform().childCount() <= SliceLoop::kLoopBodyIndex) return nullptr;
  return &loopPiece->transform().GetChild(SliceLoop::kLoopBodyIndex)->gameObject();
}

void LayOut(GameObject* element) {
  engine::RectTransform* rt = element ? element->rectTransform() : nullptr;
  if (!rt) return;
  // Starts the rebuild at the topmost RectTransform of the unbroken chain of parents, since an
  // element's place can depend on the layouts above it.
  engine::RectTransform* root = rt;
  while (auto* up = dynamic_cast<engine::RectTransform*>(root->parent())) root = up;
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

}  // namespace

void HintButton::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { LevelLoaded(); });
  hub_.Add(EventManager::Listen(&EventManager::PlayerDeath), [this] { RunFailed(); });
  hub_.Add(EventManager::Listen(&EventManager::LastAction), [this] { RunFailed(); });
  hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] {
    failedRuns_ = 0;
    ShowBulb(false);
  });
  // Starting a run withdraws a tap that still waits for the search; the search itself goes on.
  hub_.Add(EventManager::Listen(&EventManager::GO), [this] {
    tapPending_ = false;
    ShowBulb(false);
  });
  ShowBulb(false);
}

void HintButton::OnDisable() {
  hub_.Clear();
  StopSearch();
}

bool HintButton::solutionsReady() const {
  return search_ && search_->done.load();
}

void HintButton::LevelLoaded() {
  GameManager* manager = GameManager::current();
  const std::string file = manager ? manager->currentLevelFile() : std::string();
  // Loading the same file again keeps the count, the last hint and the search, so two failures
  // followed by a reload show the bulb. Another file starts from zero and stops the old search,
  // whose solutions belong to the old level.
  if (file != levelFile_) {
    levelFile_ = file;
    failedRuns_ = 0;
    lastHint_.reset();
    StopSearch();
  }
  tapPending_ = false;
  ShowBulb(failedRuns_ >= kRunsBeforeHint);
}

// Only starts the search. The bulb waits for the next LoadLevel, where LevelLoaded checks the
// count.
void HintButton::RunFailed() {
  ++failedRuns_;
  if (failedRuns_ >= kRunsBeforeHint) StartSearch();
}

void HintButton::StartSearch() {
  // One search per level file. The check also protects worker_: assigning to a std::thread that is
  // still joinable ends the program.
  if (search_) return;
  GameManager* manager = GameManager::current();
  if (!manager) return;
  LevelReadResult read;
  if (manager->levelSource) {
    std::string name;
    read = manager->levelSource(name);
  } else {
    read = ReadLevelFile(manager->currentLevelFile());
  }
  // search_ is still empty here, so a level that could not be read is tried again on the next
  // call.
  if (!read.ok()) return;
  auto search = std::make_shared<Search>();
  search_ = search;
  // The thread captures the shared Search and its own level, never `this`, so it needs nothing
  // from the component or the scene.
  worker_ = std::thread([search, level = std::move(read.level)] {
    search->solutions = HintSolutions(level, &search->cancel);
    // Stored after the solutions are complete. Readers must see `done` as true before they touch
    // the vector, which is what solutionsReady is for.
    search->done.store(true);
  });
}

void HintButton::StopSearch() {
  // Cancel comes first, so that the join waits only until the solver notices the flag. The reset
  // comes last and lets StartSearch run again.
  if (search_) search_->cancel.store(true);
  if (worker_.joinable()) worker_.join();
  search_.reset();
}

void HintButton::Update() {
  if (tapPending_ && solutionsReady()) {
    // Cleared before the call because ShowHint sets it again whenever the solutions are not ready.
    tapPending_ = false;
    ShowHint();
  }
}

void HintButton::ShowBulb(bool shown) {
  if (GameObject* b = bulb.get()) b->SetActive(shown);
}

void HintButton::ShowHint() {
  if (auto* audio = AudioManager::current.get()) audio->PlayClick();
  // Does nothing when RunFailed has already started the search.
  StartSearch();
  if (!solutionsReady()) {
    tapPending_ = true;
    return;
  }
  GameManager* manager = GameManager::current();
  if (!manager) return;
  const PiecesProgram placed =
      ReadProgram(manager->_sequenceArea.get(), manager->_functionArea.get());
  // The hint's indexes refer to the program just read, so it is played at once, before the pieces
  // can change.
  const Hint hint = NextHint(placed.program, search_->solutions);
  lastHint_ = hint;
  Play(hint);
}

bool HintButton::GesturePoints(const Hint& hint, GameObject*& from, engine::Vector3& to) const {
  GameManager* manager = GameManager::current();
  if (!manager) return false;
  GameObject* area =
      hint.area == ProgramArea::Main ? manager->_sequenceArea.get() : manager->_functionArea.get();
  from = nullptr;
  switch (hint.kind) {
    case Hint::Kind::none:
      return false;
    case Hint::Kind::go:
      from = manager->_btn_GO ? &manager->_btn_GO->gameObject() : nullptr;
      if (from) to = CentreOf(*from);
      return from != nullptr;
    case Hint::Kind::count: {
      GameObject* loop = ItemPiece(area, hint.index);
      engine::Transform* count = loop ? loop->transform().Find("Count") : nullptr;
      if (!count) return false;
      from = &count->gameObject();
      to = CentreOf(*from);
      return true;
    }
    case Hint::Kind::remove: {
      GameObject* item = ItemPiece(area, hint.index);
      // A bodyIndex of 0 or more means a piece inside the loop at hint.index; a negative one means
      // the item itself.
      from = hint.bodyIndex >= 0 ? ItemPiece(LoopBody(item), hint.bodyIndex) : item;
      if (!from) return false;
      // Laid out before measuring, so that the points come from current positions.
      LayOut(from);
      // Up and away from every area, over the board.
      to = CentreOf(*from);
      const engine::RectTransform* rt = from->rectTransform();
      // A piece 2 high, centred at y 1, is carried to y 1 + 5 = 6.
      to.y += rt ? 2.5f * rt->WorldRect().height : 3;
      return true;
    }
    case Hint::Kind::add: {
      ActionArea* buttons = palette.get();
      if (!buttons) return false;
      const std::string wanted = TemplateOf(hint.piece);
      // There is no break, so the last matching button wins; with no match `from` stays null and
      // the gesture is refused.
      for (ButtonAction* button : buttons->gameObject().GetComponentsInChildren<ButtonAction>())
        if (button->_sliceAction == wanted) from = &button->gameObject();
      GameObject* holder = hint.bodyIndex >= 0 ? LoopBody(ItemPiece(area, hint.index)) : area;
      if (!from || !holder) return false;
      LayOut(holder);
      to = EndOf(holder);
      return true;
    }
  }
  return false;
}

std::vector<engine::Vector3> HintButton::CarryPath(const GameObject& piece, engine::Vector3 to) {
  const engine::Vector3 start = CentreOf(piece);
  const engine::RectTransform* rt = piece.rectTransform();
  const float lift = rt ? 1.5f * rt->WorldRect().height : 0;
  // Measured from the higher end: from y 1 to y 4 with a piece 2 high, the hand crosses at 4 + 3 =
  // 7.
  const float above = std::max(start.y, to.y) + lift;
  return {{start.x, above, to.z}, {to.x, above, to.z}, to};
}

void HintButton::Play(const Hint& hint) {
  Tutorial* hand = tutorial.get();
  GameObject* from = nullptr;
  engine::Vector3 to{};
  // GesturePoints fills both points or returns false, so `from` is not null below.
  if (!hand || !GesturePoints(hint, from, to)) return;
  if (hint.kind == Hint::Kind::go || hint.kind == Hint::Kind::count)
    hand->ShowTap(from);
  else if (hint.kind == Hint::Kind::add)
    hand->ShowDrag(from, CarryPath(*from, to));
  else
    hand->ShowDrag(from, to);
}

}  // namespace Sequences
