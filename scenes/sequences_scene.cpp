// Scene 5: the sequences game. The board fills the upper right; the palette stands in the
// lower left corner, three buttons square (the moves, loop and function beside them, the
// level's actions below), home and the hint above it; the function body and the main program
// run along the bottom, with GO and its arrow at the right end. Home, the hint, the palette,
// GO and its arrow are kTargetSize (1.2 cm on a 6-inch phone of any shape); the program's
// pieces are kPieceSize (1.0 cm; their rows kTargetSize high) and shrink together when a
// program is long.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/layout_group.h"
#include "game/core/data_manager.h"
#include "game/core/flow/home_button.h"
#include "game/core/stage_theme.h"
#include "game/sequences/action_area.h"
#include "game/sequences/board_art.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/failed_piece_marker.h"
#include "game/sequences/function_area.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/sequence_area.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/sequences_end_level.h"
#include "scenes/sequences_hint.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;
using Sequences::ActionType;
using Sequences::ButtonTemplateName;
using Sequences::PieceKind;

namespace {

constexpr float kGap = 12;
constexpr float kCell = kTargetSize + kGap;  // a palette cell: button and gap
constexpr float kPaletteWidth = 3 * kCell + kGap;
constexpr float kAreaLeft = kPaletteWidth + 24;
// A program row takes drops over its whole height: a target like any other.
constexpr float kAreaHeight = kTargetSize + 6;
const Color kPanel = Color::FromBytes(255, 255, 255, 200);
const Color kAreaColour = Color::FromBytes(236, 243, 252);

GameObject* PaletteButton(const std::string& name, Transform* parent, Vector2 position) {
  GameObject* button = Sequences::InstantiatePiece(name, parent);
  RectTransform* rt = button->rectTransform();
  rt->anchorMin = rt->anchorMax = rt->pivot = kTopLeft;
  rt->anchoredPosition = position;
  rt->sizeDelta = {kTargetSize, kTargetSize};
  return button;
}

GameObject* ProgramArea(const std::string& name, Transform* parent, Vector2 position, float width,
                        bool main) {
  Image* back =
      MakeImage(name, parent, "", kBottomLeft, position, {width, kAreaHeight}, kAreaColour);
  back->preserveAspect = false;
  GameObject& o = back->gameObject();
  auto* row = o.AddComponent<HorizontalLayoutGroup>();
  row->spacing = Sequences::kPieceSpacing;
  row->padding = {12, 12, 15, 15};
  row->childAlignment = TextAnchor::MiddleLeft;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // The longest program the capacity allows (8 slots with loops is about 10 piece widths)
  // shrinks to stay whole, every count and body reachable, instead of running under GO.
  row->scaleChildrenToFit = true;
  auto* area = o.AddComponent<Sequences::SequenceArea>();
  area->MainSequenceArea = main;
  area->_empySlice = Sequences::MakePlaceholderSlot(&o.transform());
  return &o;
}

}  // namespace

void BuildSequencesScene() {
  GameObject::Create("EventManager")->AddComponent<Sequences::EventManager>();
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(190, 232, 240), 6.2f);

  DataManager* data = DataManager::current();
  const int stage = data ? data->GetCurrentTematica() : 0;
  const std::string stageName(StageTheme(stage));

  GameObject* canvas = MakeCanvas("Canvas");
  Transform* c = &canvas->transform();
  // The stage picture sits behind the board, on a canvas of its own sorted with the sprites;
  // the interface canvas stays above everything.
  GameObject* backCanvas = MakeCanvas("BackgroundCanvas", -100);
  auto* back = backCanvas->GetComponent<Canvas>();
  back->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  back->sortingOrder = -100;
  Image* background =
      MakeImage("Background", &backCanvas->transform(),
                "sprites/stages/" + stageName + "_background.svg", kCenter, {}, {1920, 1080});
  background->coverAspect = true;  // never stretched, whatever the screen's shape
  background->raycastTarget = false;
  background->rectTransform().Stretch();

  // Top bar: home, level number and category on the category colour, collectables.
  MakeHomeButton(c, GlobalConstant::Scenes::levelSelector, "Home", {20, -16});
  Image* titleBack =
      MakeImage("TitleBackground", c, UiSprite("button_wide"), kTop, {0, -10}, {640, 140});
  titleBack->preserveAspect = false;
  titleBack->raycastTarget = false;
  Transform* tb = &titleBack->transform();
  MakeImage("LevelBadge", tb, UiSprite("button_round"), {0.f, 0.5f}, {14, 0}, {112, 112})
      ->raycastTarget = false;
  Text* title = MakeLabel("LevelTitle", tb, "1", 64, {0.f, 0.5f}, {14, 0}, {112, 112});
  Text* shadow = MakeLabel("LevelCategoryShadow", tb, "", 62, {1.f, 0.5f}, {-16, -4}, {470, 110},
                           TextAnchor::MiddleCenter, Color::FromBytes(0, 0, 0, 90));
  Text* category = MakeLabel("LevelCategory", tb, "", 62, {1.f, 0.5f}, {-20, 0}, {470, 110},
                             TextAnchor::MiddleCenter, Color::white());
  Image* collectable =
      MakeImage("CollectableImage", c, Sequences::BoardSpritePath(stage, "collectable"), kTopRight,
                {-210, -30}, {110, 110});
  collectable->raycastTarget = false;
  Text* counter = MakeLabel("CollectableCounter", c, "0/0", 60, kTopRight, {-30, -30}, {170, 110});

  // Palette: the four moves, the level's extra actions, loop and function.
  Image* palette =
      MakeImage("Palette", c, "", kBottomLeft, {8, 8}, {kPaletteWidth, kPaletteWidth}, kPanel);
  palette->preserveAspect = false;
  auto* actionArea = palette->gameObject().AddComponent<Sequences::ActionArea>();
  Transform* p = &palette->transform();
  auto at = [](int column, int row) { return Vector2{kGap + column * kCell, -kGap - row * kCell}; };
  actionArea->LeftButton = PaletteButton(ButtonTemplateName(ActionType::goLeft), p, at(0, 0));
  actionArea->RightButton = PaletteButton(ButtonTemplateName(ActionType::goRight), p, at(1, 0));
  actionArea->UpButton = PaletteButton(ButtonTemplateName(ActionType::goUp), p, at(0, 1));
  actionArea->DownButton = PaletteButton(ButtonTemplateName(ActionType::goDown), p, at(1, 1));
  actionArea->LoopButton = PaletteButton(ButtonTemplateName(PieceKind::loop), p, at(2, 0));
  actionArea->FunctionButton = PaletteButton(ButtonTemplateName(PieceKind::function), p, at(2, 1));
  // The level's own actions (jump, shoot, grab: one per level at most) along the bottom row.
  RectTransform* actions = MakeElement("Actions", p, kTopLeft, at(0, 2), {3 * kCell, kCell});
  auto* grid = actions->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {kTargetSize, kTargetSize};
  grid->spacing = {kGap, kGap};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  actionArea->ActionsArea = &actions->gameObject();

  // The function body above the main program.
  const float areaWidth = 1920 - kAreaLeft - 290;
  RectTransform* functionPanel =
      MakeElement("FunctionPanel", c, kBottomLeft, {kAreaLeft, 30 + kAreaHeight},
                  {areaWidth + 30, kAreaHeight});
  functionPanel->gameObject().AddComponent<Sequences::FunctionArea>();
  MakeImage("FunctionMarker", functionPanel, Sequences::SequencesSprite("function_marker"),
            kBottomLeft, {0, (kAreaHeight - 150) / 2}, {150, 150})
      ->raycastTarget = false;
  GameObject* functionArea =
      ProgramArea("FunctionBody", functionPanel, {160, 0}, areaWidth - 140, false);
  functionArea->rectTransform()->anchorMax.x = 1;
  functionArea->rectTransform()->sizeDelta.x = (areaWidth - 140) - (areaWidth + 30);
  actionArea->FunctionArea = &functionPanel->gameObject();

  // The main program and GO.
  GameObject* mainArea = ProgramArea("MainArea", c, {kAreaLeft, 16}, areaWidth + 30, true);
  // Wider screens give the rows their extra width (the panel ends where GO begins).
  for (RectTransform* row : {functionPanel, mainArea->rectTransform()}) {
    const float width = row->sizeDelta.x;
    row->anchorMax.x = 1;
    row->sizeDelta.x = width - 1920;
  }
  Button* go = MakeButton("GO", c, Sequences::SequencesSprite("go"), kBottomRight, {-12, 8},
                          {kTargetSize + 16, kTargetSize + 16});
  Button* goArrow = MakeButton("GOArrow", c, Sequences::SequencesSprite("go_arrow"), kBottomRight,
                               {-20, kTargetSize + 28}, {kTargetSize, kTargetSize});

  GameObject* levels = GameObject::Create("Levels");
  // The middle of the space between the palette, the top bar and the program areas, in
  // world units (87 interface units each); each level centres its board here.
  levels->transform().SetPosition({4.27f, 1.96f, 0});

  GameObject* gm = GameObject::Create("GameManager");
  auto* manager = gm->AddComponent<Sequences::GameManager>();
  manager->mainCanvas = canvas;
  manager->_levels = levels;
  manager->_sequenceArea = mainArea;
  manager->_functionArea = functionArea;
  manager->_btn_GO = go;
  manager->_btn_GO_Arrow = goArrow;
  auto* header = titleBack->gameObject().AddComponent<LevelHeader>();
  header->_LevelCategory = category;
  header->_LevelCategoryShadow = shadow;
  header->_LevelTitle = title;
  header->_LevelTitleBackground = titleBack;
  manager->levelHeader = header;
  manager->_collectionabletext = counter;
  manager->_collectionableImage = collectable;
  for (Button* b : {go, goArrow}) OnClick(b, manager, &Sequences::GameManager::GO);
  gm->AddComponent<Sequences::FailedPieceMarker>();
  AddEndLevelCanvas(c);
  AddTutorial(c);
  AddHintButton(c);
}

}  // namespace scenes
