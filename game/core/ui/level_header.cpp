/*
 * Fills in the header's texts and colour; each part is tested on its own, so an unset one does not
 * stop the others.
 */
#include "game/core/ui/level_header.h"

#include <string>

#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/texts/upper_case.h"

void LevelHeader::Show(int category, int level) {
  if (const auto* info = GlobalConstant::ForCategory(category)) {
    DataManager* data = DataManager::current();
    // Without a DataManager the key itself is shown, in upper case.
    const std::string name =
        UpperCase(data ? data->Text(info->nameKey) : std::string(info->nameKey));
    if (auto* label = _LevelCategory.get()) label->SetText(name);
    if (auto* shadow = _LevelCategoryShadow.get()) shadow->SetText(name);
    if (auto* plate = _LevelTitleBackground.get()) plate->color = info->titleColor.ToColor();
  }
  // Outside the category test, so the number is updated for an unknown category too.
  if (auto* title = _LevelTitle.get()) title->SetText(std::to_string(level + 1));
}
