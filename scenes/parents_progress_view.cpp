// Object names here are the paths automation taps (docs/automation.md, "Parental area").
#include "scenes/parents_progress_view.h"

#include <string>

#include "engine/core/handle.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/stage_theme.h"
#include "game/core/texts/text_keys.h"
#include "game/parental/parents_progress.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace engine;

// Builds the progress sheet: a grid of level counts with a reset button per row, a row of language
// buttons and a confirmation dialog. ParentsProgress, on the sheet's root object, receives the
// count labels, the language buttons' images, the dialog and two tints, and the buttons call back
// into it through handles. A reset takes two steps: AskReset names the category, then the dialog
// answers with ConfirmReset or CancelReset. The labels for counts and for the chosen category are
// created empty, and the finished sheet is returned inactive.
const Color kDim = Color::FromBytes(20, 24, 48, 150);
const Color kSand = Color::FromBytes(250, 225, 160);
const Color kGreen = Color::FromBytes(120, 200, 120);
const Color kCoral = Color::FromBytes(240, 150, 130);
const Color kCell = Color::FromBytes(255, 248, 230);

std::string T(std::string_view key) {
  if (auto* data = DataManager::current()) return data->Text(key);
  return std::string(key);
}

// A category without an entry in GlobalConstant falls back to the ordinary ink colour.
Color CategoryColor(int category) {
  const GlobalConstant::CategoryInfo* info = GlobalConstant::ForCategory(category);
  return info ? info->titleColor.ToColor() : kInk;
}

Button* WideButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                   const std::string& text, Color tint, float fontSize) {
  Button* button = MakeButton(name, parent, UiSprite("button_wide"), kCenter, position, size, tint);
  MakeLabel("Label", &button->transform(), text, fontSize, kCenter, {0, 3},
            {size.x - 30, size.y - 16});
  return button;
}

// The dialog's buttons pass no category, so the one being reset has to be known to ParentsProgress
// from the AskReset call before it.
void BuildConfirm(Transform* view, ParentsProgress* progress) {
  RectTransform* dim = MakeStretched("Confirm", view);
  dim->gameObject().AddComponent<Image>()->color = kDim;
  Transform* t = dim;
  MakeFrame("Frame", t, kCenter, {}, {1000, 580});
  MakeLabel("Question", t, T(TextKeys::RESET_CONFIRM), 44, kCenter, {0, 130}, {860, 130});
  progress->confirmCategory = MakeLabel("Category", t, "", 56, kCenter, {0, 20}, {880, 90});
  // The click handlers keep a handle instead of the raw pointer and test it on each tap, so one
  // that outlives the component does nothing.
  const Handle<ParentsProgress> handle = progress;
  Button* erase =
      WideButton("Erase", t, {-220, -150}, {380, 120}, T(TextKeys::RESET_YES), kCoral, 44);
  erase->onClick.Subscribe([handle] {
    if (handle) handle->ConfirmReset();
  });
  Button* keep = WideButton("Keep", t, {220, -150}, {380, 120}, T(TextKeys::RESET_NO), kGreen, 44);
  keep->onClick.Subscribe([handle] {
    if (handle) handle->CancelReset();
  });
  progress->confirm = &dim->gameObject();
}

}  // namespace

GameObject* BuildParentsProgressView(Transform* panel) {
  RectTransform* view = MakeStretched("ProgressView", panel);
  GameObject& object = view->gameObject();
  // Swallows every tap meant for the panel below while the sheet is up.
  object.AddComponent<Image>()->color = kDim;
  MakeFrame("Frame", view, kCenter, {}, {1600, 980});
  auto* progress = object.AddComponent<ParentsProgress>();
  progress->chosenTint = kGreen;
  progress->otherTint = kSand;
  const Handle<ParentsProgress> handle = progress;
  MakeLabel("Title", view, T(TextKeys::PROGRESS_TITLE), 60, kCenter, {0, 405}, {1100, 90});

  // One column per stage under its character; one row per category.
  constexpr float kFirstColumn = -330, kColumn = 112, kFirstRow = 175, kRow = 112;
  // Stage s is centred at x = -330 + 112 * s, the same formula the cells use below, which keeps
  // each character above its own column: stage 0 at -330, stage 7 at 454.
  for (int s = 0; s < ParentsProgress::kStages; ++s) {
    MakeImage("Stage" + std::to_string(s), view,
              "sprites/sequences/stages/" + std::string(StageTheme(s)) + "/character.svg", kCenter,
              {kFirstColumn + kColumn * static_cast<float>(s), 295}, {88, 88});
  }
  for (int c = 0; c < ParentsProgress::kCategories; ++c) {
    // Rows go down from 175 in steps of 112: 175, 63, -49, -161. A fifth would land at -273 and
    // run into the language row at -300.
    const float y = kFirstRow - kRow * static_cast<float>(c);
    MakeLabel("Category" + std::to_string(c), view, T(TextKeys::CATEGORY_NAMES[c]), 30, kCenter,
              {-520, y}, {250, 90}, TextAnchor::MiddleCenter, CategoryColor(c));
    for (int s = 0; s < ParentsProgress::kStages; ++s) {
      const std::string name = "Cell" + std::to_string(c) + "_" + std::to_string(s);
      Image* cell =
          MakeImage(name, view, UiSprite("button_round"), kCenter,
                    {kFirstColumn + kColumn * static_cast<float>(s), y}, {104, 92}, kCell);
      cell->preserveAspect = false;
      // Indexed by category first and stage second, like the object names: Cell2_5 holds
      // cells[2][5].
      progress->cells[c][s] =
          MakeLabel("Count", &cell->transform(), "", 36, kCenter, {0, 2}, {96, 76});
    }
    // Stands in column 8, at x = -330 + 896 + 10 = 576. The 8 is written out, not taken from
    // kStages, so a ninth stage, centred at 566, would end up under this button.
    Button* reset = MakeButton("Reset" + std::to_string(c), view, UiSprite("button_round"), kCenter,
                               {kFirstColumn + kColumn * 8.f + 10, y}, {96, 96}, kSand);
    MakeImage("Icon", &reset->transform(), "sprites/parental/reset.svg", kCenter, {0, 2}, {70, 70});
    reset->onClick.Subscribe([handle, c] {
      if (handle) handle->AskReset(c);
    });
  }

  // The language row: each language under its own name.
  MakeLabel("LanguageCaption", view, T(TextKeys::LANGUAGE), 36, kCenter, {-520, -300}, {250, 80});
  // One index serves kAllLanguageCodes, LANGUAGE_NAMES and languageButtons, so all three must keep
  // the same order and length. Buttons 200 wide step by 205 from -290; five fit, but a sixth would
  // reach x = 835, beyond the frame's edge at 800.
  for (std::size_t i = 0; i < kAllLanguageCodes.size(); ++i) {
    const LanguageCode code = kAllLanguageCodes[i];
    Button* button = WideButton("Language" + std::string(LanguageCodeName(code)), view,
                                {-290.f + 205.f * static_cast<float>(i), -300}, {200, 96},
                                T(TextKeys::LANGUAGE_NAMES[i]), kSand, 26);
    // This is the button's background image, not its label. It starts in kSand, the same colour as
    // otherTint.
    progress->languageButtons[i] = button->gameObject().GetComponent<Image>();
    button->onClick.Subscribe([handle, code] {
      if (handle) handle->ChooseLanguage(code);
    });
  }

  const Handle<GameObject> self = &object;
  Button* close = MakeButton("Close", view, UiSprite("close"), kCenter, {745, 435}, {110, 110});
  close->gameObject().GetComponent<Image>()->preserveAspect = true;
  close->onClick.Subscribe([self] {
    if (self) self->SetActive(false);
  });

  // Built last so that the dialog covers the grid, the language row and the close button.
  BuildConfirm(view, progress);
  object.SetActive(false);
  return &object;
}

}  // namespace scenes
