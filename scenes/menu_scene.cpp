// Scene 1: the main menu: four big category cards in the category colours.
#include "engine/render/ui/layout_group.h"
#include "game/core/flow/menu_manager.h"
#include "game/core/global_constant.h"
#include "scenes/menu_extras.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

namespace {

// Builds the main menu in one pass: camera, canvas, background, logo and title, then a row of four
// category cards and finally the extras. A MenuManager on the canvas receives the name and level
// labels, which are created empty here, and a tap on a card calls its LoadMapScene with the card's
// index. The images, object names and label handles are parallel arrays, so an index from 0 to 3
// must mean the same category in all of them.
const char* kCardImages[4] = {"Images/cuadrado_amarillo.svg", "Images/cuadrado_rojo.svg",
                              "Images/cuadrado_azul.svg", "Images/cuadrado_morado.svg"};
const char* kCardNames[4] = {"ProgramacionBasica", "Secuencias", "Bucles", "Funciones"};

}  // namespace

void BuildMenuScene() {
  // Comes first because the builders below read texts while they build, and DataManager lives on
  // this root.
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(150, 212, 245));
  GameObject* canvas = MakeCanvas("Canvas");
  Transform* c = &canvas->transform();
  Image* background = MakeImage("Background", c, UiSprite("menu_background"), kCenter, {}, {});
  background->coverAspect = true;  // never stretched, whatever the screen's shape
  background->rectTransform().Stretch();
  MakeImage("Logo", c, UiSprite("logo"), kTop, {-300, -40}, {200, 200});
  MakeLabel("Title", c, "Pasito", 110, kTop, {60, -70}, {600, 140});

  RectTransform* row = MakeElement("Categories", c, kCenter, {0, -60}, {1720, 560});
  auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 40;
  layout->childAlignment = TextAnchor::MiddleCenter;
  // The cards keep their own size: four of 390 and three gaps of 40 take 1680 of the row's 1720
  // units.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;

  auto* menu = canvas->AddComponent<MenuManager>();
  Handle<Text>* levelLabels[4] = {&menu->Level1, &menu->Level2, &menu->Level3, &menu->Level4};
  Handle<Text>* nameLabels[4] = {&menu->ProgramacionBasica, &menu->Secuencias, &menu->Bucles,
                                 &menu->Funciones};
  for (int category = 0; category < 4; ++category) {
    Button* card =
        MakeButton(kCardNames[category], row, kCardImages[category], kCenter, {}, {390, 540});
    Transform* t = &card->transform();
    // The icon lets taps through, so a touch on the picture still presses the card.
    MakeImage("Icon", t, UiSprite("category_" + std::to_string(category)), kTop, {0, -40},
              {250, 250})
        ->raycastTarget = false;
    *nameLabels[category] = MakeLabel("Name", t, "", 50, kCenter, {0, -75}, {330, 90},
                                      TextAnchor::MiddleCenter, Color::white());
    *levelLabels[category] =
        MakeLabel("Level", t, "", 38, kBottom, {0, 40}, {340, 70}, TextAnchor::MiddleCenter,
                  Color::FromBytes(255, 255, 255, 230));
    OnClick(card, menu, [category](auto& target) { target.LoadMapScene(category); });
  }
  AddMenuExtras(c);
}

}  // namespace scenes
