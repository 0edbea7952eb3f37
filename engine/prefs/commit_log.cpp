/*
 * Writes a pair of JSON lines around each commit. WillSave raises the counter and records the
 * changes, and Saved repeats that number, so they must run in this order. Write failures are
 * logged and do not reach the caller.
 */
#include "engine/prefs/commit_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<CommitLog> CommitLog::Open(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::Errorf("Commit log {} cannot be opened: {}", file.string(), std::strerror(errno));
    return nullptr;
  }
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<CommitLog>(new CommitLog(fd));
}

CommitLog::~CommitLog() {
  ::close(fd_);
}

void CommitLog::WillSave(const Changes& changes, bool eraseAll) {
  nlohmann::json set = nlohmann::json::object();
  nlohmann::json deleted = nlohmann::json::array();
  for (const auto& [key, value] : changes) {
    // An empty optional marks a deleted key.
    if (!value)
      deleted.push_back(key);
    else if (const int* i = std::get_if<int>(&*value))
      set[key] = *i;
    else
      set[key] = std::get<std::string>(*value);
  }
  // Counting restarts with each CommitLog, so a file appended to by several runs can repeat a
  // number.
  ++save_;
  Append(json_text::Dump(
      nlohmann::json{{"save", save_}, {"erase_all", eraseAll}, {"set", set}, {"delete", deleted}}));
}

void CommitLog::Saved() {
  Append(json_text::Dump(nlohmann::json{{"saved", save_}}));
}

void CommitLog::Append(const std::string& line) {
  // The newline joins the text first, so one write carries the whole record.
  const std::string text = line + "\n";
  if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    log::Errorf("Commit log: a line could not be written: {}", std::strerror(errno));
}

}  // namespace engine
