/*
 * Checks the date arithmetic behind the date spinners and day boxes. afterDaySpin, afterMonthSpin
 * and afterYearSpin take a SpinDate with one field pushed out of range and return a calendar date.
 * typedDay, typedMonth, typedYear and withTypedDay judge a number typed into a box. Spins carry or
 * clamp within 1 January 1 to 31 December 9999, and the false argument keeps the year fixed.
 */
#include "storage/date_carry.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace lukana;

TEST(DateCarry, SpinnersRollOverAndStayOnCalendarDates) {
    struct Case {
        const char* what;
        SpinDate (*spin)(SpinDate);
        SpinDate from, to;
    };
    auto day = [](SpinDate d) { return afterDaySpin(d); };
    // With false the year never changes: 32 December 1999 wraps to 1 January 1999, and day 0 of
    // January to 31 December of the same year.
    auto dayOfYearEnd = [](SpinDate d) { return afterDaySpin(d, false); };
    auto month = [](SpinDate d) { return afterMonthSpin(d); };
    auto monthOfYearEnd = [](SpinDate d) { return afterMonthSpin(d, false); };
    auto year = [](SpinDate d) { return afterYearSpin(d); };
    // Each from holds a field past its range. Day 0 of March 2004 steps back to 29 February
    // because 2004 is a leap year. At 9999 and at year 1 the day and month clamp instead of
    // carrying.
    const Case cases[] = {
        {"day below 1 in a leap March", day, {2004, 3, 0}, {2004, 2, 29}},
        {"day below 1 in a common March", day, {2003, 3, 0}, {2003, 2, 28}},
        {"day past the end of the year", day, {2004, 12, 32}, {2005, 1, 1}},
        {"day below 1 in January", day, {2004, 1, 0}, {2003, 12, 31}},
        {"31 April", day, {2004, 4, 31}, {2004, 5, 1}},
        {"30 February", day, {2004, 2, 30}, {2004, 3, 1}},
        {"a valid day stays", day, {2004, 4, 30}, {2004, 4, 30}},
        {"no step past 31 December 9999", day, {9999, 12, 32}, {9999, 12, 31}},
        {"no step before 1 January 1", day, {1, 1, 0}, {1, 1, 1}},
        {"within 9999 the day still rolls", day, {9999, 11, 31}, {9999, 12, 1}},
        {"month past December", month, {2004, 13, 31}, {2005, 1, 31}},
        {"month below January", month, {2004, 0, 15}, {2003, 12, 15}},
        {"month into a shorter one", month, {2004, 2, 31}, {2004, 2, 29}},
        {"31 March to April", month, {2004, 4, 31}, {2004, 4, 30}},
        {"no month past December 9999", month, {9999, 13, 31}, {9999, 12, 31}},
        {"no month before January 1", month, {1, 0, 31}, {1, 1, 31}},
        {"29 February of a common year", year, {2005, 2, 29}, {2005, 2, 28}},
        {"29 February of a leap year", year, {2008, 2, 29}, {2008, 2, 29}},
        {"year below the range", year, {0, 5, 5}, {1, 5, 5}},
        {"year above the range", year, {20000, 5, 5}, {9999, 5, 5}},
        {"year end: up from 2/28", dayOfYearEnd, {1999, 2, 29}, {1999, 3, 1}},
        {"year end: down from 3/1", dayOfYearEnd, {1999, 3, 0}, {1999, 2, 28}},
        {"year end: up from 12/31", dayOfYearEnd, {1999, 12, 32}, {1999, 1, 1}},
        {"year end: down from 1/1", dayOfYearEnd, {1999, 1, 0}, {1999, 12, 31}},
        {"year end: 3/31 to April", monthOfYearEnd, {1999, 4, 31}, {1999, 4, 30}},
        {"year end: month wraps alone", monthOfYearEnd, {1999, 13, 5}, {1999, 1, 5}},
        {"year end: month wraps back", monthOfYearEnd, {1999, 0, 31}, {1999, 12, 31}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.spin(c.from), c.to) << c.what;
}

// A corrected text is expected only where the typed day lies outside 0 to 31, and it names the
// clamped bound (31.4 gives "31"). Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4, with
// no correction.
TEST(DateCarry, TypedNumbersForTheSpinners) {
    struct DayCase {
        double typed;
        int spinner;
        // Null where the typed text may stand; otherwise the text the box shows instead.
        const char* corrected;
    } days[] = {{15, 15, nullptr}, {0, 0, nullptr},   {-3, 0, "0"},
                {45, 31, "31"},    {31, 31, nullptr}, {2.5, 2, nullptr},
                {3.5, 4, nullptr}, {31.4, 31, "31"},  {-0.4, 0, "0"}};
    for (const DayCase& c : days) {
        TypedDay t = typedDay(c.typed);
        EXPECT_EQ(t.spinnerValue, c.spinner) << c.typed;
        if (c.corrected)
            EXPECT_STREQ(t.correctedText, c.corrected) << c.typed;
        else
            EXPECT_EQ(t.correctedText, nullptr) << c.typed;
    }

    struct Case {
        double typed;
        std::optional<int> spinner;
    };
    // Months and years are taken only as whole numbers in range. Any fraction, even 12.4 or 0.6,
    // gives no value rather than rounding.
    const Case months[] = {{1, 1},     {12, 12},  {0, {}},  {13, {}}, {12.4, {}},
                           {11.6, {}}, {0.6, {}}, {6.5, {}}, {-1, {}}};
    for (const Case& c : months)
        EXPECT_EQ(typedMonth(c.typed), c.spinner) << c.typed;
    const Case years[] = {{2003, 2003}, {1, 1},       {9999, 9999}, {0, {}},
                          {10000, {}},  {9999.5, {}}, {0.7, {}},    {2003.5, {}}};
    for (const Case& c : years)
        EXPECT_EQ(typedYear(c.typed), c.spinner) << c.typed;
}

// A day typed into a date's day box keeps the date within its month (29 to 31 past its end is
// its last day); a number that is no day of any month moves nothing.
TEST(DateCarry, ATypedDayStaysInItsMonth) {
    // to is the date after typing, or nullopt where the date must not change.
    const struct {
        SpinDate date;
        double typed;
        std::optional<SpinDate> to;
    } cases[] = {
        {{2026, 4, 12}, 10, SpinDate{2026, 4, 10}},
        {{2026, 4, 12}, 31, SpinDate{2026, 4, 30}},
        {{2004, 2, 10}, 30, SpinDate{2004, 2, 29}},
        {{1999, 2, 10}, 29, SpinDate{1999, 2, 28}},
        {{2026, 12, 1}, 31, SpinDate{2026, 12, 31}},
        {{2026, 4, 12}, 1, SpinDate{2026, 4, 1}},
        {{2026, 4, 12}, 0, std::nullopt},
        {{2026, 4, 12}, 0.6, std::nullopt},
        {{2026, 4, 12}, -3, std::nullopt},
        {{2026, 4, 12}, 32, std::nullopt},
        {{2026, 4, 12}, 45, std::nullopt},
        {{2026, 12, 31}, 500, std::nullopt},
        {{2026, 12, 31}, 10000, std::nullopt},
        {{2026, 4, 12}, 1.4, std::nullopt},
        {{2026, 4, 12}, 2.5, std::nullopt},
        {{2026, 4, 12}, 30.5, std::nullopt},
    };
    // Days 29 to 31 clamp to the month's end, so 31 in April 2026 gives 30 and 30 in February 2004
    // gives 29. Zero, negatives, 32 and up, and any fraction give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(withTypedDay(c.date, c.typed), c.to) << c.typed;
}
