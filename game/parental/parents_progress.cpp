/*
 * Fills the progress table and language buttons from DataManager, and runs category resets as a
 * two-step exchange through pendingCategory_. AskReset stores the category, ConfirmReset erases
 * it, and CancelReset forgets it; -1 means that nothing is being asked.
 */
#include "game/parental/parents_progress.h"

#include <fmt/format.h>

#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/level_catalog.h"
#include "game/core/texts/text_keys.h"

namespace {

void Click() {
  if (auto* audio = AudioManager::current.get()) audio->PlayClick();
}

}  // namespace

void ParentsProgress::OnEnable() {
  // Reopening the view drops a question left unanswered, so an old category can't be confirmed
  // later.
  pendingCategory_ = -1;
  if (confirm) confirm->SetActive(false);
  Refresh();
}

void ParentsProgress::Refresh() {
  DataManager* data = DataManager::current();
  // Without a DataManager the labels keep whatever they showed before.
  if (!data) return;
  for (int c = 0; c < kCategories; ++c) {
    for (int s = 0; s < kStages; ++s) {
      if (!cells[c][s]) continue;
      // Three levels solved out of ten read "3/10".
      cells[c][s]->SetText(
          fmt::format("{}/{}", data->SolvedLevels(c, s), LevelCatalog::LevelCount(c, s)));
    }
  }
  for (std::size_t i = 0; i < languageButtons.size(); ++i) {
    if (!languageButtons[i]) continue;
    languageButtons[i]->color = kAllLanguageCodes[i] == data->language_ ? chosenTint : otherTint;
  }
}

void ParentsProgress::AskReset(int category) {
  // The category later indexes CATEGORY_NAMES and is handed to the reset, so values outside the
  // table stop here.
  if (category < 0 || category >= kCategories) return;
  Click();
  pendingCategory_ = category;
  if (confirmCategory)
    if (auto* data = DataManager::current())
      confirmCategory->SetText(data->Text(TextKeys::CATEGORY_NAMES[category]));
  if (confirm) confirm->SetActive(true);
}

void ParentsProgress::ConfirmReset() {
  // With no question pending this erases nothing, but the dialog is still closed.
  if (pendingCategory_ >= 0)
    if (auto* data = DataManager::current()) data->ResetCategoryProgress(pendingCategory_);
  // Must follow the reset, since it sets pendingCategory_ back to -1. It also plays the click for
  // this button.
  CancelReset();
  Refresh();
}

void ParentsProgress::CancelReset() {
  Click();
  pendingCategory_ = -1;
  if (confirm) confirm->SetActive(false);
}

void ParentsProgress::ChooseLanguage(LanguageCode language) {
  Click();
  if (auto* data = DataManager::current()) data->SetLanguage(language);
  Refresh();
}
