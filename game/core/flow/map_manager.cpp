/*
 * Builds the map screen in Awake from the stored category, taking category 0 when there is no
 * progress store. The template and the title are handled separately, so a missing template still
 * leaves the title set.
 */
#include "game/core/flow/map_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/data_manager.h"
#include "game/core/flow/flow_support.h"
#include "game/core/global_constant.h"

void MapManager::Awake() {
  DataManager* dm = DataManager::current();
  const int category = dm ? dm->GetCurrentCategory() : 0;

  // The bound is the size of the list, which a scene may fill differently, so a shorter list ends
  // in the warning instead of a read past its end.
  if (category >= 0 && category < static_cast<int>(categoryTemplates.size())) {
    engine::Transform* parent = MainCanvas ? &MainCanvas->transform() : nullptr;
    if (engine::GameObject* copy =
            engine::World::Current().Instantiate(categoryTemplates[category], parent)) {
      // First child: drawn behind the title and the buttons of the canvas.
      copy->transform().SetAsFirstSibling();
      map_ = copy;
    }
  } else {
    engine::log::Warningf("Map: no map template for category {}", category);
  }

  if (const auto* info = GlobalConstant::ForCategory(category))
    if (engine::Text* label = title.get()) label->SetText(flow::Text(info->nameKey));
}
