/*
 * Exercises the preference store against real files in a temporary directory: values and deletions
 * across reopens, a killed process, damaged files, an unusable folder and the after-commit hook.
 * Values are visible in the open store as soon as they are set and reach the file on Save or when
 * the store is closed. Many tests therefore write, save, open a second store on the same directory
 * and read back. The last test goes through the static PlayerPrefs calls, which forward to
 * whichever store is installed.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "tests/engine/prefs/temp_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> OpenStore() { return PreferenceStore::Open(dir_.path()); }
  fs::path StoreFile() const { return dir_.path() / PreferenceStore::kFileName; }
  // Collects the damaged files that were renamed when a store opened. The exact name has a varying
  // end, so just the prefix is matched.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
  testing::TempDirectory dir_;
};

TEST_F(PreferenceStoreTest, MissingKeysReadAsTheDefault) {
  auto store = OpenStore();
  ASSERT_TRUE(store->persistent());
  EXPECT_FALSE(store->HasKey("CurrentLevel"));
  EXPECT_EQ(store->GetInt("CurrentLevel"), 0);
  EXPECT_EQ(store->GetInt("CurrentLevel", 7), 7);
  EXPECT_EQ(store->GetString("name"), "");
  EXPECT_EQ(store->GetString("name", "none"), "none");
  EXPECT_FALSE(store->HasKey("CurrentLevel"));  // reading does not create the key
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAtATime) {
  auto store = OpenStore();
  store->SetString("k", "text");
  store->SetInt("k", 5);
  EXPECT_EQ(store->GetInt("k"), 5);
  // A read of the wrong type gives the caller's default. The stored number is not converted to
  // text.
  EXPECT_EQ(store->GetString("k", "other"), "other");
  store->SetString("k", "back");
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("k"), "back");
  EXPECT_TRUE(store->HasKey("k"));
  // The replacement holds across a reopen too.
  ASSERT_TRUE(store->Save());
  // The right side runs first, so the new store opens while the old one is still alive. Saving
  // beforehand is what makes the values visible to it.
  store = OpenStore();
  EXPECT_EQ(store->GetString("k"), "back");
  EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveReopenWhateverTheKeyText) {
  // Keys are arbitrary text: quotes, SQL, separators, NUL bytes and non-ASCII must all be
  // stored as data, never run as SQL.
  const std::vector<std::string> keys = {
      "category:1,tematica:3,level:0",
      "it's \"quoted\"",
      "'); DROP TABLE preferences; --",
      "x' OR '1'='1",
      std::string("nul\0inside", 10),
      "",
      "ñandú 猫",
  };
  {
    auto store = OpenStore();
    int n = 0;
    // Each key gets a different number, so two keys mixed up or cut short would read back the
    // wrong value.
    for (const auto& key : keys) store->SetInt(key, ++n);
    store->SetInt("min", INT_MIN);
    store->SetInt("max", INT_MAX);
    // The length of 7 is given because a plain literal would end at the NUL byte and lose the "d".
    store->SetString("text", std::string("a'b\"c\0d", 7));
    store->SetString("empty", "");
    ASSERT_TRUE(store->Save());
  }
  auto store = OpenStore();
  int n = 0;
  for (const auto& key : keys) EXPECT_EQ(store->GetInt(key), ++n) << key;
  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  EXPECT_EQ(store->GetString("text"), std::string("a'b\"c\0d", 7));
  EXPECT_TRUE(store->HasKey("empty"));
  // An empty string that was stored is a real value, so the default must not replace it.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_FALSE(store->HasKey("nul"));  // the NUL byte is part of the key, not its end
}

TEST_F(PreferenceStoreTest, DeletionsAreSavedLikeValues) {
  {
    auto store = OpenStore();
    store->SetInt("keep", 1);
    store->SetInt("drop", 2);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("drop");
    // The deletion is visible before it is saved, just as a new value is.
    EXPECT_FALSE(store->HasKey("drop"));
    EXPECT_EQ(store->GetInt("drop", -1), -1);
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = OpenStore();
    EXPECT_TRUE(store->HasKey("keep"));
    EXPECT_FALSE(store->HasKey("drop"));
    store->DeleteAll();
    store->SetInt("after", 3);  // set after DeleteAll in the same save is kept
    EXPECT_FALSE(store->HasKey("keep"));
    ASSERT_TRUE(store->Save());
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("keep"));
  EXPECT_EQ(store->GetInt("after"), 3);
}

// Waits for the child's "saved" byte, then kills it the hard way: no destructor, no exit
// handler, nothing flushed but what Save already committed.
TEST_F(PreferenceStoreTest, KilledProcessKeepsEverySavedValueAndLosesTheUnsavedOnes) {
  // The child writes one byte here when its saves are done, so the parent does not kill it too
  // early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = PreferenceStore::Open(dir_.path());
    // _exit skips destructors and exit handlers, which a forked copy of the test process must not
    // run. The different codes show up in the status the parent prints.
    if (!store->persistent()) _exit(2);
    for (int i = 0; i < 40; ++i) {
      store->SetInt("category:1,tematica:0,level:" + std::to_string(i), 1);
      store->SetString("note" + std::to_string(i), "saved " + std::to_string(i));
      if (!store->Save()) _exit(3);
    }
    store->SetInt("CurrentLevel", 39);
    if (!store->Save()) _exit(3);
    // This value and the 40 below stay pending on purpose. After the kill, CurrentLevel must still
    // read 39.
    store->SetInt("unsaved", 1);
    store->SetInt("CurrentLevel", 40);
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(4);
    // Waits to be killed. Returning would destroy the store, and closing a store saves what is
    // pending.
    for (;;) pause();
  }
  // The parent must give up its copy of the write end. If the child dies early, read then returns
  // 0 instead of blocking forever.
  close(ready[1]);
  char byte = 0;
  const ssize_t got = read(ready[0], &byte, 1);
  close(ready[0]);
  // Sent even if the read failed, and the result of the read is checked after waitpid, so a
  // failing run does not leave a child behind.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(got, 1) << "the child failed before saving, status " << status;
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  auto store = OpenStore();
  ASSERT_TRUE(store->persistent());
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(store->GetInt("category:1,tematica:0,level:" + std::to_string(i)), 1) << i;
    EXPECT_EQ(store->GetString("note" + std::to_string(i)), "saved " + std::to_string(i));
  }
  EXPECT_EQ(store->GetInt("CurrentLevel"), 39);
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, RandomBytesAreMovedAsideWithALogLineAndAFreshStoreOpens) {
  std::string garbage(8192, '\0');
  // A fixed seed gives the same bytes on each run.
  std::mt19937 random(1234);
  for (char& c : garbage) c = static_cast<char>(random());
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the store opens it.
  std::ofstream(StoreFile(), std::ios::binary) << garbage;

  log::LogCapture capture;
  auto store = OpenStore();
  ASSERT_TRUE(store->persistent());
  EXPECT_FALSE(store->HasKey("anything"));
  EXPECT_TRUE(capture.Contains(StoreFile().string() + " is unreadable or corrupt"))
      << ::testing::PrintToString(capture.lines());

  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(capture.Contains(aside[0].string()));
  std::ifstream kept(aside[0], std::ios::binary);
  // The file set aside must match byte for byte, so that its contents could still be recovered by
  // hand.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Save());
  store = OpenStore();
  EXPECT_EQ(store->GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreTest, ADamagedPageInsideARealDatabaseIsMovedAside) {
  {
    auto store = OpenStore();
    // 2000 values of 40 bytes make at least 80,000 bytes, well over the 20,480 that the size check
    // below asks for.
    for (int i = 0; i < 2000; ++i)
      store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(store->Save());
  }
  // The scrambling covers bytes 4096 to 20,480. The file must be larger than that, so the damage
  // overwrites existing pages and does not extend the file.
  ASSERT_GT(fs::file_size(StoreFile()), 5 * 4096u);
  {
    // Keep the header page, scramble the pages after it.
    std::fstream file(StoreFile(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4096);
    std::mt19937 random(99);
    for (int i = 0; i < 4 * 4096; ++i) file.put(static_cast<char>(random()));
  }
  log::LogCapture capture;
  auto store = OpenStore();
  ASSERT_TRUE(store->persistent());
  EXPECT_TRUE(capture.Contains("is unreadable or corrupt"));
  EXPECT_EQ(AsideFiles().size(), 1u);
  EXPECT_FALSE(store->HasKey("key0"));
}

TEST_F(PreferenceStoreTest, ADirectoryThatCannotBeCreatedKeepsValuesInMemoryUntilItCanBe) {
  // A plain file stands where a parent folder is needed, so creating the directory below it has to
  // fail.
  std::ofstream(dir_.path() / "plain-file") << "x";
  const fs::path impossible = dir_.path() / "plain-file" / "pasito";
  log::LogCapture capture;
  auto store = PreferenceStore::Open(impossible);
  EXPECT_TRUE(capture.Contains(impossible.string())) << ::testing::PrintToString(capture.lines());
  EXPECT_NE(store->saveProblem().find("cannot be created"), std::string::npos)
      << store->saveProblem();
  store->SetInt("CurrentCategory", 2);
  EXPECT_EQ(store->GetInt("CurrentCategory"), 2);
  EXPECT_FALSE(store->Save());  // nothing reached a disk, and the caller can tell

  // Once the folder is there, the next save creates the store with the run's values.
  fs::remove(dir_.path() / "plain-file");
  fs::create_directories(impossible);
  EXPECT_TRUE(store->Save()) << store->saveProblem();
  EXPECT_TRUE(store->saveProblem().empty());
  // Closes the store before the file is read back through a new one.
  store.reset();
  EXPECT_EQ(PreferenceStore::Open(impossible)->GetInt("CurrentCategory"), 2);
}

TEST_F(PreferenceStoreTest, ClosingTheStoreSavesWhatIsPending) {
  // The temporary store is destroyed at the end of this statement with its value unsaved, so the
  // destructor has to write it.
  OpenStore()->SetInt("SoundActive", 1);
  EXPECT_EQ(OpenStore()->GetInt("SoundActive"), 1);
}

// The web page copies the file to the browser's storage from this hook: it must run after
// every commit that wrote something, with the data already in the file, and only then.
TEST_F(PreferenceStoreTest, TheAfterCommitHookRunsOncePerCommitThatWrote) {
  auto store = OpenStore();
  std::vector<int> seen;
  // Reads through a second store opened on the same file, which can see the value only if the
  // commit has already reached it.
  store->SetAfterCommit([&] { seen.push_back(OpenStore()->GetInt("CurrentLevel", -1)); });
  EXPECT_TRUE(store->Save());  // nothing pending: nothing written, no hook
  store->SetInt("CurrentLevel", 4);
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(store->Save());
  store->DeleteAll();
  EXPECT_TRUE(store->Save());
  // Four saves give two entries. The first save and the repeated one had nothing to write, the
  // second stored 4, and the one after DeleteAll left the key missing, so the default -1 was read.
  EXPECT_EQ(seen, (std::vector<int>{4, -1}));
}

TEST(PlayerPrefs, CallsReachTheStoreInstalledByReplace) {
  testing::TempDirectory dir;
  // Replace hands back the store that was installed before. It is kept so the test can put it back
  // and leave the global state as it found it.
  auto previous = PlayerPrefs::Replace(PreferenceStore::Open(dir.path()));
  PlayerPrefs::SetInt("CurrentCategory", 3);
  PlayerPrefs::SetString("name", "Ana");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::Store().file(), dir.path() / "prefs.sqlite");
  // Swapping again returns the test's own store, which still holds its values, while the static
  // calls go to the earlier store and do not see them.
  auto mine = PlayerPrefs::Replace(std::move(previous));
  EXPECT_EQ(mine->GetInt("CurrentCategory"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentCategory"));
}

}  // namespace
}  // namespace engine
