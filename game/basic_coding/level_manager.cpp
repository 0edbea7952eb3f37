/*
 * Hands the level's picture over once, at start; without a current game manager nothing happens.
 */
#include "game/basic_coding/level_manager.h"

#include "game/basic_coding/game_manager.h"

namespace BasicCoding {

void LevelManager::Start() {
  if (GameManager* game = GameManager::current()) game->SetBackground(backGround);
}

}  // namespace BasicCoding
