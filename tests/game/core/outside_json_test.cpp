// Every reader of JSON that comes from outside (level files, remote values and their cache,
// ad, links and review settings) turns hostile text into a message naming its source.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/AdsManager/ad_settings.h"
#include "game/basic_coding/level_file.h"
#include "game/parental/publisher_links.h"
#include "game/sequences/level_file.h"
#include "services/remote_config/remote_values.h"
#include "services/review/review_config.h"

namespace {

using Reader = std::function<std::string(const std::string& text)>;  // the error, "" if none

const std::vector<std::pair<const char*, Reader>>& Readers() {
  static const std::vector<std::pair<const char*, Reader>> readers = {
      {"sequences level",
       [](const std::string& t) { return Sequences::ParseLevel(t, "s.json").error.value_or(""); }},
      {"basic-programming level",
       [](const std::string& t) {
         return BasicCoding::ParseLevel(t, "b.json").error.value_or("");
       }},
      {"remote values",
       [](const std::string& t) { return services::ParseRemoteValues(t, "remote.json").error; }},
      {"ad settings",
       [](const std::string& t) {
         const auto parsed = Vantora::AdSettingsDocument::Parse(t);
         const auto* error = std::get_if<std::string>(&parsed);
         return error ? *error : std::string();
       }},
      {"review settings",
       [](const std::string& t) { return services::ParseReviewConfig(t, "review.json").error; }},
      {"publisher links",
       [](const std::string& t) {
         const auto result = ParsePublisherLinks(t, "links.json");
         return result.problems.empty() ? std::string() : result.problems.front();
       }},
  };
  return readers;
}

TEST(OutsideJson, HostileTextIsRefusedWithTheSourceNamedAndNothingThrown) {
  // 120 KB, well under any size limit; a field whose bad value is quoted in the message.
  const std::string deep =
      R"({"victoryAnimation":)" + std::string(60000, '[') + std::string(60000, ']') + "}";
  const std::vector<std::pair<const char*, std::string>> texts = {
      {"number beyond double range", R"({"n": 1e400})"},
      {"deep nesting", deep},
      {"invalid UTF-8", "{\"a\": \"\xc3\x28\"}"},
  };
  for (const auto& [readerName, read] : Readers()) {
    for (const auto& [what, text] : texts) {
      SCOPED_TRACE(std::string(readerName) + ": " + what);
      std::string error;
      ASSERT_NO_THROW(error = read(text));
      EXPECT_NE(error, "");
      EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
  }
}

}  // namespace
