/*
 * Tests PeriodEntry, a pair of dates (index 0 and 1), each edited through its own year, month and
 * day boxes and spinners. The first test is table-driven: it sets one date, acts on that date's
 * boxes, then checks that date's spinner value and box texts, and checks that the other date has
 * not moved. The second test covers the guard, an int read through a pointer: while it is nonzero,
 * box numbers go into the date as typed and no change is reported. Once it is zero, a commit
 * clamps the day and reports one change.
 */
#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"
#include "platform/dates/period_entry.h"
#include "support/ui_script.h"

#include <gtest/gtest.h>

using namespace lukana;
using namespace lukana::platform;

TEST(PeriodEntry, CarriesAndTypingsOfEitherDate) {
    // index picks which date of the pair the case acts on; boxes are the expected year, month and
    // day texts, compared exactly, including the leading space some show after a commit or a step.
    struct Case {
        const char* what;
        int index;
        SpinDate from;
        std::function<void(DateBoxes&)> action;
        SpinDate to;
        QStringList boxes;
    };
    using enum DatePart;
    // Selecting all first makes the typed text replace the box's contents rather than go in at the
    // caret.
    auto typeInto = [](DatePart part, QString text) {
        return [part, text](DateBoxes& d) {
            d.box(part)->selectAll();
            typeText(d.box(part), text);
        };
    };
    // The day is clamped only on commit: "31" typed into April stays 10 until commit gives 30.
    auto typeAndCommit = [typeInto](DatePart part, QString text) {
        return [typeInto, part, text](DateBoxes& d) {
            typeInto(part, text)(d);
            EXPECT_TRUE(d.commit());
        };
    };
    const Case cases[] = {
        {"31 in an April day waits",
         0,
         {2003, 4, 10},
         typeInto(Day, "31"),
         {2003, 4, 10},
         {"2003", "4", "31"}},
        {"31 in an April day, committed: its last",
         0,
         {2003, 4, 10},
         typeAndCommit(Day, "31"),
         {2003, 4, 30},
         {"2003", "4", " 30"}},
        {"45 in a day, no day: no 4th on the way",
         0,
         {2003, 4, 10},
         typeInto(Day, "45"),
         {2003, 4, 10},
         {"2003", "4", "45"}},
        {"30 in February, committed: its last",
         1,
         {2004, 2, 10},
         typeAndCommit(Day, "30"),
         {2004, 2, 29},
         {"2004", "2", " 29"}},
        {"month 13 ignored",
         0,
         {2003, 4, 10},
         [](DateBoxes& d) { d.box(Month)->setText("13"); },
         {2003, 4, 10},
         {"2003", "13", "10"}},
        {"a comma goes at once, the year waits for its commit",
         1,
         {2003, 4, 10},
         [](DateBoxes& d) { d.box(Year)->setText("2,004"); },
         {2003, 4, 10},
         {"2004", "4", "10"}},
        {"a year committed",
         1,
         {2003, 4, 10},
         [](DateBoxes& d) {
             // The comma is dropped from the box at once, as in the case before, but only the
             // commit moves the year to 2004.
             d.box(Year)->setText("2,004");
             EXPECT_TRUE(d.commit());
         },
         {2004, 4, 10},
         {"2004", "4", "10"}},
        {"31 December 9999, day up",
         1,
         {9999, 12, 31},
         [](DateBoxes& d) { d.spinner(Day)->stepUp(); },
         {9999, 12, 31},
         {"9999", "12", "31"}},
        {"day up from 31 December",
         0,
         {2003, 12, 31},
         [](DateBoxes& d) { d.spinner(Day)->stepUp(); },
         {2004, 1, 1},
         {" 2004", " 1", " 1"}},
        {"month down from 31 March",
         1,
         {2003, 3, 31},
         [](DateBoxes& d) { d.spinner(Month)->stepDown(); },
         {2003, 2, 28},
         {"2003", " 2", " 28"}},
        {"year down from 29 February",
         0,
         {2004, 2, 29},
         [](DateBoxes& d) { d.spinner(Year)->stepDown(); },
         {2003, 2, 28},
         {" 2003", "2", " 28"}},
        {"day box emptied moves nothing",
         0,
         {2004, 3, 10},
         [](DateBoxes& d) { d.box(Day)->clear(); },
         {2004, 3, 10},
         {"2004", "3", ""}},
        {"year box emptied",
         1,
         {2004, 3, 10},
         [](DateBoxes& d) { d.box(Year)->clear(); },
         {2004, 3, 10},
         {"", "3", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PeriodEntry entry;
        const SpinDate other{2000, 6, 15};
        // The untouched date goes on the other side, so an action that leaks across shows up in
        // the last two checks.
        c.index == 0 ? entry.setDates(c.from, other) : entry.setDates(other, c.from);
        c.action(*entry.date(c.index));
        EXPECT_EQ(entry.spinnerDate(c.index), c.to);
        EXPECT_EQ(entry.boxTexts(c.index), c.boxes);
        EXPECT_EQ(entry.spinnerDate(1 - c.index), other);
        EXPECT_EQ(entry.boxTexts(1 - c.index), (QStringList{"2000", "6", "15"}));
    }
}

TEST(PeriodEntry, GuardTakesTheNumbersAsTheyAreAndReportsNothing) {
    PeriodEntry entry;
    int hyoujiChu = 1;
    int changes = 0;
    // The entry keeps the pointer, so clearing the int later switches the guard off without
    // another call.
    entry.setGuard(&hyoujiChu);
    entry.onChangedByUser([&] {
        ++changes;
        // Runs only after the commit; 30 February 2004 has by then become the 29th, the year being
        // a leap year.
        EXPECT_EQ(entry.spinnerDate(0), (SpinDate{2004, 2, 29})); // reported once moved
    });
    DateBoxes& from = *entry.date(0);
    from.box(DatePart::Year)->setText("2004");
    from.box(DatePart::Month)->setText("2");
    from.box(DatePart::Day)->setText("31"); // no carry while the window fills
    EXPECT_EQ(entry.spinnerDate(0), (SpinDate{2004, 2, 31}));
    EXPECT_EQ(entry.boxTexts(0), (QStringList{"2004", "2", "31"}));
    EXPECT_EQ(changes, 0);

    hyoujiChu = 0;
    // With the guard off, typing alone still neither moves the date nor reports; only the commit
    // does both.
    from.box(DatePart::Day)->setText("30"); // 30 February: the 29th, once committed
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(from.commit());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(entry.boxTexts(0), (QStringList{"2004", "2", " 29"}));
}
