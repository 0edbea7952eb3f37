// Scene 5: the sequences game. The main program runs along the bottom of the screen and the
// function body above it, both across the whole width but for GO and its arrow at the right
// end, so the longest program the capacity allows keeps its pieces at 1.0 cm and its loop
// counts at 1.2 cm on a 6-inch phone of any shape in one row (its pieces shrink together
// when a program is long). Home and the hint stand in the top-left corner, the palette in
// two rows beside them (the moves, then loop, function and the level's action), the title
// above the board, and the board in the space left at the right, zoomed out when it does not
// fit there. Home, the hint, the palette, GO and its arrow are kTargetSize (1.2 cm).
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
#include "game/sequences/board_frame.h"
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
constexpr float kMargin = 8;
constexpr float kCell = kTargetSize + kGap;  // a palette cell: button and gap
// A program row takes drops over its whole height: a target like any other; a loop's count
// (kLoopCountSize) stands in it whole.
constexpr float kAreaHeight = kTargetSize + 6;
// GO and its arrow stand at the right end of the two rows.
constexpr float kGoColumn = kTargetSize + kMargin + 12;
constexpr float kRowsWidth = 1920 - 2 * kMargin - kGoColumn;
// The palette: two rows below the top edge, clear of the function body's row.
constexpr float kPaletteHeight = 2 * kCell - kGap + 2 * kMargin;
constexpr float kPaletteTop =
    1080 - (kMargin + 2 * (kAreaHeight + kMargin) + kGap) - kPaletteHeight;
const Color kPanel = Color::FromBytes(255, 255, 255, 200);
const Color kAreaColour = Color::FromBytes(236, 243, 252);

GameObject* PaletteButton(const std::string& name, Transform* parent) {
  GameObject* button = Sequences::InstantiatePiece(name, parent);
  button->rectTransform()->sizeDelta = {kTargetSize, kTargetSize};
  return button;
}

// A row across the screen that ends where GO's column begins.
GameObject* ProgramArea(const std::string& name, Transform* parent, float bottom, bool main) {
  Image* back = MakeImage(name, parent, "", kBottomLeft, {kMargin, bottom},
                          {kRowsWidth, kAreaHeight}, kAreaColour);
  back->preserveAspect = false;
  RectTransform& rt = back->rectTransform();
  rt.anchorMax.x = 1;  // wider screens give the row their extra width
  rt.sizeDelta.x = kRowsWidth - 1920;
  GameObject& o = back->gameObject();
  auto* row = o.AddComponent<HorizontalLayoutGroup>();
  row->spacing = Sequences::kPieceSpacing;
  row->padding = {8, 8, 15, 15};
  row->childAlignment = TextAnchor::MiddleLeft;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // The longest program the capacity allows (four loops) shrinks to stay whole, every count
  // and body reachable, instead of running under GO.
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

  // Top bar: home, level number and category on the category colour, collectables; the title
  // is low enough to stay above the palette.
  MakeHomeButton(c, GlobalConstant::Scenes::levelSelector, "Home", {20, -16});
  constexpr float kTitleHeight = kPaletteTop - 20;
  Image* titleBack =
      MakeImage("TitleBackground", c, UiSprite("button_wide"), kTop, {0, -8}, {640, kTitleHeight});
  titleBack->preserveAspect = false;
  titleBack->raycastTarget = false;
  Transform* tb = &titleBack->transform();
  constexpr float kBadge = kTitleHeight - 12;
  MakeImage("LevelBadge", tb, UiSprite("button_round"), {0.f, 0.5f}, {14, 0}, {kBadge, kBadge})
      ->raycastTarget = false;
  Text* title = MakeLabel("LevelTitle", tb, "1", 52, {0.f, 0.5f}, {14, 0}, {kBadge, kBadge});
  Text* shadow = MakeLabel("LevelCategoryShadow", tb, "", 54, {1.f, 0.5f}, {-16, -4}, {470, kBadge},
                           TextAnchor::MiddleCenter, Color::FromBytes(0, 0, 0, 90));
  Text* category = MakeLabel("LevelCategory", tb, "", 54, {1.f, 0.5f}, {-20, 0}, {470, kBadge},
                             TextAnchor::MiddleCenter, Color::white());
  Image* collectable =
      MakeImage("CollectableImage", c, Sequences::BoardSpritePath(stage, "collectable"), kTopRight,
                {-210, -20}, {96, 96});
  collectable->raycastTarget = false;
  Text* counter = MakeLabel("CollectableCounter", c, "0/0", 56, kTopRight, {-30, -20}, {170, 96});

  // Palette: two rows beside home and the hint, filled column by column: the moves (left and
  // up, right and down), loop and function, the level's action; hidden buttons take no room.
  Image* palette = MakeImage("Palette", c, "", kTopLeft, {kTargetSize + 32, -kPaletteTop},
                             {kPaletteHeight, kPaletteHeight}, kPanel);
  palette->preserveAspect = false;
  auto* grid = palette->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {kTargetSize, kTargetSize};
  grid->spacing = {kGap, kGap};
  grid->padding = {kMargin, kMargin, kMargin, kMargin};
  grid->startAxis = GridLayoutGroup::Axis::Vertical;
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 2;
  palette->gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  auto* actionArea = palette->gameObject().AddComponent<Sequences::ActionArea>();
  Transform* p = &palette->transform();
  actionArea->LeftButton = PaletteButton(ButtonTemplateName(ActionType::goLeft), p);
  actionArea->UpButton = PaletteButton(ButtonTemplateName(ActionType::goUp), p);
  actionArea->RightButton = PaletteButton(ButtonTemplateName(ActionType::goRight), p);
  actionArea->DownButton = PaletteButton(ButtonTemplateName(ActionType::goDown), p);
  actionArea->LoopButton = PaletteButton(ButtonTemplateName(PieceKind::loop), p);
  actionArea->FunctionButton = PaletteButton(ButtonTemplateName(PieceKind::function), p);
  // The level's own actions (jump, shoot, grab: one per level at most) in the last cell.
  RectTransform* actions = MakeElement("Actions", p, kTopLeft, {}, {kTargetSize, kTargetSize});
  auto* actionGrid = actions->gameObject().AddComponent<GridLayoutGroup>();
  actionGrid->cellSize = {kTargetSize, kTargetSize};
  actionGrid->spacing = {kGap, kGap};
  actionArea->ActionsArea = &actions->gameObject();

  // The function body above the main program, marked by a tab above its left end.
  constexpr float kFunctionBottom = kMargin + kAreaHeight + kMargin;
  RectTransform* functionPanel = MakeElement("FunctionPanel", c, kBottomLeft,
                                             {kMargin, kFunctionBottom}, {kRowsWidth, kAreaHeight});
  functionPanel->anchorMax.x = 1;
  functionPanel->sizeDelta.x = kRowsWidth - 1920;
  functionPanel->gameObject().AddComponent<Sequences::FunctionArea>();
  MakeImage("FunctionMarker", functionPanel, Sequences::SequencesSprite("function_marker"),
            kTopLeft, {0, 96}, {96, 96})
      ->raycastTarget = false;
  GameObject* functionArea = ProgramArea("FunctionBody", functionPanel, 0, false);
  functionArea->rectTransform()->Stretch();
  actionArea->FunctionArea = &functionPanel->gameObject();

  // The main program and GO.
  GameObject* mainArea = ProgramArea("MainArea", c, kMargin, true);
  Button* go = MakeButton("GO", c, Sequences::SequencesSprite("go"), kBottomRight, {-12, kMargin},
                          {kTargetSize, kTargetSize});
  Button* goArrow = MakeButton("GOArrow", c, Sequences::SequencesSprite("go_arrow"), kBottomRight,
                               {-12, kFunctionBottom}, {kTargetSize, kTargetSize});

  // The board: centred in the space right of the palette, between the title and the rows.
  GameObject* levels = GameObject::Create("Levels");
  auto* frame = levels->AddComponent<Sequences::BoardFrame>();
  frame->canvas = canvas->rectTransform();
  frame->beside = {&palette->rectTransform()};
  frame->above = {mainArea->rectTransform(), functionPanel, goArrow->gameObject().rectTransform()};
  frame->topMargin = kPaletteTop;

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
