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
#include "game/core/level_catalog.h"
#include "game/sequences/action_run.h"
#include "game/sequences/level_file.h"
#include "game/sequences/level_template.h"
#include "game/sequences/piece_pulse.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice_action.h"
#include "game/sequences/upper_case.h"

namespace Sequences {

engine::Handle<GameManager> GameManager::current_;

void GameManager::Awake() {
  current_ = this;
  if (!levelBuilder) levelBuilder = InstantiateLevel;
}

void GameManager::OnEnable() {
  hub_.Add(&EventManager::NextAction, [this] { NextAction(); });
  hub_.Add(&EventManager::GoalReach, [this] { GoalReached(); });
  hub_.Add(&EventManager::PlayerDeath, [this] { Defeated(); });
  hub_.Add(&EventManager::RestartLevel, [this] { LoadLevel(); });
  hub_.Add(&EventManager::GoToNextLevel, [this] { NextLevel(); });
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
  _currentLevel = nullptr;
  DataManager* data = DataManager::current();
  const int category = data ? data->GetCurrentCategory() : 0;
  const int stage = data ? data->GetCurrentTematica() : 0;
  const int level = data ? data->GetCurrentLevel() : 0;
  engine::log::Info("CurrentLevel:" + std::to_string(level));
  engine::log::Infof("current Category:  {} , current tematica:  {} , current level:  {} ",
                     category, stage, level);

  std::optional<LevelReadResult> read;
  if (levelSource) {
    read = levelSource(current_level_file_);
  } else {
    const std::vector<std::string> files = LevelCatalog::LevelFiles(category, stage);
    if (level >= 0 && level < static_cast<int>(files.size())) {
      current_level_file_ = files[static_cast<std::size_t>(level)];
      read = ReadLevelFile(current_level_file_);
    } else {
      engine::log::Errorf("levels/{}/{}: no level {} (the stage has {})", category, stage, level,
                          files.size());
    }
  }
  if (read && read->ok()) {
    engine::GameObject* parent = _levels.get();
    _currentLevel = levelBuilder(read->level, "Level " + std::to_string(level),
                                 parent ? &parent->transform() : nullptr);
  } else if (read) {
    engine::log::Error(*read->error);
  }

  if (auto* hub = EventManager::current()) hub->LoadLevel.Raise();

  _totalCollectionables = 0;
  if (auto* image = _collectionableImage.get()) image->gameObject().SetActive(false);
  if (auto* text = _collectionabletext.get()) text->gameObject().SetActive(false);
  _GoalReached = false;
  _Defeated = false;
  ShowLevelTitle(category, level);
}

void GameManager::ShowLevelTitle(int category, int level) {
  if (const auto* info = GlobalConstant::ForCategory(category)) {
    DataManager* data = DataManager::current();
    const std::string name =
        UpperCase(data ? data->Text(info->nameKey) : std::string(info->nameKey));
    if (auto* label = _LevelCategory.get()) label->SetText(name);
    if (auto* shadow = _LevelCategoryShadow.get()) shadow->SetText(name);
    if (auto* background = _LevelTitleBackground.get())
      background->color = info->titleColor.ToColor();
  }
  if (auto* title = _LevelTitle.get()) title->SetText(std::to_string(level + 1));
}

void GameManager::GO() {
  if (auto* go = _btn_GO.get()) go->SetInteractable(false);
  if (auto* arrow = _btn_GO_Arrow.get()) arrow->SetInteractable(false);
  EventManager* hub = EventManager::current();
  if (hub) hub->GO.Raise();
  sliceActions.clear();
  for (SliceAction* piece : ActionsInChildren(_sequenceArea.get()))
    sliceActions.emplace_back(piece);
  _currentAction = 0;
  if (!hub) return;
  _currentAction = BeginRun(sliceActions.size(), *hub, [this](int i) { ExecuteEntry(i); });
}

std::vector<SliceAction*> GameManager::ActionsInChildren(engine::GameObject* parent) const {
  const PiecesProgram program = ReadProgram(parent, _functionArea.get());
  return PiecesOfSteps(program, ExpandProgram(program.program));
}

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
  DataManager* data = DataManager::current();
  if (!data) return;
  const int count =
      LevelCatalog::LevelCount(data->GetCurrentCategory(), data->GetCurrentTematica());
  if (data->GetCurrentLevel() + 1 < count) {
    engine::log::Info("Next Level");
    data->SetNextLevel();
    LoadLevel();
  } else {
    engine::log::Info("Last Level in tematica");
    engine::World::Current().LoadScene(static_cast<int>(GlobalConstant::Scenes::levelSelector));
  }
}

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
  if (_pickedCollectionables >= _totalCollectionables)
    if (auto* hub = EventManager::current()) hub->GoalReach.Raise();
}

void GameManager::GoalReached() {
  _GoalReached = true;
  if (DataManager* data = DataManager::current()) data->SaveLevelProgress(1);
}

void GameManager::Defeated() {
  _Defeated = true;
}

}  // namespace Sequences
