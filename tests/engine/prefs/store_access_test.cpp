// Stores whose file cannot be written or read at the moment (permissions, a read-only
// folder, a full disk), and a -wal log left by another store. Root ignores file permissions,
// so each case runs in a child process as an unprivileged user; the child reports the first
// thing that went wrong through a pipe.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/temp_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process (as nobody when the tests run as root) and returns what it
// reported: empty when everything held.
std::string InChild(const fs::path& dir, const std::function<std::string()>& body) {
  if (geteuid() == 0 && chown(dir.c_str(), kNobody, kNobody) != 0) return "cannot chown";
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(report[0]);
    std::string result;
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      result = "cannot drop root";
    } else {
      result = body();
    }
    if (!result.empty() && write(report[1], result.data(), result.size()) < 0) _exit(2);
    _exit(0);
  }
  close(report[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    result += " (child ended with status " + std::to_string(status) + ")";
  return result;
}

std::string SaveProgress(const fs::path& dir) {
  auto store = PreferenceStore::Open(dir);
  store->SetInt("category:1,tematica:0,level:0", 1);
  store->SetInt("CurrentLevel", 3);
  return store->Save() ? "" : "first save failed";
}

bool AnyFileStartingWith(const fs::path& dir, const std::string& prefix) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix)) return true;
  return false;
}

// The progress saved before is shown, a save reports why it cannot be made, and once
// `restore` has made the file usable again the next save writes what the run changed.
std::string ShowsProgressAndSavesOnceItCan(const fs::path& dir,
                                           const std::function<void()>& restore) {
  auto store = PreferenceStore::Open(dir);
  if (store->GetInt("category:1,tematica:0,level:0") != 1) return "saved progress not shown";
  if (store->GetInt("CurrentLevel") != 3) return "saved level not shown";
  if (store->saveProblem().empty()) return "no reason given for not saving";
  store->SetInt("CurrentLevel", 4);
  if (store->Save()) return "a save claimed to succeed";
  if (store->GetInt("CurrentLevel") != 4) return "the run's change was lost";
  restore();
  if (!store->Save()) return "saving did not resume: " + store->saveProblem();
  if (!store->saveProblem().empty()) return "problem still reported after a save";
  store.reset();
  auto reopened = PreferenceStore::Open(dir);
  if (reopened->GetInt("CurrentLevel") != 4) return "the resumed save did not reach the file";
  if (reopened->GetInt("category:1,tematica:0,level:0") != 1) return "progress lost";
  if (AnyFileStartingWith(dir, "prefs.sqlite.corrupt-")) return "an intact store was moved aside";
  return "";
}

TEST(StoreAccess, AStoreThatCannotBeWrittenIsReadAndSavesWhenItCanAgain) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&dir)> block, restore;
  };
  const auto file = [](const fs::path& dir) { return dir / PreferenceStore::kFileName; };
  const std::vector<Case> cases = {
      {"read-only folder", [](const fs::path& d) { chmod(d.c_str(), 0555); },
       [](const fs::path& d) { chmod(d.c_str(), 0755); }},
      // Restored the way a parent would, for the store and the log files SQLite made beside it
      // meanwhile (they take the store's permissions).
      {"read-only file", [&](const fs::path& d) { chmod(file(d).c_str(), 0444); },
       [&](const fs::path& d) {
         for (const char* suffix : {"", "-wal", "-shm"})
           chmod((file(d).string() + suffix).c_str(), 0644);
       }},
      {"full disk",  // no file may grow: the shared-memory index cannot even be made
       [](const fs::path&) {
         signal(SIGXFSZ, SIG_IGN);
         const rlimit none{0, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &none);
       },
       [](const fs::path&) {
         const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &any);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDirectory dir;
    EXPECT_EQ(InChild(dir.path(),
                      [&] {
                        if (auto failed = SaveProgress(dir.path()); !failed.empty()) return failed;
                        c.block(dir.path());
                        return ShowsProgressAndSavesOnceItCan(dir.path(),
                                                              [&] { c.restore(dir.path()); });
                      }),
              "");
  }
}

TEST(StoreAccess, AnUnreadableStoreIsLeftInPlaceAndReadOnceItCanBe) {
  testing::TempDirectory dir;
  const fs::path file = dir.path() / PreferenceStore::kFileName;
  EXPECT_EQ(InChild(dir.path(),
                    [&]() -> std::string {
                      if (auto failed = SaveProgress(dir.path()); !failed.empty()) return failed;
                      chmod(file.c_str(), 0);
                      {
                        auto store = PreferenceStore::Open(dir.path());
                        if (!fs::exists(file)) return "the store was moved away";
                        if (AnyFileStartingWith(dir.path(), "prefs.sqlite.corrupt-"))
                          return "an unreadable store was treated as damaged";
                        if (store->saveProblem().empty()) return "no reason given";
                        store->SetInt("SoundActive", 0);
                        if (store->Save()) return "a save claimed to succeed";
                      }
                      chmod(file.c_str(), 0644);
                      auto store = PreferenceStore::Open(dir.path());
                      if (store->GetInt("CurrentLevel") != 3) return "progress lost";
                      return "";
                    }),
            "");
}

// The child saves and is killed before it closes the store, so its -wal log stays behind;
// that log is then put beside another store.
TEST(StoreAccess, ALogLeftByAnotherStoreIsSetAsideNotReplayed) {
  testing::TempDirectory ours, theirs;
  {
    auto store = PreferenceStore::Open(ours.path());
    store->SetString("who", "ours");
    store->SetInt("CurrentLevel", 3);
    ASSERT_TRUE(store->Save());
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = PreferenceStore::Open(theirs.path());
    store->SetString("who", "theirs");
    store->Save();
    store->SetString("who", "theirs, later");
    store->Save();
    _exit(0);  // no destructor: the log is not checkpointed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const fs::path theirLog = theirs.path() / "prefs.sqlite-wal";
  ASSERT_TRUE(fs::exists(theirLog));
  fs::copy_file(theirLog, ours.path() / "prefs.sqlite-wal");

  log::LogCapture capture;
  auto store = PreferenceStore::Open(ours.path());
  EXPECT_EQ(store->GetString("who"), "ours");
  EXPECT_EQ(store->GetInt("CurrentLevel"), 3);
  EXPECT_TRUE(capture.Contains("belongs to another store"))
      << ::testing::PrintToString(capture.lines());
  EXPECT_TRUE(AnyFileStartingWith(ours.path(), "prefs.sqlite.foreign-log-"));

  // Its own log, left by a crash, is still replayed.
  const pid_t again = fork();
  ASSERT_GE(again, 0);
  if (again == 0) {
    store->SetString("who", "ours, after a crash");
    store->Save();
    _exit(0);
  }
  ASSERT_EQ(waitpid(again, &status, 0), again);
  store.reset();
  EXPECT_EQ(PreferenceStore::Open(ours.path())->GetString("who"), "ours, after a crash");
}

}  // namespace
}  // namespace engine
