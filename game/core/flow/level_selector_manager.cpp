/*
 * Fills the level selector from the stored category and stage: Awake sets the background and title
 * and creates one button per level, and Start removes the ad banner. The buttons find this
 * component and call OpenLockedGamePopup, which passes the tapped level to the popup.
 */
#include "game/core/flow/level_selector_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/AdsManager/ads_manager.h"
#include "game/core/data_manager.h"
#include "game/core/flow/flow_support.h"
#include "game/core/flow/locked_game_popup.h"
#include "game/core/global_constant.h"
#include "game/core/level_catalog.h"

// The array follows the numbering of GlobalConstant::Peana, so both must change together. The
// index is not checked here; Awake calls this only for stages 0 to 7.
std::shared_ptr<engine::Sprite> LevelSelectorManager::StageBackground(int stage) const {
  const std::shared_ptr<engine::Sprite>* byStage[GlobalConstant::kPeanaCount] = {
      &acuapark_Background, &laboratorio_Background, &barco_Background, &mono_Background,
      &topo_Background,     &ninja_Background,       &rana_Background,  &submarino_Background};
  return *byStage[stage];
}

void LevelSelectorManager::Awake() {
  Expose("OpenLockedGamePopup", [this](const std::string& argument) {
    if (auto level = flow::IntArgument("OpenLockedGamePopup", argument))
      OpenLockedGamePopup(*level);
  });
  DataManager* dm = DataManager::current();
  const int category = dm ? dm->GetCurrentCategory() : 0;
  const int stage = dm ? dm->GetCurrentTematica() : 0;

  if (stage >= 0 && stage < GlobalConstant::kPeanaCount) {
    if (engine::Image* background = Background.get()) background->sprite = StageBackground(stage);
    if (engine::Text* label = title.get(); label && stageTitleColour[stage])
      label->color = *stageTitleColour[stage];
  }
  if (const auto* info = GlobalConstant::ForCategory(category))
    if (engine::Text* label = title.get()) label->SetText(flow::Text(info->nameKey));

  // Button i stands for level i: the buttons are the only children of the grid, in order.
  const int levels = LevelCatalog::LevelCount(category, stage);
  // Stops at the first copy that fails, because a button takes its level from its position: if
  // copy 3 failed and the loop went on, the next button would stand for level 3 instead of 4.
  for (int i = 0; i < levels; ++i)
    if (!engine::World::Current().Instantiate(_GO_LevelButton, grid.get())) break;
}

void LevelSelectorManager::Start() {
  if (Vantora::AdsManager* ads = Vantora::AdsManager::Instance()) ads->DestroyBanner();
}

void LevelSelectorManager::OpenLockedGamePopup(int level) {
  LockedGamePopup* popup = lockedGamePopup.get();
  if (!popup) return;
  // The level is set before the popup is shown, so a reward applies to the button tapped last.
  popup->cachedLevelNumber = level;
  popup->gameObject().SetActive(true);
}
