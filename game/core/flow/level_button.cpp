/*
 * Turns a button's place in the grid into a level. Start reads the stored progress once to set the
 * picture, number, star and lock; Click then relies on the lockedLevel it left behind. An open
 * button stores its level before asking for the game scene, and a locked one hands its level to
 * the selector's popup.
 */
#include "game/core/flow/level_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "game/core/data_manager.h"
#include "game/core/flow/flow_support.h"
#include "game/core/flow/level_selector_manager.h"
#include "game/core/global_constant.h"

namespace {
// The resource store names pictures without their extension ("Images/cuadrado_rojo" is
// Images/cuadrado_rojo.svg).
std::shared_ptr<engine::Sprite> LoadPicture(std::string_view path) {
  // A path the store cannot resolve is tried as an .svg file of the same name.
  const auto resolved = engine::Resources::Store().Resolve(path);
  return engine::Sprite::Load(resolved ? *resolved : std::string(path) + ".svg");
}
}  // namespace

void LevelButton::Awake() {
  Expose("Click", [this] { Click(); });
}

int LevelButton::Index() const {
  return transform().GetSiblingIndex();
}

void LevelButton::Start() {
  lsm = engine::World::Current().FindObjectOfType<LevelSelectorManager>();
  DataManager* dm = DataManager::current();
  const int category = dm ? dm->GetCurrentCategory() : 0;
  if (const auto* info = GlobalConstant::ForCategory(category))
    if (engine::Image* image = _image.get())
      image->sprite = LoadPicture(info->levelButtonImagePath);

  // Levels count from 0 and labels from 1, so the first button is level 0 and shows "1".
  const int i = Index();
  if (engine::Text* label = _Text.get()) label->SetText(std::to_string(i + 1));

  // The star needs a stored value of exactly 1, and it is hidden without a progress store.
  if (engine::GameObject* mark = solvedMark.get())
    mark->SetActive(dm && dm->GetLevelProgress(i) == 1);

  // Only the level right after a solved one opens: a solved level further on opens nothing
  // before it.
  lockedLevel = i > 0 && (!dm || dm->GetLevelProgress(i - 1) == 0);
  if (!lockedLevel) return;
  if (engine::GameObject* lock = _bloqueo.get()) lock->SetActive(true);
  engine::Image* own = GetComponent<engine::Image>();
  if (!own) own = _image.get();
  if (own) own->color = {1.f, 1.f, 1.f, kLockedAlpha};
}

void LevelButton::Click() {
  const int i = Index();
  // lockedLevel starts as true, so a tap before Start has run cannot open the level.
  if (lockedLevel) {
    if (LevelSelectorManager* selector = lsm.get()) selector->OpenLockedGamePopup(i);
    return;
  }
  flow::PlayClick();
  if (DataManager* dm = DataManager::current()) dm->SetCurrentLevel(i);
  flow::LoadGameSceneOfCurrentCategory();
}
