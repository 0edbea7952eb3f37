/*
 * Holds the stateless steps behind SetText: the key is resolved before the lookup, and the text is
 * prepared as it is written to the label.
 */
#include "game/core/texts/set_text_lookup.h"

#include "game/core/texts/replace_all.h"

std::string SetTextLookup::ResolveKey(std::string_view textCode, std::string_view objectName) {
  return std::string(textCode.empty() ? objectName : textCode);
}

std::string SetTextLookup::Lookup(const Texts* texts, LanguageCode language,
                                  std::string_view textCode) {
  return texts != nullptr ? texts->GetText(language, textCode) : std::string();
}

std::string SetTextLookup::PrepareForLabel(std::string_view text) {
  // Only the full four-character sequence matches; a backslash-n by itself stays as written.
  return ReplaceAll(text, "\\r\\n", "\r\n");
}
