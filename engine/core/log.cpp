/*
 * Sends each line to the live captures and then, if enabled, to a coloured stderr logger. All of
 * it shares one state object, built on first use. Its mutex guards the capture list and the
 * console flag, and is taken before a capture's own mutex.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::log {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::shared_ptr<spdlog::logger> console;
  bool console_enabled = true;

  LogState() {
    // spdlog registers this name and throws if it is created twice, so LogState must be built only
    // once.
    console = spdlog::stderr_color_mt("pasito");
    console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    console->set_level(spdlog::level::info);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warning:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view line) {
  auto& s = State();
  {
    std::lock_guard lock(s.mutex);
    // Captures are filled before the console flag and level apply, so they also receive lines the
    // console drops.
    for (auto* c : s.captures) c->Append(std::string(line));
    if (!s.console_enabled) return;
  }
  // The line is passed as an argument, so braces in it are not read as format fields.
  s.console->log(ToSpd(level), "{}", line);
}

void SetConsoleLevel(Level level) {
  State().console->set_level(ToSpd(level));
}

void SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console_enabled = enabled;
}

LogCapture::LogCapture() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& s = State();
  // Waits for a Write in progress, which may still be appending to this capture.
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  // Count takes the mutex, which is not recursive; locking here as well would deadlock.
  return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: "a a" counts once for "a".
std::size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
    return l.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void LogCapture::Append(std::string line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

}  // namespace engine::log
