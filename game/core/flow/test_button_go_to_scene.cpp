/*
 * Opens the scene named in m_sceneToGo when GoToScene is called.
 */
#include "game/core/flow/test_button_go_to_scene.h"

#include "engine/core/world.h"

void TestButtonGoToScene::GoToScene() {
  engine::World::Current().LoadScene(m_sceneToGo);
}
