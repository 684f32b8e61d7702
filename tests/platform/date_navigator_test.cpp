/*
 * Tests DateNavigator by driving its year, month and day boxes and their spinners as a user would,
 * through small Action callbacks run against the navigator's DateBoxes. Each test checks the moves
 * passed to onMove, the date the navigator keeps, the spinner values, the box texts and the
 * weekday label. A table covers steps across month and year ends, typing, pasting, Enter, refusals
 * with their message, and the limits of 1 January 1 and 31 December 9999. Further tests cover a
 * callback that refuses, loading without callbacks, a navigator without a day, and leaving a box
 * while another window is active. Messages are caught by TestScript, which is given its answer
 * before the action that raises one.
 */
#include "platform/date_navigator.h"
#include "platform/spinner.h"
#include "platform/text_box.h"
#include "support/ui_script.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace lukana;
using namespace lukana::platform;

namespace {

using Action = std::function<void(DateBoxes&)>;

// An Action is built now and run later against a navigator's boxes, so the table can say what to
// do before any navigator exists.
Action spinUp(DatePart part) {
    return [part](DateBoxes& b) { b.spinner(part)->stepUp(); };
}
Action spinDown(DatePart part) {
    return [part](DateBoxes& b) { b.spinner(part)->stepDown(); };
}
// Selecting first makes the typed keys replace the old text rather than add to it. An empty text
// clears the box instead, as there are no keys to send. Keys go one at a time, so a day box sees
// each partial number: "45" passes through "4" first.
Action type(DatePart part, QString text) {
    return [part, text](DateBoxes& b) {
        b.box(part)->selectAll();
        b.box(part)->setFocus();
        if (text.isEmpty())
            b.box(part)->clear();
        else
            typeText(b.box(part), text);
    };
}

// Enter is what makes a typed month or year take effect or be refused in the cases below; typed
// alone, they wait.
Action typeThenEnter(DatePart part, QString text) {
    return [part, text](DateBoxes& b) {
        type(part, text)(b);
        sendKey(b.box(part), Qt::Key_Return);
    };
}

// The text is set directly, with no keys, no focus and no Enter. The cases show a pasted month of
// 13 or year of 10000 left in the box with no move and no message.
Action paste(DatePart part, QString text) {
    return [part, text](DateBoxes& b) { b.box(part)->setText(text); };
}

// Year, month, day order, to compare with a case's boxes list.
QStringList boxTexts(const DateBoxes& b) {
    return {b.box(DatePart::Year)->text(), b.box(DatePart::Month)->text(),
            b.box(DatePart::Day)->text()};
}

SpinDate spinnerValues(const DateBoxes& b) {
    return {b.spinner(DatePart::Year)->value(), b.spinner(DatePart::Month)->value(),
            b.spinner(DatePart::Day)->value()};
}

} // namespace

TEST(DateNavigator, MovesAsTheUserSpinsAndTypes) {
    // calls is how many times onMove must run, monthChanged is checked on the last move only, to
    // is the date both navigator and spinners must end on, and boxes the texts the three parts
    // must show.
    struct Case {
        const char* what;
        SpinDate from;
        Action action;
        int calls;
        bool monthChanged;
        SpinDate to;
        QStringList boxes;
        const char* message = nullptr; // the one message of a refusal
    };
    using enum DatePart;
    // In the expected texts, a part the navigator rewrote itself by a step, a clamp or a refusal
    // starts with a space, while a typed, pasted or untouched part keeps its text. Stepping 31
    // December up rewrites all three. A typed day moves at each key and clamps to the month's last
    // day, so 31 in February gives the 28th, while typed months and years wait for Enter.
    const Case cases[] = {
        {"day up from 31 December",
         {2003, 12, 31},
         spinUp(Day),
         1,
         true,
         {2004, 1, 1},
         {" 2004", " 1", " 1"}},
        {"day down from 1 March",
         {2003, 3, 1},
         spinDown(Day),
         1,
         true,
         {2003, 2, 28},
         {"2003", " 2", " 28"}},
        {"day down from 1 March, leap year",
         {2004, 3, 1},
         spinDown(Day),
         1,
         true,
         {2004, 2, 29},
         {"2004", " 2", " 29"}},
        {"day up from 30 April",
         {2003, 4, 30},
         spinUp(Day),
         1,
         true,
         {2003, 5, 1},
         {"2003", " 5", " 1"}},
        {"day up from 28 February",
         {2003, 2, 28},
         spinUp(Day),
         1,
         true,
         {2003, 3, 1},
         {"2003", " 3", " 1"}},
        {"day down from 1 January",
         {2004, 1, 1},
         spinDown(Day),
         1,
         true,
         {2003, 12, 31},
         {" 2003", " 12", " 31"}},
        {"day up within the month",
         {2003, 4, 10},
         spinUp(Day),
         1,
         false,
         {2003, 4, 11},
         {"2003", "4", " 11"}},
        {"month up from 31 January",
         {2004, 1, 31},
         spinUp(Month),
         1,
         true,
         {2004, 2, 29},
         {"2004", " 2", " 29"}},
        {"month up from December",
         {2003, 12, 5},
         spinUp(Month),
         1,
         true,
         {2004, 1, 5},
         {" 2004", " 1", "5"}},
        {"year up from 29 February",
         {2004, 2, 29},
         spinUp(Year),
         1,
         true,
         {2005, 2, 28},
         {" 2005", "2", " 28"}},
        {"0 typed into the day moves nothing",
         {2004, 3, 15},
         type(Day, "0"),
         0,
         false,
         {2004, 3, 15},
         {"2004", "3", "0"}},
        {"0 typed into the day, then Enter: refused",
         {2004, 3, 15},
         typeThenEnter(Day, "0"),
         0,
         false,
         {2004, 3, 15},
         {"2004", "3", " 15"},
         "日は1から31までです"},
        {"day box emptied moves nothing",
         {2004, 3, 15},
         type(Day, ""),
         0,
         false,
         {2004, 3, 15},
         {"2004", "3", ""}},
        {"45 typed on 10 April: the last day of April",
         {2003, 4, 10},
         typeThenEnter(Day, "45"),
         2,
         false,
         {2003, 4, 30},
         {"2003", "4", " 30"}},
        {"31 typed in February: the 28th",
         {2003, 2, 10},
         type(Day, "31"),
         2,
         false,
         {2003, 2, 28},
         {"2003", "2", "31"}},
        {"15 typed key by key",
         {2003, 4, 10},
         type(Day, "15"),
         2,
         false,
         {2003, 4, 15},
         {"2003", "4", "15"}},
        {"1,5 typed: the comma goes",
         {2003, 4, 10},
         type(Day, "1,5"),
         2,
         false,
         {2003, 4, 15},
         {"2003", "4", "15"}},
        {"13 pasted into the month",
         {2003, 4, 10},
         paste(Month, "13"),
         0,
         false,
         {2003, 4, 10},
         {"2003", "13", "10"}},
        {"13 in the month, then Enter: refused",
         {2003, 4, 10},
         typeThenEnter(Month, "13"),
         0,
         false,
         {2003, 4, 10},
         {"2003", " 4", "10"},
         "月は1から12までです"},
        {"2 typed into the month of 31 March waits",
         {2004, 3, 31},
         type(Month, "2"),
         0,
         false,
         {2004, 3, 31},
         {"2004", "2", "31"}},
        {"2 typed into the month of 31 March, then Enter",
         {2004, 3, 31},
         typeThenEnter(Month, "2"),
         1,
         true,
         {2004, 2, 29},
         {"2004", "2", " 29"}},
        {"12 typed into the month goes by no January",
         {2004, 3, 31},
         typeThenEnter(Month, "12"),
         1,
         true,
         {2004, 12, 31},
         {"2004", "12", "31"}},
        {"a year outside is ignored",
         {2003, 4, 10},
         paste(Year, "10000"),
         0,
         false,
         {2003, 4, 10},
         {"10000", "4", "10"}},
        {"a year typed waits for Enter",
         {2003, 4, 10},
         type(Year, "2005"),
         0,
         false,
         {2003, 4, 10},
         {"2005", "4", "10"}},
        {"a year typed, then Enter",
         {2003, 4, 10},
         typeThenEnter(Year, "2005"),
         1,
         true,
         {2005, 4, 10},
         {"2005", "4", "10"}},
        {"year box emptied",
         {2003, 4, 10},
         type(Year, ""),
         0,
         false,
         {2003, 4, 10},
         {"", "4", "10"}},
        {"no step past 31 December 9999",
         {9999, 12, 31},
         spinUp(Day),
         0,
         false,
         {9999, 12, 31},
         {"9999", "12", "31"}},
        {"no step before 1 January 1",
         {1, 1, 1},
         spinDown(Month),
         0,
         false,
         {1, 1, 1},
         {"1", "1", "1"}},
        {"no year past 9999",
         {9999, 5, 5},
         spinUp(Year),
         0,
         false,
         {9999, 5, 5},
         {"9999", "5", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        // A refusal shows a message box; giving the script its OK before the action lets the
        // action return, so the one box can be counted afterwards.
        if (c.message)
            script.answer(Answer::Ok);
        DateNavigator nav;
        nav.setDate(c.from);
        std::vector<DateMove> moves;
        // Returning true accepts every move; the check inside proves onMove runs before the
        // navigator takes the new date.
        nav.onMove([&](const DateMove& m) {
            EXPECT_EQ(nav.date(), m.from); // still the date moved from
            moves.push_back(m);
            return true;
        });
        // A typed two-key day gives two moves, so only the first must start at the case's date and
        // only the last must end where the navigator now is.
        c.action(*nav.boxes());
        EXPECT_EQ(static_cast<int>(moves.size()), c.calls);
        if (!moves.empty()) {
            EXPECT_EQ(moves.front().from, c.from);
            EXPECT_EQ(moves.back().to, nav.date());
            EXPECT_EQ(moves.back().monthChanged(), c.monthChanged);
        }
        EXPECT_EQ(nav.date(), c.to);
        EXPECT_EQ(spinnerValues(*nav.boxes()), c.to);
        EXPECT_EQ(boxTexts(*nav.boxes()), c.boxes);
        // The weekday label must follow the date in every case, even where nothing moved.
        EXPECT_EQ(nav.weekdayLabel()->text(), weekdayName(nav.date()));
        // Exactly one message for a refusal and none otherwise, so a pasted or unfinished value
        // never raises one.
        ASSERT_EQ(script.boxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(c.message));
        }
    }
}

// A callback returning false refuses each move. The date, the spinners and the texts stay on 31
// December 2003, and the texts come back without the leading space that a refused Enter leaves in
// the table.
TEST(DateNavigator, ARefusedMovePutsTheSpinnersBackQuietly) {
    DateNavigator nav;
    nav.setDate({2003, 12, 31});
    int asked = 0;
    nav.onMove([&](const DateMove&) {
        ++asked;
        return false;
    });
    // Run twice to show a refusal leaves nothing stuck: the second click calls onMove again.
    for (int attempt = 1; attempt <= 2; ++attempt) { // the next click asks again
        nav.boxes()->spinner(DatePart::Day)->stepUp();
        EXPECT_EQ(asked, attempt);
        EXPECT_EQ(nav.date(), (SpinDate{2003, 12, 31}));
        EXPECT_EQ(spinnerValues(*nav.boxes()), (SpinDate{2003, 12, 31}));
        EXPECT_EQ(boxTexts(*nav.boxes()), (QStringList{"2003", "12", "31"}));
        EXPECT_EQ(nav.weekdayLabel()->text(), "水");
    }
    // A typed day refused: the box keeps what was typed.
    nav.boxes()->box(DatePart::Day)->setText("5");
    // setText is an edit of the day, so the refusing callback is asked a third time; the spinners
    // stay put while the box keeps "5".
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(spinnerValues(*nav.boxes()), (SpinDate{2003, 12, 31}));
    EXPECT_EQ(nav.boxes()->box(DatePart::Day)->text(), "5");
    // Taken once the window agrees: the day typed, then the arrow's step.
    nav.onMove([](const DateMove&) { return true; });
    // With an accepting callback, the month step carries the typed day with it: 31 December with
    // day 5, one month down, gives 5 November rather than a clamped 30 November.
    nav.boxes()->spinner(DatePart::Month)->stepDown();
    EXPECT_EQ(nav.date(), (SpinDate{2003, 11, 5}));
    EXPECT_EQ(nav.weekdayLabel()->text(), "水");
}

// setDate loads without calling onMove or onTouched, and it writes texts without the leading space
// a step writes.
TEST(DateNavigator, LoadingCallsNothingAndShowsTheWeekday) {
    DateNavigator nav;
    int calls = 0, touched = 0;
    nav.onMove([&](const DateMove&) {
        ++calls;
        return true;
    });
    nav.onTouched([&] { ++touched; });
    nav.setDate({2003, 12, 9});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(boxTexts(*nav.boxes()), (QStringList{"2003", "12", "9"}));
    EXPECT_EQ(spinnerValues(*nav.boxes()), (SpinDate{2003, 12, 9}));
    EXPECT_EQ(nav.weekdayLabel()->text(), "火");
    // Every edit touches first, even one that moves nothing.
    nav.boxes()->box(DatePart::Month)->setText("13");
    EXPECT_EQ(touched, 1);
    // Setting the month to its current value still touches. Neither text edit calls onMove, so
    // calls ends at the one from the day step.
    nav.boxes()->box(DatePart::Month)->setText("12");
    EXPECT_EQ(touched, 2);
    nav.boxes()->spinner(DatePart::Day)->stepUp();
    EXPECT_EQ(touched, 3);
    EXPECT_EQ(calls, 1);
}

// With year and month only, there is no day box and no weekday label.
TEST(DateNavigator, WithoutTheDay) {
    DateNavigator nav(DateBoxes::Parts::YearMonth, {"年", "月分"});
    EXPECT_EQ(nav.weekdayLabel(), nullptr);
    EXPECT_EQ(nav.boxes()->box(DatePart::Day), nullptr);
    // Loading 9 December keeps only year and month, so the date becomes the 1st.
    nav.setDate({2003, 12, 9});
    EXPECT_EQ(nav.date(), (SpinDate{2003, 12, 1}));
    std::vector<DateMove> moves;
    nav.onMove([&](const DateMove& m) {
        moves.push_back(m);
        return true;
    });
    nav.boxes()->spinner(DatePart::Month)->stepUp();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].to, (SpinDate{2004, 1, 1}));
    EXPECT_TRUE(moves[0].monthChanged());
    EXPECT_EQ(nav.boxes()->box(DatePart::Year)->text(), " 2004");
    EXPECT_EQ(nav.boxes()->box(DatePart::Month)->text(), " 1");
    // A year set in the box waits: the date stays until commit(). commit() returns true for a
    // valid year and applies it, leaving the typed text without a leading space.
    nav.boxes()->box(DatePart::Year)->setText("1999");
    EXPECT_EQ(nav.date(), (SpinDate{2004, 1, 1})); // until it is committed
    EXPECT_TRUE(nav.boxes()->commit());
    EXPECT_EQ(nav.date(), (SpinDate{1999, 1, 1}));
    EXPECT_EQ(nav.boxes()->box(DatePart::Year)->text(), "1999");
}

// Left while the user is in another program, what was typed waits: no message comes until they
// are back and leave the box.
TEST(DateNavigator, NoMessageWhileTheUserIsInAnotherProgram) {
    TestScript script;
    QWidget window;
    // A real window is shown and activated so focus and activation behave as for a user;
    // processEvents delivers the activation before anything is typed.
    auto* nav = new DateNavigator(DateBoxes::Parts::YearMonthDay, {}, &window);
    nav->setDate({2003, 4, 10});
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    TextBox* month = nav->boxes()->box(DatePart::Month);
    month->setFocus(Qt::TabFocusReason);
    month->selectAll();
    // 13 is out of range for a month, but it is only typed, so nothing is refused yet.
    typeText(month, "13");

    // Activating a second window stands in for the user switching programs. The assertion stops
    // the test if the platform did not make it active, since the checks after it would then prove
    // nothing.
    QWidget elsewhere; // the user's other program, in front
    elsewhere.show();
    elsewhere.activateWindow();
    QApplication::processEvents();
    ASSERT_NE(QApplication::activeWindow(), &window);
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(month->text(), "13");

    window.activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(script.boxes().empty()); // coming back leaves nothing
    // The answer is queued before Tab because leaving the box with 13 raises the month message.
    // After it, the box shows " 4" again and the date is still 10 April.
    script.answer(Answer::Ok);
    sendKey(month, Qt::Key_Tab);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "月は1から12までです");
    EXPECT_EQ(month->text(), " 4");
    EXPECT_EQ(nav->date(), (SpinDate{2003, 4, 10}));
}
