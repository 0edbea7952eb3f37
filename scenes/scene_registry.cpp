/*
 * Fills a World with what it needs to open scenes: each scene's builder under an index from
 * GlobalConstant::Scenes and a name from the header, then the object templates, those of the ad
 * overlay through a call of their own.
 */
#include "scenes/scene_registry.h"

#include "scenes/ad_overlay_builder.h"

#include "engine/core/world.h"
#include "game/core/global_constant.h"

namespace scenes {

void RegisterAllScenes(engine::World& world) {
  using S = GlobalConstant::Scenes;
  world.RegisterScene(static_cast<int>(S::splash), kSplash, BuildSplashScene);
  world.RegisterScene(static_cast<int>(S::menu), kMenu, BuildMenuScene);
  world.RegisterScene(static_cast<int>(S::map), kMap, BuildMapScene);
  world.RegisterScene(static_cast<int>(S::levelSelector), kLevelSelector, BuildLevelSelectorScene);
  world.RegisterScene(static_cast<int>(S::basicPrograming), kBasicPrograming,
                      BuildBasicProgramingScene);
  world.RegisterScene(static_cast<int>(S::sequences), kSequences, BuildSequencesScene);
  RegisterTemplates(world);
  RegisterAdTemplates(world);
}

}  // namespace scenes
