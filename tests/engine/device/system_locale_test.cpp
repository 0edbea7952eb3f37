/*
 * Checks two steps of finding the system language: turning a POSIX locale name into a language and
 * country, and choosing the environment variable that supplies the name. The first is a plain
 * table of inputs and results. The second changes the process environment, so it sets its
 * variables through a guard that puts the old values back.
 */
#include "engine/device/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>

namespace engine {

void PrintTo(const LocaleFacts& facts, std::ostream* os) {
  *os << "{" << facts.language << ", " << facts.country << "}";
}

namespace {

TEST(SystemLocale, PosixLocaleNamesMapToLanguageAndCountry) {
  struct Case {
    const char* locale;
    LocaleFacts expected;
  };
  const Case cases[] = {
      {"es_ES.UTF-8", {"Spanish", "ES"}},
      {"fr_FR", {"French", "FR"}},
      {"it_IT", {"Italian", "IT"}},
      {"pt_BR", {"Portuguese", "BR"}},
      {"pt_PT.UTF-8", {"Portuguese", "PT"}},
      {"en_US", {"English", "US"}},
      {"de_DE", {"German", "DE"}},
      {"ca_ES@valencia", {"Catalan", "ES"}},
      {"es", {"Spanish", ""}},
      {"zh_TW.UTF-8", {"ChineseTraditional", "TW"}},
      {"zh_CN", {"ChineseSimplified", "CN"}},
      {"C", {"English", ""}},
      {"C.UTF-8", {"English", ""}},
      {"POSIX", {"English", ""}},
      {"", {"English", ""}},
      {"xx_YY", {"Unknown", "YY"}},
      {"../../etc", {"Unknown", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePosixLocale(c.locale), c.expected) << "locale \"" << c.locale << "\"";
  }
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The value is copied before the next line changes the environment, because setenv and
    // unsetenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  // Empty means the variable was unset, which differs from set to an empty string; the destructor
  // unsets it in the first case and writes the string back in the second.
  std::optional<std::string> old_;
};

TEST(SystemLocale, LcAllThenLcMessagesThenLangDecide) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"fr_FR", "it_IT", "es_ES", "fr_FR"},
      {"", "it_IT", "es_ES", "it_IT"},
      {nullptr, nullptr, "es_ES", "es_ES"},
      {"C", nullptr, "es_ES", "C"},  // an explicit C locale wins over LANG
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    ScopedEnv all("LC_ALL", c.lc_all);
    ScopedEnv messages("LC_MESSAGES", c.lc_messages);
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(MessagesLocaleFromEnvironment(), c.expected);
  }
}

}  // namespace
}  // namespace engine
