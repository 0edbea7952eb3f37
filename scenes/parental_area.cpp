// Object names here are the paths automation taps (docs/automation.md, "Parental area").
#include "scenes/parental_area.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/ui/layout_group.h"
#include "engine/resources/resources.h"
#include "game/AdsManager/modify_consent_button.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/texts/text_keys.h"
#include "game/parental/control_parental.h"
#include "game/parental/parental_control_manager.h"
#include "game/parental/rate_after_gate.h"
#include "game/parental/rate_controller.h"
#include "game/parental/rate_functions.h"
#include "game/parental/rate_nativo.h"
#include "game/parental/review_stars_dialog.h"
#include "game/parental/settings.h"
#include "game/parental/sound_switch.h"
#include "scenes/parents_progress_view.h"
#include "scenes/ui_kit.h"
#include "services/review/desktop_review_service.h"

namespace scenes {
namespace {

using namespace engine;

// Builds the parents' button and the hidden overlay tree behind it: a backdrop, a number-pad gate,
// the settings panel, a rating popup and a star dialog. The button asks ParentalControlManager to
// show the area; the manager holds the backdrop, gate and panel, and the close buttons of both
// screens go back to it. The popup's rate button goes through RateAfterGate, while RateNativo gets
// a factory that wraps the star dialog in a review service. The builders create and connect
// objects; the reaction to a tap lives in the components.
constexpr const char* kReviewConfigFile = "config/review.json";

const Color kDim = Color::FromBytes(20, 24, 48, 150);
const Color kGreen = Color::FromBytes(120, 200, 120);
const Color kBlue = Color::FromBytes(130, 190, 240);
const Color kCoral = Color::FromBytes(240, 150, 130);
const Color kSand = Color::FromBytes(250, 225, 160);

std::string Sprite(const std::string& name) {
  return "sprites/parental/" + name + ".svg";
}

// The lookup happens once, while the label is being built. Without a current DataManager the key
// itself becomes the text, so a label is still created.
std::string T(std::string_view key) {
  if (auto* data = DataManager::current()) return data->Text(key);
  return std::string(key);
}

// A full-screen dimmer that swallows taps, so nothing under an open dialog reacts.
Image* Dimmer(const std::string& name, Transform* parent) {
  Image* dim = MakeStretched(name, parent)->gameObject().AddComponent<Image>();
  dim->color = kDim;
  return dim;
}

Image* Panel(const std::string& name, Transform* parent, Vector2 size) {
  return MakeFrame(name, parent, kCenter, {}, size);
}

Button* LabelledButton(const std::string& name, Transform* parent, const std::string& sprite,
                       Vector2 anchor, Vector2 position, Vector2 size, const std::string& text,
                       Color tint, float fontSize = 44) {
  Button* button = MakeButton(name, parent, sprite, anchor, position, size, tint);
  // The text box is 40 narrower and 20 lower than the button, so a 600-wide button leaves 560 for
  // its text. A button less than 40 wide or 20 high would give a negative box.
  MakeLabel("Label", &button->transform(), text, fontSize, kCenter, {0, 4},
            {size.x - 40, size.y - 20});
  return button;
}

Button* IconButton(const std::string& name, Transform* parent, const std::string& icon,
                   Vector2 anchor, Vector2 position, float size) {
  Button* button = MakeButton(name, parent, icon, anchor, position, {size, size});
  button->gameObject().GetComponent<Image>()->preserveAspect = true;
  return button;
}

// Fills the gate with digit slots and a keypad, all driven by one controlParental on the gate
// object. Its link to the panel is set later, in AddParentalArea.
void BuildGate(GameObject* gateObject, ParentalControlManager* manager) {
  Transform* gate = &gateObject->transform();
  Panel("Frame", gate, {1240, 1000});
  MakeLabel("Title", gate, T(TextKeys::PARENTAL_GATE_TITLE), 64, kCenter, {0, 330}, {900, 90});
  MakeLabel("Hint", gate, T(TextKeys::PARENTAL_GATE_HINT), 40, kCenter, {0, 248}, {900, 64},
            TextAnchor::MiddleCenter, kInk, false);
  auto* control = gateObject->AddComponent<controlParental>();
  // Slot centres start at -195 and step by 130, so four slots stand at -195, -65, 65 and 195,
  // centred on the frame. A different kSlots needs a new starting x to stay centred.
  for (int i = 0; i < controlParental::kSlots; ++i) {
    Image* slot = MakeImage("Slot" + std::to_string(i), gate, Sprite("slot"), kCenter,
                            {-195.f + 130.f * static_cast<float>(i), 112}, {110, 132});
    Text* digit = MakeLabel("Digit", &slot->transform(), "", 72, kCenter, {0, 6}, {100, 110});
    // Pushed from left to right, so digits[i] is the label inside Slot i.
    control->digits.push_back(digit);
  }
  // 1 2 3 4 5 / 6 7 8 9 0 under the slots, delete beside them: two rows of keys a grown-up's
  // finger can hit, inside the frame's sheet.
  const Vector2 keySize{190, kParentTarget};
  // Turns a cell from 0 to 9 into a position, five cells to a row. Cell 7 is column 2 of row 1: x
  // is -408 + 2 * 204 = 0, and y is one key height plus 14 below the first row. The step of 204
  // leaves the same gap of 14 between keys 190 wide.
  auto keyAt = [](int cell) {
    return Vector2{-408.f + 204.f * static_cast<float>(cell % 5),
                   -62.f - (kParentTarget + 14) * static_cast<float>(cell / 5)};
  };
  for (int digit = 0; digit <= 9; ++digit) {
    // Zero goes after nine: digit 1 takes cell 0, digit 9 takes cell 8 and digit 0 takes cell 9,
    // the end of the second row.
    const int cell = digit == 0 ? 9 : digit - 1;
    Button* key = LabelledButton("Key" + std::to_string(digit), gate, Sprite("key"), kCenter,
                                 keyAt(cell), keySize, std::to_string(digit), kSand, 60);
    // The digit is captured by value, so each key keeps its own number after the loop moves on.
    OnClick(key, control, [digit](auto& target) { target.InsertNumber(digit); });
  }
  // Shares x 408 with the last key column and y 112 with the slots, so it sits directly above the
  // 5 key.
  Button* erase = MakeButton("Delete", gate, Sprite("key"), kCenter, {408, 112}, keySize, kCoral);
  MakeImage("Icon", &erase->transform(), Sprite("delete"), kCenter, {0, 4}, {80, 80});
  OnClick(erase, control, [](auto& target) { target.Erase(); });
  Button* close = IconButton("Close", gate, UiSprite("close"), kCenter, {570, 450}, kParentTarget);
  OnClick(close, manager, [](auto& target) { target.HideParentalControl(); });
}

// Builds the panel behind the gate. One Settings component serves the version label, the links and
// the social icons; sound, privacy choices and progress each have a component of their own.
void BuildPanel(GameObject* panelObject, ParentalControlManager* manager) {
  Transform* panel = &panelObject->transform();
  Panel("Frame", panel, {1560, 1060});
  // Everything stands on the frame's inner sheet (x within 663 of the centre, y from -381 to
  // 413): the title row with the version at its right end, the links on the left, the
  // social icons, the sound and the progress on the right.
  MakeLabel("Title", panel, T(TextKeys::PARENTS_AREA_TITLE), 64, kCenter, {0, 365}, {600, 90});
  auto* settings = panelObject->AddComponent<Settings>();
  MakeLabel("VersionCaption", panel, T(TextKeys::VERSION), 32, kCenter, {380, 365}, {160, 50},
            TextAnchor::MiddleRight, kInk, false);
  settings->version = MakeLabel("Version", panel, "", 32, kCenter, {540, 365}, {140, 50},
                                TextAnchor::MiddleLeft, kInk, false);

  // Left: the store and the publisher's pages, one wide button each.
  RectTransform* column = MakeElement("Links", panel, kCenter, {-350, -31}, {620, 696});
  // A vertical group, although the variable and the Settings field are called hlg. Three gaps of 8
  // leave 672 of the column's 696 units, so the four buttons fit as long as kParentTarget is at
  // most 168.
  auto* hlg = column->gameObject().AddComponent<VerticalLayoutGroup>();
  hlg->spacing = 8;
  hlg->childForceExpandHeight = false;
  hlg->childAlignment = TextAnchor::UpperCenter;
  settings->hlg = hlg;
  struct Link {
    const char* name;
    std::string_view key;
    // A pointer to a Settings method, so a single loop can build the buttons and wire each one to
    // its own action.
    void (Settings::*open)();
    Color tint;
  };
  for (const Link& link :
       {Link{"RateApp", TextKeys::RATE_APP, &Settings::RateApp, kGreen},
        Link{"MoreGames", TextKeys::MORE_GAMES, &Settings::MoreGames, kBlue},
        Link{"Website", TextKeys::WEBSITE, &Settings::OpenPellora, kSand},
        Link{"Privacy", TextKeys::PRIVACY_POLICY, &Settings::OpenPrivacy, kSand}}) {
    Button* button = LabelledButton(link.name, column, UiSprite("button_wide"), kTop, {},
                                    {600, kParentTarget}, T(link.key), link.tint);
    OnClick(button, settings, link.open);
  }

  // Right: follow us, then the sound switch.
  MakeLabel("FollowUs", panel, T(TextKeys::FOLLOW_US), 44, kCenter, {310, 262}, {600, 66});
  struct Social {
    const char* name;
    const char* icon;
    void (Settings::*open)();
  };
  constexpr float kSocialStep = kParentTarget + 8;
  // Starts one and a half steps left of 310, so the four icons lie at -1.5, -0.5, 0.5 and 1.5
  // steps around that centre, under the middle of the caption. A fifth icon would need a start two
  // steps to the left.
  float x = 310 - 1.5f * kSocialStep;
  for (const Social& s : {Social{"Twitter", "social_twitter", &Settings::OpenTwitter},
                          Social{"Facebook", "social_facebook", &Settings::OpenFacebook},
                          Social{"Instagram", "social_instagram", &Settings::OpenInstagram},
                          Social{"Tiktok", "social_tiktok", &Settings::OpenTiktok}}) {
    Button* button = IconButton(s.name, panel, Sprite(s.icon), kCenter, {x, 136}, kParentTarget);
    OnClick(button, settings, s.open);
    x += kSocialStep;
  }
  Button* sound = MakeButton("Sound", panel, UiSprite("button_round"), kCenter, {150, -52},
                             {kParentTarget + 12, kParentTarget + 12}, kGreen);
  auto* soundSwitch = sound->gameObject().AddComponent<SoundSwitch>();
  // The picture starts as the "on" icon and the state label starts empty; SoundSwitch gets both of
  // them, along with the two sprite paths it can choose from.
  soundSwitch->icon =
      MakeImage("Icon", &sound->transform(), Sprite("sound_on"), kCenter, {0, 4}, {110, 110});
  soundSwitch->iconOn = Sprite("sound_on");
  soundSwitch->iconOff = Sprite("sound_off");
  soundSwitch->label =
      MakeLabel("State", panel, "", 40, kCenter, {440, -52}, {380, 60}, TextAnchor::MiddleLeft);
  OnClick(sound, soundSwitch, [](auto& target) { target.Toggle(); });

  // Progress per stage, the reset of a category and the language, on a sheet of their own.
  const Handle<GameObject> progressView = BuildParentsProgressView(panel);
  Button* progress =
      LabelledButton("ProgressButton", panel, UiSprite("button_wide"), kCenter, {165, -262},
                     {290, kParentTarget}, T(TextKeys::PROGRESS), kBlue, 40);
  // The view is built inactive, and this tap opens it. The handle is tested first, so a tap after
  // the view is gone does nothing.
  progress->onClick.Subscribe([progressView] {
    if (progressView) progressView->SetActive(true);
  });

  // Privacy choices: only where the consent service requires them (hidden otherwise).
  Button* privacy =
      LabelledButton("PrivacyButton", panel, UiSprite("button_wide"), kCenter, {475, -262},
                     {290, kParentTarget}, T(TextKeys::PRIVACY_CHOICES), kBlue, 34);
  auto* consent = privacy->gameObject().AddComponent<Vantora::ModifyConsentButton>();
  // The component is given the very button it sits on, so whatever it does to _buttonObject also
  // affects its own object.
  consent->_buttonObject = &privacy->gameObject();
  privacy->onClick.Subscribe([handle = Handle<Vantora::ModifyConsentButton>(consent)] {
    if (auto* c = handle.get()) c->ButtonClick();
  });

  Button* close = IconButton("Close", panel, UiSprite("close"), kCenter, {700, 450}, kParentTarget);
  OnClick(close, manager, [](auto& target) { target.HideParentalControl(); });
  // Over everything else of the panel.
  progressView->transform().SetAsLastSibling();
}

// Builds the five-star dialog, inactive. The component sits on the dimmer, which is the parent of
// everything else here, so switching that one object shows or hides the whole dialog.
ReviewStarsDialog* BuildReviewDialog(Transform* root) {
  Image* dim = Dimmer("ReviewDialog", root);
  Transform* t = &dim->transform();
  Image* frame = Panel("Frame", t, {1060, 700});
  frame->color = Color::white();
  auto* dialog = dim->gameObject().AddComponent<ReviewStarsDialog>();
  MakeLabel("Title", t, T(TextKeys::RATE_TITLE), 52, kCenter, {0, 200}, {760, 80});
  for (int i = 1; i <= 5; ++i) {
    // Star i is centred at -360 + 180 * (i - 1): star 1 at -360, star 3 at 0 and star 5 at 360.
    Button* star = IconButton("Star" + std::to_string(i), t, UiSprite("star"), kCenter,
                              {-360.f + 180.f * static_cast<float>(i - 1), 40}, kParentTarget);
    // The vector counts from 0 while GiveStars receives 1 to 5, so star i is stars[i - 1].
    dialog->stars.push_back(star->gameObject().GetComponent<Image>());
    OnClick(star, dialog, [i](auto& target) { target.GiveStars(i); });
  }
  Button* later = LabelledButton("NotNow", t, UiSprite("button_wide"), kCenter, {0, -150},
                                 {380, kParentTarget}, T(TextKeys::RATE_LATER), kSand, 40);
  OnClick(later, dialog, [](auto& target) { target.Dismiss(); });
  dim->gameObject().SetActive(false);
  return dialog;
}

// Builds the rating popup, inactive. Its buttons have two targets: "Rate" goes to the
// RateAfterGate passed in, which must therefore exist already, while "Later" and "Never" go to the
// popup's own RateFunctions.
RateFunctions* BuildRatePopup(Transform* root, RateAfterGate* afterGate) {
  Image* dim = Dimmer("RatePopup", root);
  Transform* t = &dim->transform();
  Panel("Frame", t, {1100, 1000});
  auto* popup = dim->gameObject().AddComponent<RateFunctions>();
  MakeImage("Star", t, UiSprite("star"), kCenter, {0, 316}, {140, 140});
  MakeLabel("Title", t, T(TextKeys::RATE_TITLE), 60, kCenter, {0, 195}, {900, 90});
  MakeLabel("Text", t, T(TextKeys::RATE_TEXT), 40, kCenter, {0, 85}, {900, 110},
            TextAnchor::MiddleCenter, kInk, false);
  Button* yes = LabelledButton("Rate", t, UiSprite("button_wide"), kCenter, {0, -60},
                               {520, kParentTarget}, T(TextKeys::RATE_YES), kGreen);
  OnClick(yes, afterGate, [](auto& target) { target.AskForTheGate(); });
  Button* later = LabelledButton("Later", t, UiSprite("button_wide"), kCenter, {-230, -250},
                                 {400, kParentTarget}, T(TextKeys::RATE_LATER), kSand, 40);
  OnClick(later, popup, [](auto& target) { target.CloseRate(); });
  Button* never = LabelledButton("Never", t, UiSprite("button_wide"), kCenter, {230, -250},
                                 {400, kParentTarget}, T(TextKeys::RATE_NEVER), kSand, 40);
  OnClick(never, popup, [](auto& target) { target.DontShowAgainRate(); });
  dim->gameObject().SetActive(false);
  return popup;
}

// A missing file quietly gives the default configuration. A file that fails to parse also gives
// the defaults but logs the error, and none of its values are kept, so a half-read configuration
// is never used.
services::ReviewConfig LoadReviewConfig() {
  const auto text = Resources::LoadText(kReviewConfigFile);
  if (!text) return {};
  services::ReviewConfigResult result = services::ParseReviewConfig(*text, kReviewConfigFile);
  if (!result.error.empty()) {
    log::Error(result.error + "; the review service keeps its defaults");
    return {};
  }
  return result.config;
}

}  // namespace

void AddParentalArea(Transform* menuCanvas) {
  // The parents' button: the one way into the area, and it always meets the gate first.
  Button* parents = MakeButton("ParentsButton", menuCanvas, UiSprite("button_round"), kTopRight,
                               {-30, -20}, {kTargetSize, kTargetSize}, kSand);
  MakeImage("Icon", &parents->transform(), UiSprite("parents"), kCenter, {0, 6}, {150, 150});
  MakeLabel("ParentsLabel", menuCanvas, T(GlobalConstant::ZONAPARENTALTXT), 38, kTopRight,
            {-12, -248}, {260, 56});

  // This root holds the overlay's screens and stays active itself; only its children are closed.
  // The manager and the rating components sit on it, so closing a screen does not deactivate them.
  Transform* root = MakeStretched("ParentalArea", menuCanvas);
  GameObject& area = root->gameObject();
  area.SetTag(kForParentsTag);
  auto* manager = area.AddComponent<ParentalControlManager>();
  OnClick(parents, manager, [](auto& target) { target.ShowParentalContro(); });

  // The order of creation is the order of the children: backdrop, gate, panel, rating popup,
  // review dialog. Keep the backdrop first, or it would cover the screens it is meant to stand
  // behind.
  Image* backdrop = Dimmer("Backdrop", root);
  GameObject* gate = &MakeStretched("Gate", root)->gameObject();
  GameObject* panel = &MakeStretched("Panel", root)->gameObject();
  BuildGate(gate, manager);
  BuildPanel(panel, manager);
  // BuildGate receives only the gate and the manager, so the panel is linked here. It must be the
  // same object that the manager gets as its settings.
  gate->GetComponent<controlParental>()->Settings = panel;
  manager->backGround = &backdrop->gameObject();
  manager->parentalControl = gate;
  manager->settings = panel;

  // RateAfterGate and the popup refer to each other, so the link is made in two steps: this object
  // is created first for the popup's "Rate" button, then it receives the finished popup.
  auto* afterGate =
      MakeStretched("RateAfterGate", root)->gameObject().AddComponent<RateAfterGate>();
  RateFunctions* popup = BuildRatePopup(root, afterGate);
  afterGate->rateFunctions = popup;
  ReviewStarsDialog* dialog = BuildReviewDialog(root);

  auto* rate = area.AddComponent<RateController>();
  rate->rateFunctions = popup;
  auto* nativo = area.AddComponent<RateNativo>();
  const Handle<ReviewStarsDialog> dialogHandle = dialog;
  // Runs when a review client is asked for, not while the menu is built. Each call reads the
  // configuration again and makes a new service and a new dialog adapter, but all of them share
  // the one star dialog through its handle.
  nativo->createReviewClient = [dialogHandle]() -> std::shared_ptr<services::ReviewService> {
    return std::make_shared<services::DesktopReviewService>(
        std::make_shared<InGameReviewDialog>(dialogHandle), LoadReviewConfig());
  };

  // The rating popup and the review dialog are missing from this list because their builders have
  // already closed them. A new screen under the root must be closed in one of these two ways, or
  // it shows as soon as the menu opens.
  for (GameObject* closed : {&backdrop->gameObject(), gate, panel, &afterGate->gameObject()})
    closed->SetActive(false);
}

}  // namespace scenes
