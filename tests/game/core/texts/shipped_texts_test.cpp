// The text table the game ships: loads without a single complaint, holds every key the code
// asks for in every language, and follows the content guide's rules for children's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "game/core/texts/text_keys.h"
#include "game/core/texts/texts.h"

namespace {

std::filesystem::path ContentDir() {
  // The variable wins when it is set. The fallback climbs four folders, from texts through core,
  // game and tests, to reach content; if the compiler was given a relative path, it depends on the
  // working directory.
  if (const char* dir = std::getenv("PASITO_CONTENT_DIR")) return dir;
  // Run outside ctest: the repository's content folder, from this file's place.
  return std::filesystem::path(__FILE__).parent_path() / "../../../../content";
}

std::string ReadShippedTable() {
  // A file that cannot be opened gives an empty string, not an error; SetUp turns that into a
  // failure.
  std::ifstream in(ContentDir() / "texts.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts the bytes that do not continue a UTF-8 sequence, which have the form 10xxxxxx: "Año" is 4
// bytes but 3 code points. A letter followed by a combining accent counts as two.
std::size_t CodePoints(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // The search resumes one byte further on, so overlapping matches count too. Matching by bytes
  // works for "¡" and other multi-byte marks because one UTF-8 character cannot match in the
  // middle of another.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Written as escapes because in an editor both look like a plain space.
const std::string kNoBreakSpace = "\u00A0";
const std::string kNarrowNoBreakSpace = "\u202F";

class ShippedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    csv_ = ReadShippedTable();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
    // table that is not empty.
    ASSERT_FALSE(csv_.empty()) << "cannot read " << (ContentDir() / "texts.csv");
  }

  // Calls check(language, key, text) for every text of the table.
  template <typename Check>
  void ForEachText(const Texts& texts, Check check) {
    for (const auto& [language, dictionary] : texts.languages()) {
      for (const auto& [key, text] : dictionary) check(language, key, text);
    }
  }

  // The raw text, not a parsed table: each test that needs one builds its own, which lets the
  // loading test start its log capture first.
  std::string csv_;
};

}  // namespace

TEST_F(ShippedTexts, LoadsWithoutAnyProblem) {
  // Must exist before the table is built, since problems are logged during construction.
  engine::log::LogCapture log;
  const Texts texts(csv_, "content/texts.csv");
  // One failure for each problem, so a single run lists them all.
  for (const auto& p : texts.problems()) ADD_FAILURE() << p.ToString();
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ShippedTexts, HoldsExactlyTheKeysTheGameAsksForInEveryLanguage) {
  const Texts texts(csv_, "content/texts.csv");
  const std::vector<std::string> wanted = TextKeys::All();
  const std::set<std::string> wanted_set(wanted.begin(), wanted.end());
  // A set drops repeats, so a smaller set means the list names some key twice.
  EXPECT_EQ(wanted_set.size(), wanted.size()) << "a key is listed twice in TextKeys";

  // Fatal, because at(language) below needs the languages to be present.
  ASSERT_EQ(texts.languages().size(), kAllLanguageCodes.size());
  for (LanguageCode language : kAllLanguageCodes) {
    SCOPED_TRACE(std::string(LanguageCodeName(language)));
    for (const auto& key : wanted) {
      const std::string text = texts.GetText(language, key);
      // GetText does not fail on a missing key but returns this text, so the suffix here must
      // match the one it adds. An empty cell shows up as NoTextFound instead.
      EXPECT_NE(text, key + " Key Not Found");
      EXPECT_NE(text, "NoTextFound") << key;
    }
    std::set<std::string> present;
    for (const auto& [key, text] : texts.languages().at(language)) present.insert(key);
    // The other direction: a key left in the table after the code stopped listing it fails too.
    for (const auto& key : present) {
      EXPECT_TRUE(wanted_set.count(key)) << key << " is in the table but not in TextKeys";
    }
  }
}

TEST_F(ShippedTexts, KeysAreLowerCaseWithUnderscores) {
  for (const auto& key : TextKeys::All()) {
    // The emptiness test comes first because front() needs a character. The first character must
    // be a letter, so "level_2" passes and "2_level" does not.
    const bool styled = !key.empty() && key.front() >= 'a' && key.front() <= 'z' &&
                        std::all_of(key.begin(), key.end(), [](char c) {
                          return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                        });
    EXPECT_TRUE(styled) << key;
  }
}

TEST_F(ShippedTexts, TextsFitTheirPlaces) {
  const Texts texts(csv_, "content/texts.csv");
  // Pairs of a key and the largest number of code points its text may have in any language; a text
  // of exactly that length passes.
  std::vector<std::pair<std::string, std::size_t>> limits;
  for (auto key : TextKeys::CATEGORY_NAMES) limits.emplace_back(key, 14);
  for (int p = 0; p < GlobalConstant::kPeanaCount; ++p) {
    // The cast relies on the Peana values running from 0 to kPeanaCount - 1 without gaps.
    limits.emplace_back(TextKeys::PeanaName(static_cast<GlobalConstant::Peana>(p)), 14);
  }
  // These keys are numbered from 1, so the count itself is included.
  for (int n = 1; n <= TextKeys::VICTORIA_COUNT; ++n)
    limits.emplace_back(TextKeys::Victoria(n), 24);
  for (int n = 1; n <= TextKeys::DERROTA_COUNT; ++n) limits.emplace_back(TextKeys::Derrota(n), 24);
  for (auto key :
       {GlobalConstant::ZONAPARENTALTXT, GlobalConstant::BOTONREWARDEDTXT, TextKeys::CLOSE,
        TextKeys::GO, TextKeys::NEXT, TextKeys::AGAIN, TextKeys::SOUND, TextKeys::SOUND_ON,
        TextKeys::SOUND_OFF, TextKeys::RATE_APP, TextKeys::MORE_GAMES, TextKeys::FOLLOW_US,
        TextKeys::WEBSITE, TextKeys::PRIVACY_POLICY, TextKeys::RATE_YES, TextKeys::RATE_LATER,
        TextKeys::RATE_NEVER, TextKeys::LOADING}) {
    limits.emplace_back(key, 12);
  }
  for (const auto& [key, limit] : limits) {
    for (LanguageCode language : kAllLanguageCodes) {
      const std::string text = texts.GetText(language, key);
      EXPECT_LE(CodePoints(text), limit)
          << LanguageCodeName(language) << " " << key << ": " << text;
    }
  }
}

TEST_F(ShippedTexts, PunctuationFollowsEachLanguage) {
  const Texts texts(csv_, "content/texts.csv");
  ForEachText(texts, [](LanguageCode language, const std::string& key, const std::string& text) {
    SCOPED_TRACE(std::string(LanguageCodeName(language)) + " " + key + ": " + text);
    EXPECT_EQ(text.find('\''), std::string::npos) << "use the typographic apostrophe ’";
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    for (const char* mark : {"!", "?", ":", ";"}) {
      const bool spaced = Count(text, std::string(" ") + mark) > 0;
      EXPECT_FALSE(spaced) << "a breakable space before " << mark;
      // The ban on a plain space before a mark holds for all languages; the rest of the loop is
      // for French only.
      if (language != LanguageCode::FR) continue;
      // French sets a no-break space before two-part marks so they never start a line.
      const std::size_t marks = Count(text, mark);
      const std::size_t guarded =
          Count(text, kNoBreakSpace + mark) + Count(text, kNarrowNoBreakSpace + mark);
      // Each mark needs its own no-break space. In "Quoi ?!" with one before the question mark,
      // the exclamation mark has 0 guarded of 1 and fails.
      EXPECT_EQ(guarded, marks) << "no no-break space before " << mark;
    }
    if (language == LanguageCode::ES) {
      // Opening and closing marks are compared by number only, not by position.
      EXPECT_EQ(Count(text, "¡"), Count(text, "!"));
      EXPECT_EQ(Count(text, "¿"), Count(text, "?"));
    }
  });
}
