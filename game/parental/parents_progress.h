#pragma once
// The grown-ups' view of what the child has done, behind the gate: per category and stage
// the levels solved out of the stage's levels, a reset of one category (asked twice, so a
// stray tap erases nothing), and the interface language.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "game/core/global_constant.h"
#include "game/core/texts/language_code.h"

class ParentsProgress : public engine::Component {
 public:
  static constexpr int kCategories = GlobalConstant::kCategoryCount;
  static constexpr int kStages = GlobalConstant::kPeanaCount;

  // "solved/levels" of each stage, by category then stage.
  std::array<std::array<engine::Handle<engine::Text>, kStages>, kCategories> cells;
  // The confirmation dialog and the label naming the category it would erase.
  engine::Handle<engine::GameObject> confirm;
  engine::Handle<engine::Text> confirmCategory;
  // One button picture per language, in kAllLanguageCodes order: the chosen one is marked.
  std::array<engine::Handle<engine::Image>, kAllLanguageCodes.size()> languageButtons;
  engine::Color chosenTint = engine::Color::white();
  engine::Color otherTint = engine::Color::white();

  // Shows the stored counts and the language in use.
  void Refresh();
  // Opens the confirmation for `category`; nothing is erased yet.
  void AskReset(int category);
  // Erases the asked category's progress and closes the confirmation.
  void ConfirmReset();
  void CancelReset();
  void ChooseLanguage(LanguageCode language);

  int pendingCategory() const { return pendingCategory_; }

 protected:
  void OnEnable() override;

 private:
  int pendingCategory_ = -1;
};
