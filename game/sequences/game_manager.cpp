/*
 * Keeps the state of one level and of the run played on it. LoadLevel replaces the level and
 * resets the results, GO flattens the program into sliceActions and starts the run, and each
 * NextAction event moves _currentAction on through that list. Results come back as GoalReach and
 * PlayerDeath events, so a goal raised by PickCollectionable is recorded by the same listener as
 * one raised elsewhere.
 */
#include "game/sequences/game_manager.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/level_cursor.h"
#include "game/sequences/action_run.h"
#include "game/sequences/level_file.h"
#include "game/sequences/level_template.h"
#include "game/sequences/piece_pulse.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice_action.h"

namespace Sequences {

engine::Handle<GameManager> GameManager::current_;

void GameManager::Awake() {
  current_ = this;
  // A builder set before Awake is kept; the default only fills an empty one.
  if (!levelBuilder) levelBuilder = InstantiateLevel;
}

void GameManager::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::NextAction), [this] { NextAction(); });
  hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { GoalReached(); });
  hub_.Add(EventManager::Listen(&EventManager::PlayerDeath), [this] { Defeated(); });
  hub_.Add(EventManager::Listen(&EventManager::RestartLevel), [this] { LoadLevel(); });
  hub_.Add(EventManager::Listen(&EventManager::GoToNextLevel), [this] { NextLevel(); });
}

void GameManager::OnDisable() {
  hub_.Clear();
}

SequenceArea* GameManager::MainArea() const {
  engine::GameObject* area = _sequenceArea.get();
  return area ? area->GetComponent<SequenceArea>() : nullptr;
}

void GameManager::LoadLevel() {
  if (engine::GameObject* old = _currentLevel.get()) {
    // Inactive at once, so the old level's listeners miss the LoadLevel below.
    old->SetActive(false);
    engine::GameObject::Destroy(old);
  }
  // Stays null if no level can be read; the LoadLevel event and the resets below still follow.
  _currentLevel = nullptr;
  const LevelCursor cursor = LevelCursor::Current();
  const int category = cursor.category();
  const int stage = cursor.stage();
  const int level = cursor.level();
  engine::log::Info("CurrentLevel:" + std::to_string(level));
  engine::log::Infof("current Category:  {} , current tematica:  {} , current level:  {} ",
                     category, stage, level);

  std::optional<LevelReadResult> read;
  // A custom source takes the place of the cursor's file choice and is handed the stored file name
  // to fill in.
  if (levelSource) {
    read = levelSource(current_level_file_);
  } else {
    const LevelChoice choice = cursor.File();
    if (choice.ok()) {
      current_level_file_ = choice.file;
      read = ReadLevelFile(current_level_file_);
    } else {
      // read stays empty here, so both branches below are passed over and the error is logged
      // once.
      engine::log::Error(*choice.error);
    }
  }
  if (read && read->ok()) {
    engine::GameObject* parent = _levels.get();
    _currentLevel = levelBuilder(read->level, "Level " + std::to_string(level),
                                 parent ? &parent->transform() : nullptr);
  } else if (read) {
    engine::log::Error(*read->error);
  }

  if (auto* hub = EventManager::current()) hub->RaiseLoadLevel();

  // Anything counted before this point is wiped, so a level's collectables have to call
  // AddCollectionable after it.
  _totalCollectionables = 0;
  if (auto* image = _collectionableImage.get()) image->gameObject().SetActive(false);
  if (auto* text = _collectionabletext.get()) text->gameObject().SetActive(false);
  _GoalReached = false;
  _Defeated = false;
  if (LevelHeader* header = levelHeader.get()) header->Show(category, level);
}

void GameManager::GO() {
  if (auto* go = _btn_GO.get()) go->SetInteractable(false);
  if (auto* arrow = _btn_GO_Arrow.get()) arrow->SetInteractable(false);
  EventManager* hub = EventManager::current();
  if (hub) hub->RaiseGO();
  sliceActions.clear();
  for (SliceAction* piece : ActionsInChildren(_sequenceArea.get()))
    sliceActions.emplace_back(piece);
  // Set before BeginRun, whose result is stored only when it returns; a step executed inside it
  // sees 0 and not the last run's index.
  _currentAction = 0;
  // Without a hub the list is filled but no step is executed.
  if (!hub) return;
  _currentAction = BeginRun(sliceActions.size(), *hub, [this](int i) { ExecuteEntry(i); });
}

// The list has an entry per executed step, not per piece: a loop of 3 around two actions gives six
// entries, with each piece in it three times. The function body comes from _functionArea whatever
// parent is passed.
std::vector<SliceAction*> GameManager::ActionsInChildren(engine::GameObject* parent) const {
  const PiecesProgram program = ReadProgram(parent, _functionArea.get());
  return PiecesOfSteps(program, ExpandProgram(program.program));
}

// Entries are handles, so a piece that went away during the run is checked for here. Skipping an
// entry raises no event from this method.
void GameManager::ExecuteEntry(int index) {
  if (index < 0 || index >= static_cast<int>(sliceActions.size())) return;
  SliceAction* piece = sliceActions[static_cast<std::size_t>(index)].get();
  // A victory discards every piece; a step that ends after it executes nothing more.
  if (!piece || piece->discarded()) return;
  piece->Execute();
}

void GameManager::NextAction() {
  EventManager* hub = EventManager::current();
  if (!hub) return;
  _currentAction =
      AdvanceRun(_currentAction, sliceActions.size(), *hub, [this](int i) { ExecuteEntry(i); });
}

void GameManager::NextLevel() {
  if (!DataManager::current()) return;
  LevelCursor cursor = LevelCursor::Current();
  if (cursor.HasNext()) {
    engine::log::Info("Next Level");
    // LoadLevel asks for LevelCursor::Current() again, so the cursor has to move on before it is
    // called.
    cursor.Advance();
    LoadLevel();
  } else {
    engine::log::Info("Last Level in tematica");
    engine::World::Current().LoadScene(static_cast<int>(GlobalConstant::Scenes::levelSelector));
  }
}

// Called once per collectable: the third call shows "0/3". Each call also sets the picked count
// back to 0, so all of them must be registered before the first is picked. The icon is the sprite
// passed last.
void GameManager::AddCollectionable(std::shared_ptr<engine::Sprite> sprite) {
  ++_totalCollectionables;
  _pickedCollectionables = 0;
  if (auto* image = _collectionableImage.get()) {
    image->sprite = std::move(sprite);
    image->gameObject().SetActive(true);
  }
  if (auto* text = _collectionabletext.get()) {
    text->SetText("0/" + std::to_string(_totalCollectionables));
    text->gameObject().SetActive(true);
  }
}

void GameManager::PickCollectionable() {
  ++_pickedCollectionables;
  if (auto* text = _collectionabletext.get())
    text->SetText(std::to_string(_pickedCollectionables) + "/" +
                  std::to_string(_totalCollectionables));
  if (auto* image = _collectionableImage.get())
    PulsePiece(image->transform(), kCollectablePunchSeconds, {}, kCollectablePunch);
  // With three collectables the third pick shows "3/3" and raises GoalReach. A level without
  // collectables makes no picks, so its goal has to be raised elsewhere.
  if (_pickedCollectionables >= _totalCollectionables)
    if (auto* hub = EventManager::current()) hub->RaiseGoalReach();
}

void GameManager::GoalReached() {
  _GoalReached = true;
  if (DataManager* data = DataManager::current()) data->SaveLevelProgress(1);
}

// Only records the defeat; loading the level again waits for another call, such as the one
// RestartLevel triggers.
void GameManager::Defeated() {
  _Defeated = true;
}

}  // namespace Sequences
