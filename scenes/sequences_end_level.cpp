// The end-of-level panels fill the screen: a backdrop that dims the board, a tint layer, the
// level's animation, a ribbon with the text in the upper half and the big round buttons at
// the bottom (220 units, well above the 1.2 cm a small finger needs).
#include "scenes/sequences_end_level.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/stage_theme.h"
#include "game/sequences/board_art.h"
#include "game/sequences/end_level_button.h"
#include "game/sequences/end_level_canvas.h"
#include "game/sequences/end_level_motion.h"
#include "game/sequences/tutorial.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;
using Sequences::EndLevelMotion;

namespace {

constexpr Vector2 kButtonSize{220, 220};
constexpr float kButtonsY = 90;  // from the bottom edge
// Measured from the centre: 320 units high around y = 250, the ribbon covers 90 to 410, so it
// stays inside the upper half of a 1080-unit canvas, whose top is at 540.
constexpr Vector2 kBannerPosition{0, 250};
constexpr Vector2 kBannerSize{960, 320};

// Takes the bare picture name: "puff" becomes "sprites/sequences/end/puff.svg".
std::string EndSprite(const std::string& name) {
  return "sprites/sequences/end/" + name + ".svg";
}

// One moving picture of an animation, centred at `position` on the stretched root.
Image* Part(const std::string& name, Transform* parent, const std::string& sprite, Vector2 position,
            Vector2 size, EndLevelMotion::Kind kind, float amount, float duration, float delay,
            Color tint = Color::white()) {
  Image* image = MakeImage(name, parent, sprite, kCenter, position, size, tint);
  // The pictures only decorate, so they must not take a tap meant for a button they pass over.
  image->raycastTarget = false;
  auto* motion = image->gameObject().AddComponent<EndLevelMotion>();
  motion->kind = kind;
  // The scale of `amount` depends on the kind: callers here pass 1500 units of travel for Fall, a
  // small fraction such as 0.18 for Twinkle and 0 for Pop.
  motion->amount = amount;
  motion->duration = duration;
  motion->delay = delay;
  return image;
}

// Gives the animation its parent's whole area, so the parts' positions count from the centre of
// that area. A root without a RectTransform is left as it is.
void StretchRoot(GameObject& root) {
  if (RectTransform* rt = root.rectTransform()) rt->Stretch();
}

// Shared by the three victories that belong to no stage. Siblings draw in the order they are
// added, so the place of this call decides whether the character is in front of the other parts or
// behind them.
void JumpingCharacter(Transform* root) {
  Part("Character", root, UiSprite("logo"), {0, -60}, {240, 240}, EndLevelMotion::Kind::Hop, 50,
       0.7f, 0);
}

void BuildConfetti(GameObject& root) {
  StretchRoot(root);
  static const std::array kColours = {
      Color::FromBytes(249, 175, 25), Color::FromBytes(223, 99, 67), Color::FromBytes(91, 148, 223),
      Color::FromBytes(161, 87, 227), Color::FromBytes(92, 196, 106)};
  Transform* t = &root.transform();
  // A fixed scatter: the same rain of confetti every time, spread over the whole width.
  for (int i = 0; i < 28; ++i) {
    // 389 shares no factor with 1800, so the 28 pieces get 28 different columns between -900 and
    // 899: piece 1 is at -511, piece 5 at -755 (1945 % 1800 = 145).
    const float x = -900 + static_cast<float>((i * 389) % 1800);
    // Between 600 and 859, which is above the top edge (540) of a 1080-unit canvas, so the pieces
    // enter from outside the picture.
    const float y = 600 + static_cast<float>((i * 137) % 260);
    const float size = 44 + static_cast<float>((i * 29) % 30);
    // Eleven different delays, from 0 to 1.8, before the pattern repeats; neighbours start apart:
    // pieces 0, 1 and 2 wait 0, 1.26 and 0.54.
    const float delay = static_cast<float>((i * 7) % 11) * 0.18f;
    // Every third piece is a dot, which makes 10 dots and 18 strips.
    const bool strip = i % 3 != 0;
    // The travel grows with the starting height, so each piece ends at -900 wherever it began:
    // piece 1 starts at 737 and falls 1637.
    Part("Confetti", t, EndSprite(strip ? "confetti_strip" : "confetti_dot"), {x, y}, {size, size},
         EndLevelMotion::Kind::Fall, 1500 + y - 600, 3.2f + (i % 4) * 0.35f, delay,
         kColours[static_cast<std::size_t>(i) % kColours.size()]);
  }
  JumpingCharacter(t);
}

void BuildStars(GameObject& root) {
  StretchRoot(root);
  Transform* t = &root.transform();
  const std::array<Vector2, 5> stars = {Vector2{-620, 300}, Vector2{-560, -120}, Vector2{620, 300},
                                        Vector2{560, -120}, Vector2{0, 470}};
  // Each star starts 0.15 after the one before it, so the twinkling runs around the group instead
  // of beating together.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    Image* star = Part("Star", t, UiSprite("star"), stars[i], {170, 170},
                       EndLevelMotion::Kind::Twinkle, 0.18f, 1.1f, 0.15f * static_cast<float>(i));
    // A child of its star, so {70, 70} counts from the star's centre and lands near its upper
    // right corner. It pops 0.2 after that star's own start: star 2 begins at 0.3, its sparkle at
    // 0.5.
    Part("Sparkle", &star->transform(), EndSprite("sparkle"), {70, 70}, {60, 60},
         EndLevelMotion::Kind::Pop, 0, 0.5f, 0.2f + 0.15f * static_cast<float>(i));
  }
  JumpingCharacter(t);
}

void BuildJumping(GameObject& root) {
  StretchRoot(root);
  Transform* t = &root.transform();
  JumpingCharacter(t);
  // One sparkle on each side of the character; the right one starts 0.3 later so the two do not
  // twinkle in step.
  for (int side : {-1, 1})
    Part("Sparkle", t, EndSprite("sparkle"), {side * 200.f, 40}, {80, 80},
         EndLevelMotion::Kind::Twinkle, 0.3f, 0.9f, side > 0 ? 0.3f : 0);
}

void BuildRain(GameObject& root) {
  StretchRoot(root);
  Transform* t = &root.transform();
  Image* cloud = Part("Cloud", t, EndSprite("rain_cloud"), {0, -20}, {380, 266},
                      EndLevelMotion::Kind::Sway, 60, 2.4f, 0);
  // The drops hang from the cloud, not from the root, so they follow it as it sways.
  Transform* c = &cloud->transform();
  // Drops stand 55 apart from -110 to 110. Multiplying by 3 modulo 5 shuffles their turns to 0, 3,
  // 1, 4, 2, so the rain does not sweep from one side to the other.
  for (int i = 0; i < 5; ++i)
    Part("Drop", c, EndSprite("raindrop"), {-110 + 55.f * i, -120}, {44, 44},
         EndLevelMotion::Kind::Drizzle, 90, 0.8f, 0.17f * static_cast<float>((i * 3) % 5));
}

void BuildPuff(GameObject& root) {
  StretchRoot(root);
  Transform* t = &root.transform();
  Part("Puff", t, EndSprite("puff"), {0, -60}, {300, 300}, EndLevelMotion::Kind::Pop, 0, 0.45f, 0);
  const std::array<Vector2, 4> small = {Vector2{-190, -140}, Vector2{190, -130}, Vector2{-150, 40},
                                        Vector2{160, 50}};
  // The small puffs follow the big one at 0.12, 0.20, 0.28 and 0.36, all before its 0.45 is over,
  // so they read as one burst.
  for (std::size_t i = 0; i < small.size(); ++i)
    Part("SmallPuff", t, EndSprite("puff"), small[i], {110, 110}, EndLevelMotion::Kind::Pop, 0,
         0.4f, 0.12f + 0.08f * static_cast<float>(i));
}

// Per stage: the stage's own character and collectables celebrate, joined by a themed extra
// (confetti, rising bubbles, falling leaves or petals); a defeat is the character wobbling
// under dizzy stars beside a soft themed burst (a splash, a puff of dust, a blob of goo).
struct StageEnd {
  // A bare name for EndSprite, without folder or extension; the same goes for `oops`.
  const char* extra;  // end picture that flies with the collectables
  EndLevelMotion::Kind extraKind;
  float extraAmount;           // how far it travels; negative rises (bubbles)
  std::array<Color, 3> tints;  // of the extra
  const char* oops;            // end picture of the defeat's burst
};

// `stage` must be 0 to 7: it indexes the table directly. The rows follow the stage numbers that
// StageTheme names, so moving a row gives a stage another one's pictures. The table is static, so
// the returned reference stays valid.
const StageEnd& StageEndOf(int stage) {
  using K = EndLevelMotion::Kind;
  static const std::array<StageEnd, 8> kEnds = {{
      {"confetti_strip",
       K::Fall,
       1500,
       {Color::FromBytes(62, 201, 199), Color::FromBytes(255, 206, 58),
        Color::FromBytes(255, 122, 107)},
       "splash"},
      {"bubble", K::Drizzle, -700, {Color::white(), Color::white(), Color::white()}, "goo"},
      {"confetti_dot",
       K::Fall,
       1500,
       {Color::FromBytes(226, 93, 78), Color::FromBytes(255, 241, 208),
        Color::FromBytes(79, 158, 217)},
       "splash"},
      {"leaf", K::Fall, 1500, {Color::white(), Color::white(), Color::white()}, "dust"},
      {"sparkle",
       K::Fall,
       1500,
       {Color::FromBytes(255, 203, 61), Color::white(), Color::FromBytes(255, 203, 61)},
       "dust"},
      {"petal", K::Fall, 1500, {Color::white(), Color::white(), Color::white()}, "puff"},
      {"petal", K::Fall, 1500, {Color::white(), Color::white(), Color::white()}, "splash"},
      {"bubble", K::Drizzle, -700, {Color::white(), Color::white(), Color::white()}, "bubble"},
  }};
  return kEnds[static_cast<std::size_t>(stage)];
}

// Scatters 22 pictures, 11 collectables on the even turns and 11 extras on the odd ones, then adds
// two large prizes and the character. The character comes last so that it is drawn in front.
void BuildStageVictory(GameObject& root, int stage) {
  StretchRoot(root);
  const StageEnd& end = StageEndOf(stage);
  const std::string collectable = Sequences::BoardSpritePath(stage, "collectable");
  Transform* t = &root.transform();
  // The same fixed scatter as the confetti: collectables and the extra, taking turns.
  for (int i = 0; i < 22; ++i) {
    const float x = -900 + static_cast<float>((i * 389) % 1800);
    const float delay = static_cast<float>((i * 7) % 11) * 0.18f;
    const float duration = 3.2f + static_cast<float>(i % 4) * 0.35f;
    if (i % 2 == 0) {
      const float y = 600 + static_cast<float>((i * 137) % 260);
      // The travel is fixed here, so the end heights differ, from -641 down to -900 at most; even
      // the highest is below the bottom edge at -540.
      Part("Collectable", t, collectable, {x, y}, {90, 90}, EndLevelMotion::Kind::Fall, 1500,
           duration, delay);
      continue;
    }
    // The sign of the travel also picks the starting side: a rising extra starts around the bottom
    // edge, between -620 and -421, a falling one above the top.
    const bool rising = end.extraAmount < 0;
    const float y = rising ? -620 + static_cast<float>((i * 61) % 200)
                           : 600 + static_cast<float>((i * 137) % 260);
    const float size = 50 + static_cast<float>((i * 29) % 30);
    // Extras have odd numbers only, yet all three tints get used, because stepping by two through
    // three goes 1, 0, 2 and round again.
    Part("Extra", t, EndSprite(end.extra), {x, y}, {size, size}, end.extraKind, end.extraAmount,
         duration, delay, end.tints[static_cast<std::size_t>(i) % end.tints.size()]);
  }
  // The prizes flank the character, outside the width of the two buttons below; each sparkle pops
  // 0.2 after its prize starts.
  for (int side : {-1, 1}) {
    Image* big = Part("Prize", t, collectable, {side * 430.f, -60}, {170, 170},
                      EndLevelMotion::Kind::Twinkle, 0.18f, 1.1f, side > 0 ? 0.3f : 0);
    Part("Sparkle", &big->transform(), EndSprite("sparkle"), {70, 70}, {60, 60},
         EndLevelMotion::Kind::Pop, 0, 0.5f, side > 0 ? 0.5f : 0.2f);
  }
  // At rest it reaches from -190 to 70, which on a 1080-unit canvas fits between the top of the
  // buttons (-230) and the bottom of the ribbon (90).
  Part("Character", t, Sequences::BoardSpritePath(stage, "character"), {0, -60}, {260, 260},
       EndLevelMotion::Kind::Hop, 60, 0.7f, 0);
}

// The order of the parts is the drawing order: the burst at the back, the character over it, the
// dizzy stars in front.
void BuildStageDefeat(GameObject& root, int stage) {
  StretchRoot(root);
  const StageEnd& end = StageEndOf(stage);
  Transform* t = &root.transform();
  Part("Oops", t, EndSprite(end.oops), {0, -145}, {260, 260}, EndLevelMotion::Kind::Pop, 0, 0.45f,
       0);
  const std::array<Vector2, 3> bits = {Vector2{-220, -165}, Vector2{220, -155}, Vector2{-190, 5}};
  for (std::size_t i = 0; i < bits.size(); ++i)
    Part("SmallOops", t, EndSprite(end.oops), bits[i], {100, 100}, EndLevelMotion::Kind::Pop, 0,
         0.4f, 0.12f + 0.08f * static_cast<float>(i));
  // Waits 0.2 so the burst shows first; the first dizzy star starts at the same moment.
  Part("Character", t, Sequences::BoardSpritePath(stage, "character"), {0, -95}, {240, 240},
       EndLevelMotion::Kind::Sway, 24, 0.8f, 0.2f);
  const std::array<Vector2, 3> dizzy = {Vector2{-90, 55}, Vector2{0, 85}, Vector2{90, 55}};
  for (std::size_t i = 0; i < dizzy.size(); ++i)
    Part("DizzyStar", t, EndSprite("dizzy_star"), dizzy[i], {70, 70}, EndLevelMotion::Kind::Twinkle,
         0.3f, 0.8f, 0.2f + 0.15f * static_cast<float>(i));
}

// What differs between the victory and the defeat panel. Panel overwrites the alpha of both
// colours, so only their red, green and blue count; `banner` is a name for EndSprite.
struct PanelLook {
  const char* name;
  Color backdrop;
  Color tint;
  const char* banner;
};

// A hidden panel with its backdrop, tint layer, ribbon and label; returns the label.
Text* Panel(Transform* parent, const PanelLook& look, GameObject*& panel, GameObject*& banner) {
  panel = &MakeStretched(look.name, parent)->gameObject();
  // The backdrop sits on the panel itself, behind all its children, and is the one layer here
  // whose raycastTarget is not switched off, so an open panel keeps taps from what it covers.
  Image* backdrop = panel->AddComponent<Image>();
  backdrop->color = look.backdrop;
  // Both colour layers start fully transparent; activating the panel alone does not dim the board.
  backdrop->color.a = 0;
  Image* tint = MakeStretched("Tint", &panel->transform())->gameObject().AddComponent<Image>();
  tint->color = look.tint;
  tint->color.a = 0;
  tint->raycastTarget = false;
  Image* ribbon = MakeImage("Banner", &panel->transform(), EndSprite(look.banner), kCenter,
                            kBannerPosition, kBannerSize);
  // The ribbon picture fills the whole banner size, even if its own proportions differ.
  ribbon->preserveAspect = false;
  ribbon->raycastTarget = false;
  banner = &ribbon->gameObject();
  Text* text = MakeLabel("Text", &ribbon->transform(), "", 104, kCenter, {0, 26}, {720, 190});
  // The label is switched off separately from the panel, so it stays hidden when the panel opens
  // until it is activated too.
  text->gameObject().SetActive(false);
  panel->SetActive(false);
  return text;
}

GameObject* EndButton(const std::string& name, Transform* panel, const std::string& sprite, float x,
                      Handle<Sequences::EndLevelCanvas> owner, bool next) {
  // `x` counts from the middle of the bottom edge: at -170 and 170, two buttons 220 wide leave a
  // gap of 120 between them.
  Button* button = MakeButton(name, panel, EndSprite(sprite), kBottom, {x, kButtonsY}, kButtonSize);
  button->gameObject().AddComponent<Sequences::EndLevelButton>();
  // The click holds a handle, not a pointer, and looks the canvas up each time; when there is
  // none, the tap does nothing.
  button->onClick.Subscribe([owner, next] {
    if (auto* canvas = owner.get()) next ? canvas->NextLevel() : canvas->TryAgain();
  });
  return &button->gameObject();
}

}  // namespace

void RegisterEndLevelAnimations(World& world) {
  // "confetti" stands for the whole set, which is registered in one go. AddEndLevelCanvas calls
  // this on each build of the scene, and later calls in the same World stop here.
  if (world.HasTemplate("confetti")) return;
  world.RegisterTemplate("confetti", BuildConfetti);
  world.RegisterTemplate("stars", BuildStars);
  world.RegisterTemplate("jumping", BuildJumping);
  world.RegisterTemplate("rain", BuildRain);
  world.RegisterTemplate("puff", BuildPuff);
  // The count must match the rows of kEnds, since each builder looks its stage up there.
  for (int stage = 0; stage < 8; ++stage) {
    const std::string name(StageTheme(stage));
    // The stage is captured by value because the builder runs after this loop has ended.
    world.RegisterTemplate(name + "_victory",
                           [stage](GameObject& root) { BuildStageVictory(root, stage); });
    world.RegisterTemplate(name + "_defeat",
                           [stage](GameObject& root) { BuildStageDefeat(root, stage); });
  }
}

// Call before AddTutorial, which looks up "EndLevel" by name to place itself beneath it.
void AddEndLevelCanvas(Transform* sequencesCanvas) {
  RegisterEndLevelAnimations(World::Current());
  GameObject* root = &MakeStretched("EndLevel", sequencesCanvas)->gameObject();
  auto* canvas = root->AddComponent<Sequences::EndLevelCanvas>();
  Handle<Sequences::EndLevelCanvas> owner(canvas);
  Transform* r = &root->transform();

  // Panel fills both pointers through its reference parameters, so they can be used only after
  // that call.
  GameObject *victory = nullptr, *victoryBanner = nullptr;
  canvas->victoryText = Panel(r,
                              {"VictoryPanel", Color::FromBytes(255, 248, 228),
                               Color::FromBytes(249, 175, 25), "banner_victory"},
                              victory, victoryBanner);
  canvas->_endLevelVictoryPanel = victory;
  canvas->_banner_vicotry = victoryBanner;
  canvas->_button_Again_vicotry =
      EndButton("Again", &victory->transform(), "button_again", -170, owner, false);
  canvas->_button_Next_vicotry =
      EndButton("Next", &victory->transform(), "button_next", 170, owner, true);

  GameObject *defeat = nullptr, *defeatBanner = nullptr;
  canvas->defeatText = Panel(r,
                             {"DefeatPanel", Color::FromBytes(234, 238, 248),
                              Color::FromBytes(120, 132, 200), "banner_defeat"},
                             defeat, defeatBanner);
  canvas->_endLevelDefeatPanel = defeat;
  canvas->_banner_Defeat = defeatBanner;
  // A defeat offers no way on: its single button is centred and leads to TryAgain.
  canvas->_button_Again_defeat =
      EndButton("Again", &defeat->transform(), "button_again", 0, owner, false);
}

// Call once the palette, the main area and the function panel are on the canvas: their elements
// are looked up here, not later.
void AddTutorial(Transform* sequencesCanvas) {
  // A new child goes last, on top of everything. Taking the index of "EndLevel" pushes that
  // overlay up by one; without an overlay the tutorial stays on top.
  RectTransform* holder = MakeStretched("Tutorial", sequencesCanvas);
  // Under the end-of-level panels: a result that comes while the hand still plays covers it.
  if (Transform* endLevel = sequencesCanvas->Find("EndLevel"))
    holder->SetSiblingIndex(endLevel->GetSiblingIndex());
  auto* tutorial = holder->gameObject().AddComponent<Sequences::Tutorial>();
  Image* hand = MakeImage("Hand", holder, EndSprite("hand"), kCenter, {0, 0}, {170, 170});
  hand->raycastTarget = false;
  // Fractions of the picture, so at 170 units the pivot is about 65 from the left and 163 from the
  // bottom. Positioning the hand on an element then puts the fingertip there, not the middle of
  // the picture.
  hand->rectTransform().pivot = {0.38f, 0.96f};  // the fingertip
  hand->gameObject().SetActive(false);
  tutorial->_hand = &hand->gameObject();

  // A path that is not found is logged and leaves a null reference, while the rest of the scene
  // still gets built. Renaming a palette button or an area therefore means changing its path
  // below.
  auto element = [sequencesCanvas](const char* path) -> GameObject* {
    Transform* t = sequencesCanvas->Find(path);
    if (!t) log::Errorf("Tutorial: the sequences canvas has no '{}'", path);
    return t ? &t->gameObject() : nullptr;
  };
  // The target for the directions is a single button, goRight, not the whole palette.
  tutorial->_directionsArea = element("Palette/goRight");
  tutorial->_sequenceArea = element("MainArea");
  tutorial->_loopButton = element("Palette/loop");
  tutorial->_functionArea = element("FunctionPanel/FunctionBody");
  tutorial->_functionButton = element("Palette/function");
}

}  // namespace scenes
