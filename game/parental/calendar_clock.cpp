/*
 * Answers with the pinned year while one is set, and otherwise with the local year of the system
 * clock, or 1970 if the conversion fails.
 */
#include "game/parental/calendar_clock.h"

#include <ctime>

namespace {
std::optional<int> pinned_year;
}

int CalendarClock::CurrentYear() {
  if (pinned_year) return *pinned_year;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 1970;
  // tm_year counts from 1900, so 125 becomes 2025.
  return local.tm_year + 1900;
}

void CalendarClock::PinYear(std::optional<int> year) {
  pinned_year = year;
}
