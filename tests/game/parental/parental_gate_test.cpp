/*
 * Types birth years into the parental gate and checks whether the panel behind it opens. The
 * calendar is pinned to 2025 so that ages do not shift with the real date. The fixture shows the
 * gate and steps once before each test; the fourth digit then triggers the decision, which either
 * swaps the gate for the panel or empties the slots for another try.
 */
#include <gtest/gtest.h>

#include "game/parental/calendar_clock.h"
#include "tests/game/parental/parental_fixture.h"

using parental_testing::MakeOverlay;
using parental_testing::Overlay;

namespace {

const std::vector<std::string> kEmpty = {"", "", "", ""};

class ParentalGate : public ::testing::Test {
 protected:
  // Member order matters: the year is pinned first, and the world must exist before MakeOverlay
  // creates objects.
  ScopedCalendarYear year{2025};
  engine::World world;
  Overlay overlay = MakeOverlay();
  void SetUp() override {
    overlay.manager->ShowParentalContro();
    world.Step();
  }
  // Success needs both halves, the panel visible and the gate gone; a panel shown on top of the
  // gate does not count.
  bool opened() const { return overlay.panel->activeSelf() && !overlay.gateObject->activeSelf(); }
};

struct YearCase {
  const char* keys;
  bool opens;
};

}  // namespace

TEST_F(ParentalGate, OpensOnlyForAgesNineteenTo119) {
  // In 2025: 2006 is 19 and 1906 is 119 (open); 2007 is 18 and 1905 is 120 (cleared).
  for (const YearCase c : {YearCase{"1906", true}, YearCase{"1980", true}, YearCase{"2006", true},
                           YearCase{"2007", false}, YearCase{"1905", false},
                           YearCase{"2025", false}, YearCase{"9999", false}}) {
    SCOPED_TRACE(c.keys);
    // An earlier case may have left the panel open, so every case starts by bringing the gate
    // back.
    overlay.manager->ShowParentalContro();
    overlay.Type(c.keys);
    EXPECT_EQ(opened(), c.opens);
    if (!c.opens) {
      EXPECT_TRUE(overlay.gateObject->activeSelf());
      EXPECT_FALSE(overlay.panel->activeSelf());
      EXPECT_EQ(overlay.SlotTexts(), kEmpty);
      EXPECT_TRUE(overlay.gate->numbers.empty());
    }
  }
}

TEST_F(ParentalGate, LeadingZeroReadsAsAThreeDigitYearAndClears) {
  overlay.Type("019");
  EXPECT_EQ(overlay.SlotTexts(), (std::vector<std::string>{"0", "1", "9", ""}));
  // The age works out as 2025 - 199 = 1826, far above the limit of 119.
  overlay.Type("9");  // 0199 is the year 199
  EXPECT_FALSE(opened());
  EXPECT_EQ(overlay.SlotTexts(), kEmpty);
}

TEST_F(ParentalGate, DeleteThenRetypeDecidesOnTheFourDigitsPresent) {
  overlay.Type("201<");  // 2, 0 left
  EXPECT_EQ(overlay.SlotTexts(), (std::vector<std::string>{"2", "0", "", ""}));
  EXPECT_EQ(overlay.gate->numbers, (std::vector<int>{2, 0}));
  overlay.Type("0");
  overlay.Type("7");  // 2007: too young, though "2017" was never typed in full
  EXPECT_FALSE(opened());
  overlay.Type("198<<9");  // 1, 9 then 9 -> 199 so far
  // Two erasures leave just the 1, and the 9 typed after them makes 1, 9.
  EXPECT_EQ(overlay.gate->numbers, (std::vector<int>{1, 9}));
  overlay.Type("90");  // 1990
  EXPECT_TRUE(opened());
}

TEST_F(ParentalGate, DeleteOnEmptySlotsDoesNothing) {
  // Erasing with nothing typed must not leave anything behind that would shift the four digits
  // that follow.
  overlay.Type("<<");
  EXPECT_TRUE(overlay.gate->numbers.empty());
  overlay.Type("1990");
  EXPECT_TRUE(opened());
}

TEST_F(ParentalGate, ReopeningShowsEmptySlotsAfterAFailedOrASuccessfulTry) {
  // A half-typed year must not survive hiding and showing the overlay.
  overlay.Type("20");
  overlay.manager->HideParentalControl();
  overlay.manager->ShowParentalContro();
  EXPECT_EQ(overlay.SlotTexts(), kEmpty);
  EXPECT_TRUE(overlay.gate->numbers.empty());

  overlay.Type("1985");
  ASSERT_TRUE(opened());
  overlay.manager->HideParentalControl();
  EXPECT_FALSE(overlay.backdrop->activeSelf());
  EXPECT_FALSE(overlay.gateObject->activeSelf());
  EXPECT_FALSE(overlay.panel->activeSelf());

  // An earlier success is not remembered: showing the overlay again leads back to the gate and not
  // to the panel.
  overlay.manager->ShowParentalContro();
  EXPECT_TRUE(overlay.backdrop->activeSelf());
  EXPECT_TRUE(overlay.gateObject->activeSelf());
  EXPECT_FALSE(overlay.panel->activeSelf());
  EXPECT_EQ(overlay.SlotTexts(), kEmpty);
}

TEST_F(ParentalGate, KeysByNameIgnoreAnythingButOneDigit) {
  // "x", "12" and "" are dropped whole, which leaves 1, 9, 8, 0. Taking the 1 of "12" as a digit
  // would fill the four slots with a different year.
  for (const char* key : {"1", "9", "x", "12", "", "8", "0"})
    overlay.gate->CallOperation("InsertNumber", key);
  EXPECT_TRUE(opened());  // 1980
}

TEST_F(ParentalGate, ShowSettingsSkipsTheGateOnlyForCallersBehindIt) {
  // SetUp has already shown the gate, so it is hidden first to start from a closed overlay.
  overlay.manager->HideParentalControl();
  overlay.manager->ShowSettings();
  EXPECT_TRUE(overlay.backdrop->activeSelf());
  EXPECT_TRUE(overlay.panel->activeSelf());
  EXPECT_FALSE(overlay.gateObject->activeSelf());
}

TEST(CalendarClock, ReadsTheLocalYearUnlessPinned) {
  const int now = CalendarClock::CurrentYear();
  EXPECT_GE(now, 2024);
  {
    ScopedCalendarYear pinned(1999);
    EXPECT_EQ(CalendarClock::CurrentYear(), 1999);
  }
  // The pin ends with its scope, and the year read before it comes back.
  EXPECT_EQ(CalendarClock::CurrentYear(), now);
}
