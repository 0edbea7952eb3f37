/*
 * Requests _sceneToLoad by its number, _delay after Start or when called by name.
 */
#include "game/core/flow/scene_loader.h"

#include "engine/core/world.h"

void SceneLoader::Awake() {
  Expose("LoadScene", [this] { LoadScene(); });
}

void SceneLoader::Start() {
  Invoke("LoadScene", _delay);
}

void SceneLoader::LoadScene() {
  engine::World::Current().LoadScene(static_cast<int>(_sceneToLoad));
}
