/*
 * Collects keypad digits in `numbers`, mirrors each one in its slot label and judges the typed
 * year against CalendarClock as soon as the last slot fills. Clearing on Start, on OnEnable and
 * after a failed try brings the gate back to an empty entry.
 */
#include "game/parental/control_parental.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/parental/calendar_clock.h"

void controlParental::Awake() {
  Expose("InsertNumber", [this](const std::string& digit) {
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') InsertNumber(digit[0] - '0');
  });
  Expose("Erase", [this] { Erase(); });
}

void controlParental::InsertNumber(int number) {
  if (number < 0 || number > 9) {
    engine::log::Warningf("controlParental: key {} is not a digit; ignored", number);
    return;
  }
  // After a pass the four digits stay in place, so further keys do nothing until the gate is
  // cleared by its next activation.
  if (numbers.size() >= kSlots) return;
  numbers.push_back(number);
  ShowInSlot(numbers.size() - 1, std::to_string(number));
  if (numbers.size() == kSlots) Decide();
}

void controlParental::Erase() {
  if (numbers.empty()) return;
  // The slot index comes from the current size, so the label is blanked before the digit is
  // removed.
  ShowInSlot(numbers.size() - 1, "");
  numbers.pop_back();
}

void controlParental::Decide() {
  std::string typed;
  for (const int n : numbers) typed += std::to_string(n);
  const int year = std::stoi(typed);  // "0199" reads as 199, as typed
  const int age = CalendarClock::CurrentYear() - year;
  // In 2025 the years 1906 (age 119) to 2006 (age 19) pass; 2007 gives 18 and "0199" gives 1826,
  // so both clear the slots.
  if (age >= kMinAge && age <= kMaxAge) {
    if (auto* target = Settings.get()) {
      target->SetActive(true);
    } else {
      engine::log::Warning("controlParental: the gate was passed but has nothing to open");
    }
    gameObject().SetActive(false);
  } else {
    Clear();
  }
}

void controlParental::Clear() {
  numbers = {};
  for (std::size_t i = 0; i < digits.size(); ++i) ShowInSlot(i, "");
}

void controlParental::ShowInSlot(std::size_t slot, const std::string& text) {
  // With fewer labels than slots, digits still count towards the year; they just aren't displayed.
  if (slot >= digits.size()) return;
  if (auto* label = digits[slot].get()) label->SetText(text);
}
