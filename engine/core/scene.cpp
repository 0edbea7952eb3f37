/*
 * Defines the destructor where GameObject is complete, so the roots can be freed.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine
