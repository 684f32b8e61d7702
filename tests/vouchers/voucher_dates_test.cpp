// Moving the voucher book by day, month and year.
#include "voucher_book_fixture.h"

#include "platform/dates/date_navigator.h"
#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

namespace {

using W = VoucherBook;

TextBox* box(W& w, DatePart part) {
    return w.dateNavigator()->boxes()->box(part);
}
Spinner* spinner(W& w, DatePart part) {
    return w.dateNavigator()->boxes()->spinner(part);
}
// Selecting all first makes the typed text replace the box's contents rather than add to them.
void typeInto(W& w, DatePart part, const QString& text) {
    box(w, part)->selectAll();
    typeText(box(w, part), text);
}
// Typed, then committed as leaving the box commits it.
void typeAndCommit(W& w, DatePart part, const QString& text) {
    typeInto(w, part, text);
    EXPECT_TRUE(w.dateNavigator()->boxes()->commit());
}

class VoucherDatesTest : public VoucherBookTest {};

// Each case starts the book on its own today and checks the date reached. A move keeps the day
// where it can and clamps it to the month's end: month-up from 31 March gives 30 April, and
// year-up from 29 February 2012 gives 28 February 2013. The year stops at 9999.
TEST_F(VoucherDatesTest, MovesAndTheirDates) {
    struct Case {
        SpinDate today;
        const char* action;
        std::function<void(W&)> act;
        SpinDate shown;
    };
    const Case cases[] = {
        {{2014, 4, 30}, "day up", [](W& w) { spinner(w, DatePart::Day)->stepUp(); }, {2014, 5, 1}},
        {{2014, 5, 1},
         "day down",
         [](W& w) { spinner(w, DatePart::Day)->stepDown(); },
         {2014, 4, 30}},
        {{2012, 3, 1},
         "day down, leap year",
         [](W& w) { spinner(w, DatePart::Day)->stepDown(); },
         {2012, 2, 29}},
        {{2013, 12, 31},
         "day up, year end",
         [](W& w) { spinner(w, DatePart::Day)->stepUp(); },
         {2014, 1, 1}},
        {{2014, 1, 1},
         "day down, new year",
         [](W& w) { spinner(w, DatePart::Day)->stepDown(); },
         {2013, 12, 31}},
        {{2014, 2, 10},
         "31 typed in February: the 28th",
         [](W& w) { typeAndCommit(w, DatePart::Day, "31"); },
         {2014, 2, 28}},
        {{2014, 2, 10},
         "0 typed moves nothing",
         [](W& w) {
             typeInto(w, DatePart::Day, "0");
             // A typed 0 is no date, so the shown day stays 10.
             EXPECT_EQ(curDay, 10);
             typeInto(w, DatePart::Day, "10"); // nothing for the close to refuse
         },
         {2014, 2, 10}},
        {{2014, 4, 2},
         "15 typed",
         [](W& w) { typeAndCommit(w, DatePart::Day, "15"); },
         {2014, 4, 15}},
        {{2014, 3, 31},
         "month up",
         [](W& w) { spinner(w, DatePart::Month)->stepUp(); },
         {2014, 4, 30}},
        {{2013, 12, 5},
         "month up, year end",
         [](W& w) { spinner(w, DatePart::Month)->stepUp(); },
         {2014, 1, 5}},
        {{2014, 4, 2},
         "13 pasted as month moves nothing",
         [](W& w) {
             // setText puts 13 in without typing, and the month shown stays 4.
             box(w, DatePart::Month)->setText("13");
             EXPECT_EQ(curMonth, 4);
             box(w, DatePart::Month)->setText("4"); // nothing for the close to refuse
         },
         {2014, 4, 2}},
        {{2012, 2, 29},
         "year up",
         [](W& w) { spinner(w, DatePart::Year)->stepUp(); },
         {2013, 2, 28}},
        {{9999, 4, 2},
         "year past the last",
         [](W& w) { spinner(w, DatePart::Year)->stepUp(); },
         {9999, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Set before opening, since the book starts on today's date.
        todayYear = c.today.year, todayMonth = c.today.month, todayDay = c.today.day;
        TestScript script;
        withVoucherBook(script, [&](W& w) {
            c.act(w);
            EXPECT_EQ(curYear, c.shown.year);
            EXPECT_EQ(curMonth, c.shown.month);
            EXPECT_EQ(curDay, c.shown.day);
            EXPECT_EQ(w.windowTitle(), QStringLiteral("仕入仕訳票(本店)   %1年 %2月 %3日")
                                           .arg(c.shown.year)
                                           .arg(c.shown.month)
                                           .arg(c.shown.day));
        });
        // No move asks anything, as the months hold no changes.
        EXPECT_TRUE(script.boxes().empty());
    }
}

// The weekday follows only the committed date: 2 April 2014 is a Wednesday, 6 April a Sunday and 7
// April a Monday. A typed day keeps its text as typed; a spun one is padded to two characters.
TEST_F(VoucherDatesTest, WeekdayAndBoxTexts) {
    TestScript script;
    withVoucherBook(script, [&](W& w) {
        EXPECT_EQ(box(w, DatePart::Day)->text(), "2");
        EXPECT_EQ(w.dateNavigator()->weekdayLabel()->text(), "水"); // 2 April 2014
        typeInto(w, DatePart::Day, "6");
        EXPECT_EQ(w.dateNavigator()->weekdayLabel()->text(), "水"); // not before its commit
        EXPECT_TRUE(w.dateNavigator()->boxes()->commit());
        EXPECT_EQ(w.dateNavigator()->weekdayLabel()->text(), "日");
        EXPECT_EQ(box(w, DatePart::Day)->text(), "6"); // typed text kept
        spinner(w, DatePart::Day)->stepUp();
        EXPECT_EQ(box(w, DatePart::Day)->text(), " 7");
        EXPECT_EQ(w.dateNavigator()->weekdayLabel()->text(), "月");
    });
}

TEST_F(VoucherDatesTest, LeavingTheMonthAsksOnceAndCancelKeepsEverything) {
    // Day 2 holds 100 and 200, and day 5 holds 500; deleting row 1 removes the 100.
    append((*april)[2], {100, 2, 0, 1, 10});
    append((*april)[2], {200, 2, 0, 1, 10});
    append((*april)[5], {500, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    // Cancel for the first month move, Yes for the second.
    script.answer(Answer::Cancel).answer(Answer::Yes);
    withVoucherBook(script, [&](W& w) {
        click(w, 1, W::kNoteCol);
        w.deleteButton()->click();
        // Inside the month: no question, the day's edits stay in memory.
        typeAndCommit(w, DatePart::Day, "5");
        EXPECT_EQ(cell(w, 1, W::kAmountCol), "500");
        typeAndCommit(w, DatePart::Day, "2");
        // Heading, the 200 voucher and the entry row: the deletion survived the move to day 5 and
        // back.
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
        EXPECT_TRUE(script.boxes().empty());
        // Leaving it asks; Cancel keeps date, grid and changes.
        spinner(w, DatePart::Month)->stepUp();
        EXPECT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(curMonth, 4);
        EXPECT_EQ(spinner(w, DatePart::Month)->value(), 4);
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
        EXPECT_TRUE(w.vouchersChanged());
        // Asked again; Yes saves April first.
        spinner(w, DatePart::Month)->stepUp();
        EXPECT_EQ(curMonth, 5);
        EXPECT_FALSE(w.vouchersChanged());
    });
    EXPECT_EQ(script.boxes().size(), 2u);
    auto saved = std::make_unique<DenpyouMonth>();
    // The saved file shows the deletion: one voucher of 200 on day 2.
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    EXPECT_EQ((*saved)[2].denpyouCount, 1);
    EXPECT_EQ((*saved)[2].amount[0], 200);
}

// Opening the supplier register from the menu and coming back resets the book to department 0 and
// to today. The day 20 and the second department chosen before are dropped.
TEST_F(VoucherDatesTest, BackFromAMenuWindowShowsTodayAndTheMainDepartment) {
    TestScript script;
    script.window<VoucherBook>([&](W& w) {
        w.departmentChoice()->setListIndex(1);
        typeAndCommit(w, DatePart::Day, "20");
        EXPECT_EQ(curDay, 20);
        // Reached by position rather than caption: the first item of the second menu.
        w.menuBar()->actions()[1]->menu()->actions()[0]->trigger(); // 仕入先(&S)
        EXPECT_EQ(w.departmentChoice()->listIndex(), 0);
        EXPECT_EQ(denpyouBusyo, 0);
        EXPECT_EQ(curDay, 2);
        EXPECT_EQ(box(w, DatePart::Day)->text(), "2");
        w.closeWindow();
    });
    // The register opened by that item only needs closing.
    script.window([](platform::Window& supplierRegister) { supplierRegister.closeWindow(); });
    openVoucherBook();
}

} // namespace
