// Scene 4: the basic-programming game. The level's board (background, path of sockets,
// figure, start and goal) is in the world; the panel of shuffled pieces stands at the right
// edge, the category and level number at the top, the victory screen over everything.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/layout_group.h"
#include "game/basic_coding/button_action.h"
#include "game/basic_coding/end_level_canvas.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/hint_button.h"
#include "game/basic_coding/level_builder.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/basic_coding/victory_celebration.h"
#include "game/core/global_constant.h"
#include "game/sequences/end_level_button.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;
using namespace BasicCoding;

namespace {

constexpr Vector2 kRight{1.f, 0.5f};
constexpr const char* kSocketTemplate = "BasicSocket";
constexpr const char* kButtonTemplate = "BasicButtonAction";
constexpr float kButtonSize = kTargetSize;
// The panel's cells, its plate's rim and its distance from the screen's edges.
constexpr Vector2 kPanelSpacing{10, 12};
constexpr float kPlateRim = 14, kPanelEdge = 28, kPanelDown = 40;
// Room the interface leaves the board: the header above, a small edge elsewhere (the panel's
// side is added to it).
constexpr BoardMargins kBoardEdges{30, 30, 180, 30};
// Where MakeHomeButton puts home (from the top-left corner, y downwards).
constexpr Rect kHomeRect{30, 20, kTargetSize, kTargetSize};

struct Panel {
  Handle<RectTransform> panel, plate, bulb, home;
  Handle<GridLayoutGroup> grid;
  // The header: the category's title (and its shadow) and the level number's plate.
  Handle<RectTransform> title, titleShadow, number;
};

constexpr Vector2 kTitleAt{-120, -40}, kShadowOffset{4, -4}, kNumberAt{420, -30};
constexpr float kTitleWidth = 900, kNumberSize = 130;

// The header's title and number stand centred at the top (below a banner there), the number
// right of the title; where a panel at the right would hide the number they close up to the
// home button, the number first.
void ArrangeHeader(const Panel& parts, float canvasWidth, float panelLeft, float top) {
  const float centre = canvasWidth / 2, gap = 20;
  Vector2 title = kTitleAt - Vector2{0, top}, number = kNumberAt - Vector2{0, top};
  float width = kTitleWidth;
  if (centre + kNumberAt.x + kNumberSize / 2 + gap > panelLeft) {
    const float homeRight = kHomeRect.x + kHomeRect.width;
    number.x = homeRight + gap + kNumberSize / 2 - centre;
    const float left = homeRight + 2 * gap + kNumberSize, right = panelLeft - gap;
    width = std::min(kTitleWidth, right - left);
    title.x = (left + right) / 2 - centre;
  }
  if (RectTransform* t = parts.title.get()) {
    t->anchoredPosition = title;
    t->sizeDelta.x = width;
  }
  if (RectTransform* t = parts.titleShadow.get()) {
    t->anchoredPosition = title + kShadowOffset;
    t->sizeDelta.x = width;
  }
  if (RectTransform* t = parts.number.get()) t->anchoredPosition = number;
}

// The panel stands at the right edge (way 0) or along the bottom (way 1, which gives tall
// screens a larger board). It takes the fewest columns (at the right) or rows (at the
// bottom) its pieces need, so a short track leaves the board more room. The hint bulb stands
// beside its top-left corner at the right, beside its left end at the bottom. Nothing stands
// on a banner's strip: the interface keeps between the two.
BoardRoom ArrangePanel(const Panel& parts, int pieces, Vector2 canvasSize, ScreenInsets banner,
                       int way) {
  const bool bottom = way == 1;
  // Pieces as large as kTargetSize where the shape has room, never under 1.25 cm: on wide
  // shapes the units they give up go to the board, whose sockets are targets too.
  const float cell = std::min(kButtonSize, std::ceil(1.25f / CentimetresPerUnit(canvasSize)));
  const Vector2 step = Vector2{cell, cell} + kPanelSpacing;
  auto fitting = [](float room, float step, float spacing) {
    return std::max(1, static_cast<int>((room + spacing) / step));
  };
  pieces = std::max(pieces, 1);
  int columns, rows;
  if (bottom) {
    const float room = canvasSize.x - 2 * (kPanelEdge + kPlateRim) - kTargetSize - 60;
    columns = fitting(room, step.x, kPanelSpacing.x);
    rows = (pieces + columns - 1) / columns;
    columns = (pieces + rows - 1) / rows;
  } else {
    const float room = canvasSize.y - 2 * (kPanelDown + kPlateRim) - banner.top - banner.bottom;
    rows = fitting(room, step.y, kPanelSpacing.y);
    columns = (pieces + rows - 1) / rows;
    rows = (pieces + columns - 1) / columns;
  }
  const Vector2 size{columns * step.x - kPanelSpacing.x, rows * step.y - kPanelSpacing.y};
  const Vector2 anchor = bottom ? kBottomRight : kRight;
  const Vector2 at = bottom ? Vector2{-kPanelEdge, kPanelEdge + banner.bottom}
                            : Vector2{-kPanelEdge, -kPanelDown + (banner.bottom - banner.top) / 2};
  const Vector2 rim{kPlateRim, kPlateRim};
  if (RectTransform* panel = parts.panel.get()) {
    panel->anchorMin = panel->anchorMax = panel->pivot = anchor;
    panel->anchoredPosition = at;
    panel->sizeDelta = size;
  }
  if (GridLayoutGroup* grid = parts.grid.get()) {
    grid->constraintCount = columns;
    grid->cellSize = {cell, cell};
  }
  if (RectTransform* plate = parts.plate.get()) {
    plate->anchorMin = plate->anchorMax = plate->pivot = anchor;
    plate->anchoredPosition = at + Vector2{rim.x, bottom ? -rim.y : 0};
    plate->sizeDelta = size + rim * 2;
  }
  if (RectTransform* bulb = parts.bulb.get()) {
    bulb->anchorMin = bulb->anchorMax = bulb->pivot = bottom ? kBottomRight : kTopRight;
    bulb->anchoredPosition =
        bottom ? Vector2{-(kPanelEdge + size.x + kPlateRim + 30), kPanelEdge + banner.bottom}
               : Vector2{-size.x - 60, -170 - banner.top};
  }
  if (RectTransform* home = parts.home.get())
    home->anchoredPosition = {kHomeRect.x, -kHomeRect.y - banner.top};
  Rect homeRect = kHomeRect;
  homeRect.y += banner.top;
  BoardRoom room{kBoardEdges, {homeRect}};
  room.margins.top += banner.top;
  room.margins.bottom += banner.bottom;
  if (bottom)
    room.margins.bottom += kPanelEdge + size.y + kPlateRim;
  else
    room.margins.right += kPanelEdge + size.x + kPlateRim;
  ArrangeHeader(parts, canvasSize.x,
                bottom ? canvasSize.x : canvasSize.x - kPanelEdge - size.x - kPlateRim, banner.top);
  return room;
}

// Victory animation template name, stage picture.
constexpr std::array<std::pair<const char*, const char*>, 8> kVictories = {{
    {"victory_acuapark", "acuapark"},
    {"victory_laboratorio", "laboratorio"},
    {"victory_barco_pirata", "barcopirata"},
    {"victory_mono", "mono"},
    {"victory_topo", "topo"},
    {"victory_ninja", "ninja"},
    {"victory_rana", "rana"},
    {"victory_submarino", "submarino"},
}};

void BuildSocket(GameObject& root) {
  auto* marker = root.AddComponent<SpriteRenderer>();
  marker->SetSprite(kSocketSprite);
  marker->sortingOrder = kSocketOrder;
  GameObject* highlight = GameObject::Create("Highlight", &root.transform());
  auto* glow = highlight->AddComponent<SpriteRenderer>();
  glow->SetSprite("sprites/basic/tracks/highlight.svg");
  glow->sortingOrder = kSocketOrder;
  glow->materialAlpha = 0;  // Focus pulses it up to 0.8
  root.AddComponent<Socket>()->background = glow;
}

void BuildButtonAction(GameObject& root) {
  if (auto* rt = root.rectTransform()) rt->sizeDelta = {kButtonSize, kButtonSize};
  root.AddComponent<Image>()->preserveAspect = true;
  root.AddComponent<CanvasGroup>();
  Image* picture = MakeImage("Image", &root.transform(), "", kCenter, {0, 0}, {0, 0});
  picture->raycastTarget = false;
  // 86 % of the button, whatever size the panel gives it.
  RectTransform& pictureRect = picture->rectTransform();
  pictureRect.anchorMin = {0.07f, 0.07f};
  pictureRect.anchorMax = {0.93f, 0.93f};
  root.AddComponent<ButtonAction>()->image = picture;
}

void BuildVictory(GameObject& root, const std::string& stagePicture) {
  if (auto* rt = root.rectTransform()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = kCenter;
    rt->anchoredPosition = {0, 40};
    rt->sizeDelta = {1000, 560};
  }
  const Color gold = Color::FromBytes(255, 214, 64);
  MakeImage("Star0", &root.transform(), UiSprite("star"), kCenter, {-380, 120}, {150, 150}, gold)
      ->raycastTarget = false;
  MakeImage("Star1", &root.transform(), UiSprite("star"), kCenter, {0, 230}, {190, 190}, gold)
      ->raycastTarget = false;
  MakeImage("Star2", &root.transform(), UiSprite("star"), kCenter, {380, 120}, {150, 150}, gold)
      ->raycastTarget = false;
  MakeImage("Confetti", &root.transform(), "sprites/basic/victory/confetti.svg", kCenter, {0, 0},
            {1000, 560})
      ->raycastTarget = false;
  MakeImage("Character", &root.transform(), "sprites/stages/" + stagePicture + ".svg", kCenter,
            {0, -60}, {420, 420})
      ->raycastTarget = false;
  root.AddComponent<VictoryCelebration>();
}

void RegisterBasicTemplates(World& world) {
  if (!world.HasTemplate(kSocketTemplate)) world.RegisterTemplate(kSocketTemplate, BuildSocket);
  if (!world.HasTemplate(kButtonTemplate))
    world.RegisterTemplate(kButtonTemplate, BuildButtonAction);
  for (const auto& [name, picture] : kVictories) {
    if (world.HasTemplate(name)) continue;
    const std::string stagePicture = picture;
    world.RegisterTemplate(name,
                           [stagePicture](GameObject& root) { BuildVictory(root, stagePicture); });
  }
}

void BuildHeader(Transform* c, GameManager* game, Panel& parts) {
  const Color shadow = Color{0.1f, 0.12f, 0.25f, 0.45f};
  Text* categoryShadow = MakeLabel("LevelCategoryShadow", c, "", 72, kTop, kTitleAt + kShadowOffset,
                                   {kTitleWidth, 110}, TextAnchor::MiddleCenter, shadow);
  Text* category = MakeLabel("LevelCategory", c, "", 72, kTop, kTitleAt, {kTitleWidth, 110},
                             TextAnchor::MiddleCenter, Color::white());
  Image* plate = MakeImage("LevelTitleBackground", c, UiSprite("button_round"), kTop, kNumberAt,
                           {kNumberSize, kNumberSize});
  plate->raycastTarget = false;
  Text* title = MakeLabel("LevelTitle", &plate->transform(), "", 66, kCenter, {0, 4}, {120, 110},
                          TextAnchor::MiddleCenter, Color::white());
  auto* header = plate->gameObject().AddComponent<LevelHeader>();
  header->_LevelCategory = category;
  header->_LevelCategoryShadow = categoryShadow;
  header->_LevelTitleBackground = plate;
  header->_LevelTitle = title;
  game->levelHeader = header;
  parts.title = &category->rectTransform();
  parts.titleShadow = &categoryShadow->rectTransform();
  parts.number = &plate->rectTransform();
}

void BuildPanel(Transform* c, GameManager* game, Panel& parts) {
  Image* plate = MakeImage("PanelBackground", c, "sprites/basic/ui/panel.svg", kRight, {0, 0}, {});
  plate->preserveAspect = false;
  plate->raycastTarget = false;
  RectTransform* panel = MakeElement("SlicesActionPanel", c, kRight, {0, 0}, {});
  auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {kButtonSize, kButtonSize};
  grid->spacing = kPanelSpacing;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->childAlignment = TextAnchor::MiddleCenter;
  game->_slicesActionPanel = panel;
  parts.panel = panel;
  parts.plate = &plate->rectTransform();
  parts.grid = grid;
}

// The light bulb beside the panel's top and the pointing hand above everything else.
RectTransform* BuildHint(Transform* c) {
  Button* bulb = MakeButton("HintButton", c, "sprites/sequences/hint_bulb.svg", kTopRight,
                            {-60, -170}, {kTargetSize, kTargetSize});
  bulb->gameObject().GetComponent<Image>()->preserveAspect = true;
  Image* hand = MakeImage("Hand", c, "sprites/sequences/end/hand.svg", kCenter, {0, 0}, {170, 170});
  hand->raycastTarget = false;
  hand->rectTransform().pivot = {0.38f, 0.96f};  // the fingertip
  // On the canvas, which stays active while the bulb comes and goes.
  auto* hint = c->gameObject().AddComponent<HintButton>();
  hint->bulb = &bulb->gameObject();
  hint->hand = &hand->gameObject();
  hand->gameObject().SetActive(false);
  const Handle<HintButton> handle = hint;
  bulb->onClick.Subscribe([handle] {
    if (handle) handle->ShowHint();
  });
  return bulb->gameObject().rectTransform();
}

void BuildVictoryScreen() {
  GameObject* canvas = MakeCanvas("VictoryCanvas", 10);
  Transform* c = &canvas->transform();
  RectTransform* panel = MakeStretched("EndLevelVictoryPanel", c);
  auto* dim = panel->gameObject().AddComponent<Image>();
  dim->color = Color::FromBytes(34, 40, 82, 242);
  RectTransform* glowRect = MakeStretched("Glow", panel);
  auto* glow = glowRect->gameObject().AddComponent<Image>();
  glow->SetSprite("sprites/basic/victory/glow.svg");
  glow->raycastTarget = false;
  Text* text = MakeLabel("VictoryText", panel, "", 110, kTop, {0, -60}, {1500, 160},
                         TextAnchor::MiddleCenter, Color::FromBytes(255, 214, 64));
  text->gameObject().SetActive(false);
  Button* again = MakeButton("ButtonAgain", panel, "sprites/basic/ui/again.svg", kBottom,
                             {-200, 60}, {240, 240});
  Button* next =
      MakeButton("ButtonNext", panel, "sprites/basic/ui/next.svg", kBottom, {200, 60}, {240, 240});
  // As in the sequences game, the choices rise only once the board is dimmed and the result
  // shown.
  for (Button* b : {again, next}) b->gameObject().AddComponent<Sequences::EndLevelButton>();
  RectTransform* banner = MakeElement("Banner", panel, kBottom, {0, 0}, {1920, 0});

  auto* end = canvas->AddComponent<EndLevelCanvas>();
  end->_endLevelVictoryPanel = &panel->gameObject();
  end->victoryText = text;
  end->_banner_vicotry = &banner->gameObject();
  end->_button_Again_vicotry = &again->gameObject();
  end->_button_Next_vicotry = &next->gameObject();
  OnClick(again, end, [](auto& target) { target.TryAgain(); });
  OnClick(next, end, [](auto& target) { target.NextLevel(); });
  panel->gameObject().SetActive(false);
}

}  // namespace

void BuildBasicProgramingScene() {
  EnsurePersistentRoot();
  World& world = World::Current();
  RegisterBasicTemplates(world);
  // The hub first: every board component subscribes to it when it becomes active.
  GameObject::Create("EventManager")->AddComponent<EventManager>();

  // The board is centred on the world origin; once it is built the game manager fits the
  // camera so that the board fills the room left of the panel and below the header.
  GameObject* camera = MakeCamera(Color::FromBytes(150, 212, 245), 6);
  camera->transform().SetPosition({3.5f, 0, -10});

  GameObject* background = GameObject::Create("Background");
  auto* backgroundRenderer = background->AddComponent<SpriteRenderer>();
  backgroundRenderer->sortingOrder = -100;
  GameObject* levels = GameObject::Create("Levels");

  GameObject* canvas = MakeCanvas("Canvas");
  Transform* c = &canvas->transform();
  auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
  game->_levels = &levels->transform();
  game->backGround = backgroundRenderer;
  game->_GO_Socket = kSocketTemplate;
  game->_GO_ButtonAction = kButtonTemplate;
  game->boardCanvas = canvas->GetComponent<CanvasScaler>();
  Panel panel;
  BuildHeader(c, game, panel);
  BuildPanel(c, game, panel);
  panel.home =
      MakeHomeButton(c, GlobalConstant::Scenes::levelSelector)->transform().asRectTransform();

  panel.bulb = BuildHint(c);
  game->arrangeInterface = [panel](int pieces, Vector2 canvasSize, ScreenInsets banner, int way) {
    return ArrangePanel(panel, pieces, canvasSize, banner, way);
  };
  game->interfaceArrangements = 2;
  BuildVictoryScreen();
}

}  // namespace scenes
