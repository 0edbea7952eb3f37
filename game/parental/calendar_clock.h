#pragma once
// The calendar year of the device's local clock, the one fact the parental gate needs from
// the wall clock. Tests pin the year with ScopedCalendarYear so the gate's age window can be
// checked on its edges in any year the tests happen to run.
#include <optional>

class CalendarClock {
 public:
  static int CurrentYear();
  // A pinned year replaces the clock's until it is cleared (std::nullopt).
  static void PinYear(std::optional<int> year);
};

class ScopedCalendarYear {
 public:
  explicit ScopedCalendarYear(int year) { CalendarClock::PinYear(year); }
  ~ScopedCalendarYear() { CalendarClock::PinYear(std::nullopt); }
  ScopedCalendarYear(const ScopedCalendarYear&) = delete;
  ScopedCalendarYear& operator=(const ScopedCalendarYear&) = delete;
};
