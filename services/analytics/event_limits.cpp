/*
 * Decides whether an event may be stored, returning the first broken rule as text or nothing when
 * all hold. The event name is checked first, then the number of parameters, then each parameter's
 * name and value in order.
 */
#include "services/analytics/event_limits.h"

#include <fmt/format.h>

namespace services {
namespace {

// Plain ranges instead of isalpha, whose answer depends on the locale and which is undefined for
// negative char values.
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// The same rule holds for event names and parameter names.
std::optional<std::string> CheckIdentifier(std::string_view what, std::string_view text,
                                           std::size_t max_length) {
  // Has to come first, as front() on an empty view is undefined.
  if (text.empty()) return fmt::format("{} is empty", what);
  if (text.size() > max_length) {
    return fmt::format("{} '{}' is longer than {} characters", what, text, max_length);
  }
  if (!IsAsciiLetter(text.front())) {
    return fmt::format("{} '{}' does not start with a letter", what, text);
  }
  for (char c : text) {
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') {
      return fmt::format("{} '{}' holds a character other than letters, digits and underscore",
                         what, text);
    }
  }
  return std::nullopt;
}

// Counts UTF-8 code points: a child-facing game sends accented texts.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    // Continuation bytes look like 10xxxxxx and are skipped. An accented e stored as C3 A9 counts
    // once: C3 masks to C0, A9 to 80.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

std::optional<std::string> CheckEventLimits(std::string_view name,
                                            const std::vector<EventParameter>& parameters) {
  if (auto reason = CheckIdentifier("event name", name, kMaxEventNameLength)) return reason;
  if (parameters.size() > kMaxEventParameters) {
    return fmt::format("{} parameters, at most {} allowed", parameters.size(), kMaxEventParameters);
  }
  for (const auto& p : parameters) {
    if (auto reason = CheckIdentifier("parameter name", p.name, kMaxParameterNameLength)) {
      return reason;
    }
    // Values may be empty and hold any character; only their length is limited.
    if (CharacterCount(p.value) > kMaxParameterValueLength) {
      return fmt::format("value of parameter '{}' is longer than {} characters", p.name,
                         kMaxParameterValueLength);
    }
  }
  return std::nullopt;
}

}  // namespace services
