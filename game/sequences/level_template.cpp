#include "game/sequences/level_template.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/sequences/level.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/step_timer_player.h"

namespace Sequences {

void ApplyLevelSettings(Level& level, const LevelData& data) {
  const PaletteData& p = data.palette;
  level.LeftDirection = p.left;
  level.RightDirection = p.right;
  level.UpDirection = p.up;
  level.DownDirection = p.down;
  level.LoopButton = p.loop;
  level.FunctionButton = p.function;
  level.actionButtons.clear();
  for (ActionType action : p.actions) level.actionButtons.push_back(ButtonTemplateName(action));
  level.VictoryAnimation = data.victoryAnimation;
  level.DefeatAnimation = data.defeatAnimation;
}

engine::GameObject* InstantiateLevel(const LevelData& data, const std::string& name,
                                     engine::Transform* parent) {
  engine::World::ConstructionScope scope(engine::World::Current());
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  ApplyLevelSettings(*root->AddComponent<Level>(), data);
  engine::GameObject* player = engine::GameObject::Create("Player", &root->transform());
  player->transform().SetLocalPosition(
      {static_cast<float>(data.player.cell.x), static_cast<float>(data.player.cell.y), 0});
  player->AddComponent<StepTimerPlayer>();
  return root;
}

}  // namespace Sequences
