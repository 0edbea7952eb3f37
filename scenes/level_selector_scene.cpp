// Scene 3: the level selector of one stage: the stage's background, a grid of square level
// buttons (locked ones carry a padlock), and the popup that opens a locked level after a
// rewarded video.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/layout_group.h"
#include "game/core/flow/level_button.h"
#include "game/core/flow/level_selector_manager.h"
#include "game/core/flow/locked_game_popup.h"
#include "game/core/global_constant.h"
#include "game/core/texts/set_text.h"
#include "game/core/ui/loading_button_behavior.h"
#include "game/core/ui/rotate_ui.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

// Defined beside the map scene, so this declaration has to stay outside the unnamed namespace and
// match that definition.
void RegisterMapTemplates(World& world);

namespace {

// The same name registers the template and tells the selector what to make; the two must agree.
constexpr const char* kLevelButtonTemplate = "LevelButton";

// Fills a new object as one level button. Without a RectTransform it adds nothing at all. The
// number starts empty, the padlock and star start hidden, and LevelButton receives pointers to all
// of them.
void BuildLevelButton(GameObject& root) {
  auto* rt = root.rectTransform();
  if (!rt) return;
  rt->sizeDelta = {kTargetSize + 6, kTargetSize + 6};
  auto* image = root.AddComponent<Image>();
  auto* button = root.AddComponent<Button>();
  Text* number = MakeLabel("Text", &root.transform(), "", 100, kCenter, {0, 6}, {200, 160},
                           TextAnchor::MiddleCenter, Color::white());
  Image* lock = MakeImage("Bloqueo", &root.transform(), UiSprite("lock"), kBottomRight, {14, -14},
                          {100, 100});
  // The padlock and star hang over the button's corners; not being ray targets, they leave taps on
  // the overlap to the button.
  lock->raycastTarget = false;
  lock->gameObject().SetActive(false);
  Image* star =
      MakeImage("SolvedStar", &root.transform(), UiSprite("star"), kTopRight, {18, 18}, {96, 96});
  star->raycastTarget = false;
  star->gameObject().SetActive(false);
  auto* level = root.AddComponent<LevelButton>();
  level->solvedMark = &star->gameObject();
  level->_Text = number;
  level->_image = image;
  level->_bloqueo = &lock->gameObject();
  OnClick(button, level, [](auto& target) { target.Click(); });
}

// Builds the popup hidden and returns its component for the selector to keep. Both buttons act
// only through LockedGamePopup: play asks for the rewarded video, close dismisses.
LockedGamePopup* BuildLockedPopup(Transform* canvas) {
  RectTransform* root = MakeStretched("LockedGamePopup", canvas);
  auto* dim = root->gameObject().AddComponent<Image>();
  dim->color = Color{0.1f, 0.12f, 0.25f, 0.55f};  // catches taps behind the popup
  Image* panel = MakeFrame("Panel", root, kCenter, {0, 0}, {1100, 700});
  Text* message = MakeLabel("Message", &panel->transform(), "", 58, kTop, {0, -84}, {900, 200});
  // The label is created empty; SetText carries the code of the text it shows.
  message->gameObject().AddComponent<SetText>()->textCode = GlobalConstant::WATCHREWARDEDTXT;
  message->wrap = true;

  Button* play = MakeButton("PlayButton", &panel->transform(), UiSprite("button_wide"), kBottom,
                            {0, 104}, {540, 240}, Color::FromBytes(120, 200, 90));
  auto* group = play->gameObject().AddComponent<CanvasGroup>();
  MakeImage("Icon", &play->transform(), UiSprite("play_video"), kCenter, {-150, 0}, {150, 150})
      ->raycastTarget = false;
  Text* playLabel = MakeLabel("Label", &play->transform(), "", 50, kCenter, {70, 0}, {300, 120},
                              TextAnchor::MiddleCenter, Color::white());
  playLabel->gameObject().AddComponent<SetText>()->textCode = GlobalConstant::BOTONREWARDEDTXT;
  // Made after the icon and label, so it is drawn over them in the middle of the button.
  Image* spinner =
      MakeImage("Loading", &play->transform(), UiSprite("loading"), kCenter, {0, 0}, {130, 130});
  spinner->raycastTarget = false;
  spinner->gameObject().AddComponent<RotateUI>();
  // Holds both sides of the play button's look, the group on the whole button and the spinner
  // object, and is what the popup gets as its play button.
  auto* loading = play->gameObject().AddComponent<LoadingButtonBehavior>();
  loading->m_buttonCG = group;
  loading->m_loadingGO = &spinner->gameObject();

  Button* close = MakeButton("CloseButton", &panel->transform(), UiSprite("close"), kTopRight,
                             {60, 60}, {kTargetSize, kTargetSize});
  auto* popup = root->gameObject().AddComponent<LockedGamePopup>();
  popup->m_PlayButton = loading;
  OnClick(play, popup, [](auto& target) { target.ClickRewardedPlayButton(); });
  OnClick(close, popup, [](auto& target) { target.Close(); });
  // Hidden only after all is wired; the dim, being on this same root, goes with it and stops
  // catching taps.
  root->gameObject().SetActive(false);
  return popup;
}

}  // namespace

// Covers the map's category templates as well as the level button, so one call serves both scenes.
// It has to come before a scene that makes objects from these names.
void RegisterTemplates(World& world) {
  RegisterMapTemplates(world);
  world.RegisterTemplate(kLevelButtonTemplate, BuildLevelButton);
}

// Children are drawn in the order they are made: the background comes first, behind everything,
// and the locked popup last, so that its dim covers the title, grid and home button.
void BuildLevelSelectorScene() {
  EnsurePersistentRoot();
  MakeCamera(Color::FromBytes(150, 212, 245));
  GameObject* canvas = MakeCanvas("Canvas");
  Transform* c = &canvas->transform();
  Image* background = MakeImage("Background", c, "", kCenter, {}, {});
  background->coverAspect = true;  // never stretched, whatever the screen's shape
  background->raycastTarget = false;
  background->rectTransform().Stretch();
  Text* title = MakeLabel("Title", c, "", 84, kTop, {0, -60}, {1200, 120});
  RectTransform* grid = MakeElement("Grid", c, kCenter, {0, -70}, {1500, 720});
  auto* layout = grid->gameObject().AddComponent<GridLayoutGroup>();
  // Must match the size BuildLevelButton gives its root.
  layout->cellSize = {kTargetSize + 6, kTargetSize + 6};
  layout->spacing = {44, 44};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Five columns and four gaps take 5 * (kTargetSize + 6) + 4 * 44 = 5 * kTargetSize + 206 units,
  // which stays within the grid's 1500 while kTargetSize is at most 258.
  layout->constraintCount = 5;
  layout->childAlignment = TextAnchor::MiddleCenter;
  MakeHomeButton(c, GlobalConstant::Scenes::map);

  auto* selector = canvas->AddComponent<LevelSelectorManager>();
  selector->grid = grid;
  selector->_GO_LevelButton = kLevelButtonTemplate;
  selector->Background = background;
  selector->title = title;
  // Turns "mono" into "sprites/stages/mono_background.svg". The name is the picture's file name,
  // which can differ from the field's: barco_Background takes "barcopirata".
  auto stage = [](const char* name) {
    return Sprite::Load("sprites/stages/" + std::string(name) + "_background.svg");
  };
  selector->acuapark_Background = stage("acuapark");
  selector->laboratorio_Background = stage("laboratorio");
  selector->barco_Background = stage("barcopirata");
  selector->mono_Background = stage("mono");
  selector->topo_Background = stage("topo");
  selector->ninja_Background = stage("ninja");
  selector->rana_Background = stage("rana");
  selector->submarino_Background = stage("submarino");
  // The ninja's night and the submarine's deep sea are darker than the title.
  const Color moonlight = Color::FromBytes(255, 246, 214);
  // The stage's enum value is the index into the colours; only these two entries are set here, the
  // rest keep what the selector starts with.
  for (GlobalConstant::Peana dark :
       {GlobalConstant::Peana::Ninja, GlobalConstant::Peana::Submarino})
    selector->stageTitleColour[static_cast<int>(dark)] = moonlight;
  // Added last for the drawing order, and handed over while still inactive.
  selector->lockedGamePopup = BuildLockedPopup(c);
}

}  // namespace scenes
