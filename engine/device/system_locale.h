#pragma once
// The system language and country as the POSIX locale names them.
#include <string>
#include <string_view>

namespace engine {

struct LocaleFacts {
  std::string language;  // English name, as DeviceInfo::SystemLanguage gives it
  std::string country;   // upper-case region code, or empty
  bool operator==(const LocaleFacts&) const = default;
};

// "es_ES.UTF-8" -> {"Spanish", "ES"}, "pt_BR" -> {"Portuguese", "BR"}. "C", "POSIX" and an
// empty name (no locale set) give {"English", ""}: that is the language of the C locale's
// messages. A language code without a known name gives "Unknown".
LocaleFacts ParsePosixLocale(std::string_view locale);

// The locale that decides message language: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG, as POSIX orders them; empty when none is set.
std::string MessagesLocaleFromEnvironment();

}  // namespace engine
