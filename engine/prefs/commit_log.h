#pragma once
// A record of what the store commits, for crash tests (`pasito --commit-log FILE`): before a
// save it appends the changes it is about to commit, after the commit returns a line saying
// so. A process killed at any moment leaves a file from which a checker knows every value the
// store confirmed, and the one save that may have been in flight. One JSON object a line:
//   {"save":7,"erase_all":false,"set":{"CurrentLevel":3,"note":"x"},"delete":["old"]}
//   {"saved":7}
// Each line is one write() on an O_APPEND descriptor, so a kill never interleaves them (it
// can only cut the last one short).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class CommitLog {
 public:
  using Value = std::variant<int, std::string>;
  using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

  // Nothing (logged) when the file cannot be opened for appending.
  static std::unique_ptr<CommitLog> Open(const std::filesystem::path& file);
  ~CommitLog();
  CommitLog(const CommitLog&) = delete;
  CommitLog& operator=(const CommitLog&) = delete;

  void WillSave(const Changes& changes, bool eraseAll);
  void Saved();

 private:
  explicit CommitLog(int fd) : fd_(fd) {}
  void Append(const std::string& line);

  int fd_;
  std::uint64_t save_ = 0;
};

}  // namespace engine
