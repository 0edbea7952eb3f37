/*
 * Builds the object tree of a level from LevelData: a root with the Level component, then floor,
 * elements and player as its children. Settings and board size are filled in before the pieces are
 * built.
 */
#include "game/sequences/level_template.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/data_manager.h"
#include "game/sequences/board_builder.h"
#include "game/sequences/level.h"
#include "game/sequences/piece_templates.h"

namespace Sequences {

void ApplyLevelSettings(Level& level, const LevelData& data) {
  const PaletteData& p = data.palette;
  level.LeftDirection = p.left;
  level.RightDirection = p.right;
  level.UpDirection = p.up;
  level.DownDirection = p.down;
  level.LoopButton = p.loop;
  level.FunctionButton = p.function;
  // Cleared first, so applying settings twice does not double the buttons.
  level.actionButtons.clear();
  for (ActionType action : p.actions) level.actionButtons.push_back(ButtonTemplateName(action));
  level.VictoryAnimation = data.victoryAnimation;
  level.DefeatAnimation = data.defeatAnimation;
}

engine::GameObject* InstantiateLevel(const LevelData& data, const std::string& name,
                                     engine::Transform* parent) {
  engine::World::ConstructionScope scope(engine::World::Current());
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  Level* level = root->AddComponent<Level>();
  ApplyLevelSettings(*level, data);
  level->boardSize = BoardSize(data);
  // The board is centred on the parent, which the scene puts in the middle of the space
  // above the program areas.
  root->transform().SetLocalPosition(-BoardCentre(data));
  engine::Transform* board = &root->transform();
  DataManager* progress = DataManager::current();
  // Without a DataManager the board is built as stage 0.
  const int stage = progress ? progress->GetCurrentTematica() : 0;
  BuildFloor(data, stage, board);
  for (const ElementData& element : data.elements) BuildElement(element, stage, board);
  BuildPlayer(data.player, stage, board);
  return root;
}

}  // namespace Sequences
