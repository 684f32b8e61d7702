/*
 * Tests a closing-day box: a text box paired with a spinner that wraps, holding a day of the month
 * from 1 to 31. The first two tests drive it without a window. setDay loads a day without firing
 * onChange and refuses one outside 1 to 31, while a spinner step or text set in one go moves the
 * day at once with one change. The last two tests show the box in a real window, where keys typed
 * are a draft. The draft counts only once the box is left or Enter is pressed, a fraction is then
 * refused with one message, and discard drops it.
 */
#include "platform/dates/closing_day_box.h"
#include "support/ui_script.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

using namespace lukana::platform;

// Each case loads a start day, runs one action and expects the day held, the box's text and
// exactly one change. Text set in one go counts at once here. Whole numbers outside the month, an
// empty box and letters all give 31, a comma is dropped so "1,2" reads as 12, and "25.5" rounds to
// the even 26.
TEST(ClosingDayBox, SpinnerWrapsAndTypedDaysFollowTheDayBoxRules) {
    struct Case {
        const char* what;
        int from;
        std::function<void(ClosingDayBox&)> action;
        int day;
        QString box;
        int changes;
    };
    // Sets the whole text at once, as a paste or the program would, rather than key by key as
    // typeText does in the windowed tests.
    auto type = [](QString text) { return [text](ClosingDayBox& c) { c.box()->setText(text); }; };
    const Case cases[] = {
        {"up from 31 wraps to 1", 31, [](ClosingDayBox& c) { c.spinner()->stepUp(); }, 1, "1", 1},
        {"down from 1 wraps to 31", 1, [](ClosingDayBox& c) { c.spinner()->stepDown(); }, 31, "31",
         1},
        {"up within the month", 20, [](ClosingDayBox& c) { c.spinner()->stepUp(); }, 21, "21", 1},
        {"45 shows 31", 20, type("45"), 31, "31", 1},
        {"0 gives 31, the box keeps 0", 20, type("0"), 31, "0", 1},
        {"-4 shows 31", 20, type("-4"), 31, "31", 1},
        {"empty gives 31", 20, type(""), 31, "", 1},
        {"letters give 31", 20, type("abc"), 31, "abc", 1},
        {"a comma goes", 20, type("1,2"), 12, "12", 1},
        {"25.5 to the even 26", 20, type("25.5"), 26, "25.5", 1},
    };
    // A fresh box for each case, so no handler or day left from one case can count in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClosingDayBox box;
        // Loaded before onChange is hooked; the load itself is checked to be quiet in the next
        // test.
        ASSERT_TRUE(box.setDay(c.from));
        int changes = 0;
        box.onChange([&] { ++changes; });
        c.action(box);
        EXPECT_EQ(box.day(), c.day);
        // The text is not always rewritten. For 0, empty, letters and 25.5 the box keeps what was
        // set while the day moves, yet 45 and -4 are replaced by 31.
        EXPECT_EQ(box.box()->text(), c.box);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST(ClosingDayBox, LoadsQuietlyAndRefusesADayOutsideTheMonth) {
    ClosingDayBox box;
    int changes = 0;
    box.onChange([&] { ++changes; });
    EXPECT_TRUE(box.setDay(25));
    EXPECT_EQ(box.day(), 25);
    EXPECT_EQ(box.box()->text(), "25");
    // Each refused day leaves 25 in place, and neither the accepted load nor the refusals fire
    // onChange.
    for (int bad : {0, 32, -1, 45})
        EXPECT_FALSE(box.setDay(bad)) << bad;
    EXPECT_EQ(box.day(), 25);
    EXPECT_EQ(changes, 0);
}

namespace {

// A closing-day box shown in a window with a box after it to leave to.
struct BoxInAWindow {
    QWidget window;
    // Declared after window, so they are built once their parent exists, and window deletes them
    // when it goes.
    ClosingDayBox* closing = new ClosingDayBox(&window);
    TextBox* next = new TextBox(BoxKind::Name, &window);

    // Shown, activated and given a pass of the event loop, so that focus changes behave as in a
    // real session.
    BoxInAWindow() {
        next->move(0, 40);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    void leave() {
        // Moving focus to the next box is how a test leaves the closing-day box; the event pass
        // lets the focus-out commit run before the test checks.
        next->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

// However a day is typed or pasted, the box shows the day kept once it is left or Enter is
// pressed in it; one below 0 shows so at once.
TEST(ClosingDayBox, TheBoxShowsTheDayKeptOnceLeft) {
    BoxInAWindow shown;
    ClosingDayBox* closing = shown.closing;
    auto leave = [&] { shown.leave(); };
    auto enter = [&] { sendKey(closing->box(), Qt::Key_Return); };
    // whileTyped is the text right after the input, and shown is the text and day after leaving or
    // Enter. A negative, whether pasted or typed as a full-width minus and digit, already shows 31
    // while typed.
    const struct {
        const char* what;
        QString typed;
        bool pasted;
        QString whileTyped;
        std::function<void()> done;
        QString shown;
    } cases[] = {
        {"0, left", "0", false, "0", leave, "31"},
        {"0, Enter", "0", false, "0", enter, "31"},
        {"nothing, left", "", false, "", leave, "31"},
        {"a full-width minus", QStringLiteral("ー５"), false, "31", leave, "31"},
        {"-3 pasted", "-3", true, "31", leave, "31"},
        {"a day, left", "7", false, "7", leave, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reloads 20, since the previous one may have left 31 or 7.
        ASSERT_TRUE(closing->setDay(20));
        closing->box()->setFocus();
        QApplication::processEvents();
        // Selecting everything makes the input replace the old text; the empty case sends
        // Backspace to delete the selection, since typing nothing would leave it.
        closing->box()->selectAll();
        if (c.pasted) {
            QApplication::clipboard()->setText(c.typed);
            closing->box()->paste();
        } else if (c.typed.isEmpty()) {
            sendKey(closing->box(), Qt::Key_Backspace);
        } else {
            typeText(closing->box(), c.typed);
        }
        EXPECT_EQ(closing->box()->text(), c.whileTyped);
        c.done();
        EXPECT_EQ(closing->box()->text(), c.shown);
        // The day held must agree with the text shown, so "31" means day 31.
        EXPECT_EQ(QString::number(closing->day()), c.shown);
    }
}

// What the user types is a draft: the day kept moves only once the box is left or Enter is
// pressed in it, and a number that is not whole is then refused with one message, the day from
// before kept. Escape's way out drops the typing.
TEST(ClosingDayBox, TypingCountsOnceCommittedAndAFractionIsRefused) {
    BoxInAWindow shown;
    ClosingDayBox* closing = shown.closing;
    const struct {
        const char* what;
        QString typed;
        const char* done; // "left", "Enter" or "dropped"
        int day;          // kept after it
        bool refused;
    } cases[] = {
        {"0.6, Enter", "0.6", "Enter", 20, true},
        {"7.5, left", "7.5", "left", 20, true},
        {"15.5, Enter", "15.5", "Enter", 20, true},
        {"25.5, left", "25.5", "left", 20, true},
        {"31.0 reads whole", "31.0", "Enter", 31, false},
        {"15, Enter", "15", "Enter", 15, false},
        {"7, left", "7", "left", 7, false},
        {"45, Enter: 31", "45", "Enter", 31, false},
        {"0, left: the month's end", "0", "left", 31, false},
        {"15, dropped", "15", "dropped", 20, false},
        {"7.5, dropped without a word", "7.5", "dropped", 20, false},
    };
    // Each case walks a draft through one way out: Enter, leaving, or discard. A fraction refused
    // on commit keeps 20, while "31.0" reads as whole and 45 or 0 give 31.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The script records every message box shown; an OK answer is set up only where a refusal
        // is expected.
        TestScript script;
        if (c.refused)
            script.answer(Answer::Ok);
        ASSERT_TRUE(closing->setDay(20));
        std::vector<int> changes;
        closing->onChange([&] { changes.push_back(closing->day()); });
        closing->box()->setFocus();
        QApplication::processEvents();
        closing->box()->selectAll();
        typeText(closing->box(), c.typed);
        EXPECT_EQ(closing->day(), 20); // nothing kept for a digit on the way
        EXPECT_TRUE(changes.empty());
        if (QString(c.done) == "Enter") {
            sendKey(closing->box(), Qt::Key_Return);
        } else if (QString(c.done) == "left") {
            shown.leave();
        } else {
            // discard drops the draft without a message, even for 7.5, which Enter or leaving
            // would refuse.
            closing->discard();
        }
        EXPECT_EQ(closing->day(), c.day);
        EXPECT_EQ(closing->box()->text(), QString::number(c.day));
        // A change is expected only when the day kept differs from 20. Every case ending at 20,
        // refused or dropped, fires nothing, while "45, Enter" fires once with 31.
        EXPECT_EQ(changes, c.day == 20 ? std::vector<int>{} : std::vector<int>{c.day});
        ASSERT_EQ(script.boxes().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(script.boxes()[0].text, "日は1から31までです");
        }
        // The handler captures this iteration's vector by reference, so it is cleared before that
        // vector goes out of scope.
        closing->onChange({});
    }
}
