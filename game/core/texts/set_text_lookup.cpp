#include "game/core/texts/set_text_lookup.h"

std::string SetTextLookup::ResolveKey(std::string_view textCode, std::string_view objectName) {
  return std::string(textCode.empty() ? objectName : textCode);
}

std::string SetTextLookup::Lookup(const Texts* texts, LanguageCode language,
                                  std::string_view textCode) {
  return texts != nullptr ? texts->GetText(language, textCode) : std::string();
}

std::string SetTextLookup::PrepareForLabel(std::string_view text) {
  static constexpr std::string_view kTypedBreak = "\\r\\n";
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(kTypedBreak); at != std::string_view::npos;
       at = text.find(kTypedBreak, start)) {
    out.append(text.substr(start, at - start));
    out.append("\r\n");
    start = at + kTypedBreak.size();
  }
  out.append(text.substr(start));
  return out;
}
