// Scene 2: the map of the eight stages of the chosen category, one stage panel at a time in a
// snapping view, each with its picture, name and x/y counter.
#include "engine/core/world.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/horizontal_scroll_snap.h"
#include "game/core/flow/map_manager.h"
#include "game/core/flow/peana.h"
#include "game/core/global_constant.h"
#include "game/core/stage_theme.h"
#include "game/core/texts/set_text.h"
#include "game/core/texts/text_keys.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

namespace {

// The map template of one category: the snapping view with the eight stage panels.
void BuildCategoryMap(GameObject& root, int category) {
  auto* rt = root.rectTransform();
  if (!rt) return;
  rt->Stretch();
  const Color tint = GlobalConstant::ForCategory(category)->titleColor.ToColor();
  // The template goes first on the canvas, behind the title and the home button, so it brings
  // its own background.
  Image* background =
      MakeImage("Background", &root.transform(), UiSprite("menu_background"), kCenter, {}, {});
  background->coverAspect = true;  // never stretched, whatever the screen's shape
  background->rectTransform().Stretch();
  background->raycastTarget = false;
  RectTransform* view = MakeElement("ScrollSnap", &root.transform(), kCenter, {0, -40}, {640, 760});
  RectTransform* content = MakeStretched("Content", view);
  auto* snap = view->gameObject().AddComponent<HorizontalScrollSnap>();
  snap->content = content;
  // The view also catches drags between panels.
  auto* catcher = view->gameObject().AddComponent<Image>();
  catcher->color = Color::clear();
  for (int stage = 0; stage < 8; ++stage) {
    RectTransform* panel =
        MakeElement("Peana" + std::to_string(stage), content, kCenter, {}, {600, 740});
    auto* plate = panel->gameObject().AddComponent<Image>();
    plate->SetSprite(UiSprite("popup_panel"));
    plate->color = Color::Lerp(tint, Color::white(), 0.75f);
    auto* button = panel->gameObject().AddComponent<Button>();
    MakeImage("Picture", panel, "sprites/stages/" + std::string(StageTheme(stage)) + ".svg", kTop,
              {0, -30}, {500, 500})
        ->raycastTarget = false;
    Text* name = MakeLabel("Name", panel, "", 52, kBottom, {0, 120}, {560, 80});
    name->gameObject().AddComponent<SetText>()->textCode =
        std::string(TextKeys::PeanaName(static_cast<GlobalConstant::Peana>(stage)));
    Text* counter = MakeLabel("Progress", panel, "", 56, kBottom, {0, 40}, {300, 80},
                              TextAnchor::MiddleCenter, Color::Lerp(tint, kInk, 0.45f));
    counter->gameObject().SetActive(false);
    auto* peana = panel->gameObject().AddComponent<Peana>();
    peana->_tematica = static_cast<GlobalConstant::Peana>(stage);
    peana->progress = counter;
    OnClick(button, peana, [](auto& target) { target.Click(); });
  }
}

}  // namespace

void RegisterMapTemplates(World& world) {
  for (int category = 0; category < 4; ++category)
    world.RegisterTemplate("Category" + std::to_string(category),
                           [category](GameObject& root) { BuildCategoryMap(root, category); });
}

void BuildMapScene() {
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(150, 212, 245));
  GameObject* canvas = MakeCanvas("MainCanvas");
  Transform* c = &canvas->transform();
  Text* title = MakeLabel("Title", c, "", 84, kTop, {0, -60}, {1200, 120});
  MakeHomeButton(c, GlobalConstant::Scenes::menu);
  auto* map = canvas->AddComponent<MapManager>();
  map->MainCanvas = canvas->GetComponent<Canvas>();
  map->title = title;
}

}  // namespace scenes
