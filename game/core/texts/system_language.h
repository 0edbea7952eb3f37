#pragma once
// The interface language chosen from the device's language name.
#include <string_view>

#include "game/core/texts/language_code.h"

// systemLanguage is the platform's English name of the device language ("Spanish",
// "Portuguese", ...). The first of Spanish, French, Italian, Portu found in it (a
// case-sensitive substring test, in that order) decides; any other language gets EN.
LanguageCode LanguageCodeForSystemLanguage(std::string_view systemLanguage);
