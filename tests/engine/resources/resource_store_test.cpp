/*
 * Tests how resource paths turn into files under a content root: listing, normalising, refusing,
 * filling in an extension and choosing the root itself. Most tests write small files through the
 * fixture and then open a ResourceStore on that folder. A path that cannot be served gives an
 * empty result and a log line, which a LogCapture made before the call picks up. The last test
 * uses the static Resources calls, whose root outlives a single test.
 */
#include "engine/resources/resource_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/resources/resource_path.h"
#include "engine/resources/resources.h"
#include "tests/engine/resources/content_fixture.h"

namespace engine {
namespace {

using Paths = std::vector<std::string>;
using ResourceStoreTest = testing::ContentFixture;

// Names compare byte by byte, not as numbers: "10" comes before "9" because '1' is less than '9',
// and capitals come before small letters. Numbered files need leading zeros to list in numeric
// order.
TEST_F(ResourceStoreTest, ListAllSortsFileNamesBytewise) {
  for (const char* name : {"10.json", "09.json", "00.json", "9.json", "B.json", "a.json"}) {
    Write(std::string("levels/1/0/") + name, name);
  }
  Write("levels/1/0/notes.txt", "");
  Write("levels/1/0/.09.json.swp", "");  // an editor's leftovers are not levels
  Write("levels/1/0/sub/01.json", "");
  ResourceStore store(root_);
  EXPECT_EQ(store.ListAll("levels/1/0", "json"),
            (Paths{"levels/1/0/00.json", "levels/1/0/09.json", "levels/1/0/10.json",
                   "levels/1/0/9.json", "levels/1/0/B.json", "levels/1/0/a.json"}));
  // The extension may be given with or without its dot.
  EXPECT_EQ(store.ListAll("levels/1/0", ".json"), store.ListAll("levels/1/0", "json"));
  // Six JSON files and notes.txt make seven; the hidden swap file is left out even when no
  // extension is asked for.
  EXPECT_EQ(store.ListAll("levels/1/0").size(), 7u);  // every direct file, no sub-folder
  EXPECT_TRUE(store.ListAll("levels/9/9").empty());   // a missing folder has no files
}

TEST_F(ResourceStoreTest, RecursiveListingSortsWholePaths) {
  // Whole paths are compared, so folder "10" comes before folder "2". A hidden folder is skipped
  // with all it holds, although x.json itself has an ordinary name.
  Write("levels/1/10/00.json", "");
  Write("levels/1/2/00.json", "");
  Write("levels/0/0/01.json", "");
  Write("levels/top.json", "");
  Write("levels/.git/x.json", "");
  ResourceStore store(root_);
  EXPECT_EQ(store.ListAll("levels", "json", ListDepth::Recursive),
            (Paths{"levels/0/0/01.json", "levels/1/10/00.json", "levels/1/2/00.json",
                   "levels/top.json"}));
}

TEST_F(ResourceStoreTest, LoadAllTextKeepsTheListingOrder) {
  // Written in reverse, so the expected order can't come from the order of creation.
  Write("t/02.txt", "two");
  Write("t/01.txt", "one");
  ResourceStore store(root_);
  const auto texts = store.LoadAllText("t", "txt");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].path, "t/01.txt");
  EXPECT_EQ(texts[0].text, "one");
  EXPECT_EQ(texts[1].text, "two");
}

TEST_F(ResourceStoreTest, PathsThatLeaveTheRootAreRefusedAndLogged) {
  Write("inside.txt", "in");
  Write("a/b.txt", "b");
  // The store's root is one folder down, so "../inside.txt" names a file that does exist. Failing
  // to load it proves a refusal and not just a missing file.
  ResourceStore store(root_ / "a");
  log::LogCapture capture;
  for (const char* path : {"../inside.txt", "b/../../inside.txt", "/etc/passwd", ".."}) {
    // Without this, a "refused" logged for an earlier path would satisfy the check for the next
    // one.
    capture.Clear();
    EXPECT_FALSE(store.LoadText(path)) << path;
    EXPECT_FALSE(store.Exists(path)) << path;
    EXPECT_TRUE(store.ListAll(path).empty()) << path;
    EXPECT_TRUE(capture.Contains("refused")) << path;
  }
  // A ".." that stays inside is only a detour.
  EXPECT_EQ(store.LoadText("x/../b.txt"), "b");
  EXPECT_EQ(store.LoadText("./b.txt"), "b");
}

TEST(ResourcePath, NormalFormsAndRefusals) {
  // An empty result is the root itself and differs from nullopt, a refusal. In "a/../../b" the
  // first ".." cancels "a" and the second has nothing left to cancel, so the path is refused. The
  // string with a zero byte needs its length given, or it would end at "a".
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"a/b.txt", "a/b.txt"},
      {"a//b/./c", "a/b/c"},
      {"a/b/../c", "a/c"},
      {"", ""},
      {"a/..", ""},
      {"../a", std::nullopt},
      {"a/../../b", std::nullopt},
      {"/a", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(NormalizeResourcePath(path), expected) << path;
  }
}

TEST_F(ResourceStoreTest, MissingFilesGiveNothingAndNameThePath) {
  ResourceStore store(root_);
  log::LogCapture capture;
  EXPECT_FALSE(store.Exists("Texts/texts.csv"));
  EXPECT_FALSE(store.LoadText("Texts/texts.csv"));
  EXPECT_FALSE(store.LoadBytes("Texts/texts.csv"));
  EXPECT_TRUE(capture.Contains("\"Texts/texts.csv\" not found"));
}

TEST_F(ResourceStoreTest, APathWithoutExtensionFindsItsSingleFile) {
  // The literal is split because 'C' is also a hex digit: joined on, it would be read as part of
  // the last \x escape.
  Write("Texts/texts.csv",
        "\xEF\xBB\xBF"
        "Code,EN\n");
  Write("Texts/texts.csv.bak", "");  // a second dot is not the extension of "texts"
  Write("Images/square.svg", "<svg/>");
  Write("Images/square.png", "png");
  Write("Images/square", "exact");
  Write("Images/two.svg", "");
  Write("Images/two.png", "");
  ResourceStore store(root_);
  EXPECT_EQ(store.Resolve("Texts/texts"), "Texts/texts.csv");
  EXPECT_EQ(store.LoadText("Texts/texts"), "Code,EN\n");   // and without the byte-order mark
  // Three bytes of mark plus the eight of "Code,EN\n".
  EXPECT_EQ(store.LoadBytes("Texts/texts")->size(), 11u);  // bytes stay as they are
  EXPECT_EQ(store.LoadText("Images/square"), "exact");     // an exact file wins
  log::LogCapture capture;
  // Two files match and neither is exact, so the store picks none and logs both names in sorted
  // order.
  EXPECT_FALSE(store.Exists("Images/two"));
  EXPECT_TRUE(capture.Contains("two.png, two.svg"));
}

// Sets or clears PASITO_CONTENT_DIR for one test (ctest sets it for every test).
class ScopedContentEnv {
 public:
  // A null value clears the variable. The old value is copied first and put back by the
  // destructor, so it returns even if a failed assertion leaves the test early.
  explicit ScopedContentEnv(const char* value) {
    if (const char* old = std::getenv("PASITO_CONTENT_DIR")) old_ = old;
    value ? setenv("PASITO_CONTENT_DIR", value, 1) : unsetenv("PASITO_CONTENT_DIR");
  }
  ~ScopedContentEnv() {
    old_ ? setenv("PASITO_CONTENT_DIR", old_->c_str(), 1) : unsetenv("PASITO_CONTENT_DIR");
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(ResourceStoreTest, RootIsTheAppsThenTheEnvironmentThenTheBuildDefault) {
  Write("app/x.txt", "app");
  Write("env/x.txt", "env");
  {
    ScopedContentEnv env(nullptr);
    Resources::SetRoot({});
    EXPECT_FALSE(Resources::Root().empty());  // the source tree's content folder
  }
  {
    // The app's root is still unset here, so the variable decides. Once SetRoot names a folder,
    // that one wins although the variable has not changed.
    ScopedContentEnv env((root_ / "env").c_str());
    EXPECT_EQ(Resources::LoadText("x.txt"), "env");
    Resources::SetRoot(root_ / "app");
    EXPECT_EQ(Resources::LoadText("x.txt"), "app");
  }
  // The root is shared by the whole process: left as it was, it would point later tests at a
  // folder the fixture deletes.
  Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
