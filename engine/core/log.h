#pragma once
// The engine log: plain text lines on spdlog. Tests capture the lines with LogCapture.
#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) {
  Write(Level::Debug, line);
}
inline void Info(std::string_view line) {
  Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
  Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
  Write(Level::Error, line);
}

template <typename... A>
void Infof(fmt::format_string<A...> f, A&&... a) {
  Info(fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Warningf(fmt::format_string<A...> f, A&&... a) {
  Warning(fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Errorf(fmt::format_string<A...> f, A&&... a) {
  Error(fmt::format(f, std::forward<A>(a)...));
}

// Sets the lowest level printed on stderr (captures always see every line).
void SetConsoleLevel(Level level);
// Silences the console entirely (for subcommands that print JSON on stdout).
void SetConsoleEnabled(bool enabled);

// Collects every line written while it lives (thread-safe). Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool Contains(std::string_view fragment) const;
  std::size_t Count(std::string_view fragment) const;
  void Clear();

  void Append(std::string line);  // called by the log

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace engine::log
