/*
 * Fills the menu labels from the text table in Start and turns a chosen category into a visit to
 * its map. LoadMapScene can also be called by name, where an argument that is not a whole number
 * is dropped.
 */
#include "game/core/flow/menu_manager.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/core/flow/flow_support.h"
#include "game/core/global_constant.h"

namespace {
// A label the scene leaves unassigned is skipped.
void Show(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}
}  // namespace

void MenuManager::Awake() {
  Expose("LoadMapScene", [this](const std::string& argument) {
    if (auto category = flow::IntArgument("LoadMapScene", argument)) LoadMapScene(*category);
  });
}

void MenuManager::Start() {
  const std::string level = flow::Text(GlobalConstant::LEVELTXT);
  Show(Level1, level + " 1");
  Show(Level2, level + " 2");
  Show(Level3, level + " 3");
  Show(Level4, level + " 4");
  Show(ProgramacionBasica, flow::Text(GlobalConstant::PROGRAMACIONBASICATXT));
  Show(Secuencias, flow::Text(GlobalConstant::SECUENCIASTXT));
  Show(Bucles, flow::Text(GlobalConstant::BUCLESTXT));
  Show(Funciones, flow::Text(GlobalConstant::FUNCIONESTXT));
}

void MenuManager::LoadMapScene(int category) {
  flow::PlayClick();
  // Category and stage are stored before the scene is requested, since the map reads them as it
  // wakes.
  if (DataManager* dm = DataManager::current()) {
    dm->SetCurrentCategory(category);
    // A new category always opens its map on the first stage.
    dm->SetCurrentTematica(0);
  }
  flow::LoadScene(GlobalConstant::Scenes::map);
}
