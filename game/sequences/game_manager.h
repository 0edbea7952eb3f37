#pragma once
// Ties the sequences engine together: loads the level of the stored category, stage and
// level, turns the main program into the action list at GO (loops repeated, function calls
// replaced by the function body), hands out the steps one by one as NextAction arrives,
// counts collectables, records the result and moves on to the next level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/core/ui/level_header.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/level_data.h"
#include "game/sequences/level_file.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Sequences {

class SequenceArea;
class SliceAction;

class GameManager : public engine::Component {
 public:
  static GameManager* current() { return current_.get(); }

  // Builds the scene part of a level under `parent`; the default is InstantiateLevel
  // (level_template.h). The board's builder replaces it.
  using LevelBuilder = std::function<engine::GameObject*(const LevelData&, const std::string& name,
                                                         engine::Transform* parent)>;
  LevelBuilder levelBuilder;
  // Where every load reads its level; by default the level-th file of the stored stage.
  // Tools that play a file of their own (`pasito run-level`) set it, with the file's name.
  std::function<LevelReadResult(std::string& fileName)> levelSource;

  engine::Handle<engine::GameObject> mainCanvas;
  engine::Handle<engine::GameObject> _levels;
  engine::Handle<engine::GameObject> _sequenceArea;
  engine::Handle<engine::GameObject> _functionArea;
  engine::Handle<engine::Button> _btn_GO, _btn_GO_Arrow;
  engine::Handle<LevelHeader> levelHeader;
  engine::Handle<engine::Text> _collectionabletext;
  engine::Handle<engine::Image> _collectionableImage;
  engine::Handle<engine::GameObject> _currentLevel;
  int _currentAction = 0;
  int _totalCollectionables = 0;
  int _pickedCollectionables = 0;
  bool _GoalReached = false;
  bool _Defeated = false;
  std::vector<engine::Handle<SliceAction>> sliceActions;

  void LoadLevel();
  void GO();
  std::vector<SliceAction*> ActionsInChildren(engine::GameObject* ParentWithActions) const;
  void NextAction();
  void NextLevel();
  void AddCollectionable(std::shared_ptr<engine::Sprite> sprite);
  void PickCollectionable();
  void GoalReached();
  void Defeated();

  SequenceArea* MainArea() const;
  // The level file of the live level ("levels/2/0/01.json"), empty before the first load.
  const std::string& currentLevelFile() const { return current_level_file_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { LoadLevel(); }

 private:
  void ExecuteEntry(int index);
  engine::Connections hub_;
  std::string current_level_file_;
  static engine::Handle<GameManager> current_;
};

}  // namespace Sequences
