/*
 * Looks the figure up by its tag on each call; a failed search logs an error that begins with the
 * caller's name.
 */
#include "game/basic_coding/figure_finder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace BasicCoding {

engine::Transform* FindFigure(const char* who) {
  if (engine::GameObject* figure = engine::GameObject::FindWithTag(kPlayerTag))
    return &figure->transform();
  engine::log::Error(std::string(who) + ": the level has no object tagged Player");
  return nullptr;
}

}  // namespace BasicCoding
