#pragma once
// The text a SetText label shows when its screen starts, kept apart from the label component
// so the rule can be used and tested without a scene.
#include <string>
#include <string_view>

#include "game/core/texts/language_code.h"
#include "game/core/texts/texts.h"

struct SetTextLookup {
  // A label without a key of its own is looked up by the name of its scene object.
  static std::string ResolveKey(std::string_view textCode, std::string_view objectName);

  // texts->GetText(language, textCode), or the empty text while no table is loaded.
  static std::string Lookup(const Texts* texts, LanguageCode language, std::string_view textCode);

  // The text as written into the label: every backslash-r-backslash-n (four characters)
  // becomes CR LF. Texts from the table never hold a backslash (the reader drops them), so
  // this only matters for texts set from code.
  static std::string PrepareForLabel(std::string_view text);
};
