// The period list and the monthly summary, driven through their controls.
#include "platform/system/clock.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/state.h"
#include "summaries/cash_book_window.h"
#include "summaries/monthly_summary_window.h"
#include "summaries/period_list_window.h"
#include "support/linked_totals.h"
#include "support/painted_figures.h"
#include "support/printed_rules.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"
#include "support/voucher_lines.h"
#include "support/window_clicks.h"

#include <QRegularExpression>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

using namespace lukana;
using namespace lukana::platform;
using namespace lukana;

namespace {

// "x,top text" of a figure ending a quarter digit before rule.
QString printedBefore(double rule, double top, const QString& figure) {
    // The Measure is built once and shared by every call. %1 is the x at which the figure must
    // start so that it ends a quarter digit before the rule, printed with up to ten significant
    // digits to match the recording's text.
    static const printed_rules::Measure page(Orientation::Landscape, 3200, 8);
    return QStringLiteral("%1,%2 %3")
        .arg(page.leftBefore(rule, figure), 0, 'g', 10)
        .arg(top)
        .arg(figure);
}

// Each test gets one department 本店 (id 2), one supplier 酒屋 (id 7) and one account title 仕入 (id 1).
// The fiscal year closes on 31 March, the monthly closing day is 25, and today is fixed at 15
// March 2003, all in a fresh temporary drive.
class SummaryWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shared state is reset before anything is set, so globals left by an earlier test
        // cannot leak in; the month files then go under the temporary directory.
        resetSharedState();
        driveRoot = dir.str();
        busyoCount = 1;
        busyoRecs[0].name = busyoNames[0] = "本店";
        busyoRecs[0].id = busyoIds[0] = 2;
        denpyouBusyo = 0;
        siireCount = 1;
        siireNames[0] = "酒屋";
        siireIds[0] = 7;
        tekiyouCount = 1;
        tekiyouNames[0] = "仕入";
        tekiyouIds[0] = 1;
        curYear = 2003, curMonth = 4, curDay = 10;
        kesanTuki = 3, kesanBi = 31;
        simeGenkin = 25;
        // TearDown clears this with nullopt so later tests see the real clock again.
        setToday(CalendarDay{2003, 3, 15});
        std::filesystem::create_directories(busyoFolderPath("本店"));
    }
    void TearDown() override { setToday(std::nullopt); }
    // count vouchers of 1,000 (tax 48) from the department to the supplier on that day.
    void vouchers(int year, int month, int day, int count, int subAccountId = 0) {
        // The month is read first so new vouchers are appended to those already written; the
        // read's status is dropped, so a month not yet written does not stop the test.
        auto m = std::make_unique<DenpyouMonth>();
        readDenpyouMonth(denpyouPath("本店", year, month), *m).ok();
        for (int i = 0; i < count; ++i)
            appendVoucher((*m)[day], {.amount = 1000,
                                      .fromKind = 2,
                                      .toKind = 1,
                                      .toId = 7,
                                      .entryType = 1,
                                      .accountId = 1,
                                      .subAccountId = subAccountId,
                                      .tax = 48});
        // An ASSERT inside this helper returns only from the helper; the test goes on, but it is
        // already marked failed.
        ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", year, month), *m).ok());
    }
    static QStringList boxes(const PeriodEntry& entry, int index) { return entry.boxTexts(index); }
    TempDir dir;
};

TEST_F(SummaryWindowsTest, PeriodListOpensOnTheFiscalYearAndListsIt) {
    vouchers(2003, 4, 1, 1);
    vouchers(2004, 3, 31, 2);
    vouchers(2004, 4, 1, 1);
    PeriodListWindow w;
    w.load();
    // The period opens on the fiscal year that holds April 2003: from 1 April 2003 to 31 March
    // 2004.
    EXPECT_EQ(boxes(*w.periodEntry(), 0), QStringList({"2003", "4", "1"}));
    EXPECT_EQ(boxes(*w.periodEntry(), 1), QStringList({"2004", "3", "31"}));
    // A heading and three rows: the voucher of 1 April 2004 lies past the period.
    ASSERT_EQ(w.listGrid()->rows(), 4);
    EXPECT_EQ(w.listGrid()->text(1, 0), QStringLiteral(" 2003/ 4/ 1"));
    // The date column and the totals' first column fit a whole date.
    for (const Grid* grid : {w.listGrid(), w.totalsGrid()})
        EXPECT_GE(grid->colWidth(0) / kTwipsPerPixel, // with the cell's margins
                  grid->fontMetrics().horizontalAdvance(QStringLiteral(" 2003/ 12/ 31")) + 5);
    EXPECT_EQ(w.listGrid()->text(3, 6), QStringLiteral("¥2,000")) << "sums start again each month";
    EXPECT_EQ(w.listGrid()->text(3, 8), QStringLiteral("酒屋"));
    // Three vouchers of 1,000 with a tax of 48 give 2,856 before tax, 144 of tax and 3,000 in all.
    EXPECT_EQ(w.totalsGrid()->text(1, 1), QStringLiteral("¥2,856"));
    EXPECT_EQ(w.totalsGrid()->text(1, 3), QStringLiteral("¥144"));
    EXPECT_EQ(w.totalsGrid()->text(1, 5), QStringLiteral("¥3,000"));

    // A period typed but not recalculated leaves the list as it was; a click on 再計算 takes it.
    w.periodEntry()->date(1)->box(DatePart::Month)->setText(QStringLiteral("4"));
    EXPECT_EQ(w.listGrid()->rows(), 4);
    // The window is shown, activated and its events processed so the click reaches the button
    // through the window as a user's would.
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    clickThroughWindow(w.recalculateButton());
    EXPECT_EQ(w.listGrid()->rows(), 5);
}

// 印刷 prints the period the boxes show: one typed or spun since the last recalculation is listed
// first, and the printout names it and holds its rows. A typed date that is no date is refused
// with its one message, and nothing is printed.
TEST_F(SummaryWindowsTest, PeriodListPrintsThePeriodItsBoxesShow) {
    // This gives the YYYYMMDD form used twice in the printout's document name.
    auto dateText = [](const SpinDate& d) {
        return QString::asprintf("%04d%02d%02d", d.year, d.month, d.day);
    };
    vouchers(2003, 4, 1, 1);
    vouchers(2004, 3, 31, 2);
    vouchers(2004, 4, 1, 1);
    // Each case opens a fresh window on the fiscal year. From three listed vouchers, month 12 adds
    // the April 2004 one (4), the day spun to 2 April drops 1 April 2003 (2), an end before the
    // start lists none (0), and month 13 is refused with the list kept at 3.
    const struct {
        const char* what;
        void (*change)(PeriodListWindow&);
        bool throughWindow; // 印刷 clicked as the user clicks it, else by the program
        const char* title;  // the period printed, none when refused
        int rows;           // listed
    } cases[] = {
        {"nothing changed", [](PeriodListWindow&) {}, false, "2003年4月1日～2004年3月31日", 3},
        {"end month typed",
         [](PeriodListWindow& w) {
             w.periodEntry()->date(1)->box(DatePart::Month)->setText(QStringLiteral("12"));
         },
         false, "2003年4月1日～2004年12月31日", 4},
        {"end month typed, 印刷 clicked",
         [](PeriodListWindow& w) {
             w.periodEntry()->date(1)->box(DatePart::Month)->setText(QStringLiteral("12"));
         },
         true, "2003年4月1日～2004年12月31日", 4},
        {"start year typed",
         [](PeriodListWindow& w) {
             w.periodEntry()->date(0)->box(DatePart::Year)->setText(QStringLiteral("2001"));
         },
         false, "2001年4月1日～2004年3月31日", 3},
        {"end year typed before the start",
         [](PeriodListWindow& w) {
             w.periodEntry()->date(1)->box(DatePart::Year)->setText(QStringLiteral("2002"));
         },
         false, "2003年4月1日～2002年3月31日", 0},
        {"start day spun",
         [](PeriodListWindow& w) { w.periodEntry()->date(0)->spinner(DatePart::Day)->stepUp(); },
         false, "2003年4月2日～2004年3月31日", 2},
        {"a month that is no month typed",
         [](PeriodListWindow& w) {
             w.periodEntry()->date(1)->box(DatePart::Month)->setText(QStringLiteral("13"));
         },
         false, nullptr, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PeriodListWindow w;
        w.load();
        ASSERT_EQ(w.listGrid()->rows(), 4);
        if (c.throughWindow) {
            w.show();
            w.activateWindow();
            QApplication::processEvents();
        }
        TestScript script;
        // A printer is offered only when a printout is expected; a refused date instead gets its
        // one message box answered with OK.
        if (c.title)
            script.printer(true);
        else
            script.answer(Answer::Ok);
        // The change is made after the script is set up and without any recalculation, so 印刷 alone
        // has to take up the new period.
        c.change(w);
        if (c.throughWindow)
            clickThroughWindow(w.printButton());
        else
            w.printButton()->click();
        // One more than the rows for the heading: the grid itself was relisted from the boxes.
        EXPECT_EQ(w.listGrid()->rows(), c.rows + 1);
        if (!c.title) {
            EXPECT_TRUE(script.printouts().empty());
            ASSERT_EQ(script.boxes().size(), 1u);
            // After the refusal the end date stays 31 March 2004.
            EXPECT_EQ(w.periodEntry()->spinnerDate(1), (SpinDate{2004, 3, 31}));
            continue;
        }
        EXPECT_TRUE(script.boxes().empty());
        ASSERT_EQ(script.printouts().size(), 1u);
        const PrintRecording rec = script.printouts()[0];
        EXPECT_EQ(rec.orientation, Orientation::Landscape);
        EXPECT_TRUE(rec.ended);
        EXPECT_EQ(rec.documentName, QStringLiteral("期間集計表_本店_") +
                                        dateText(w.periodEntry()->spinnerDate(0)) + "-" +
                                        dateText(w.periodEntry()->spinnerDate(1)));
        const QStringList texts = rec.texts(0);
        ASSERT_FALSE(texts.isEmpty());
        // The title is drawn at x 500, top 50, followed by the words of the filters, all at "全て".
        EXPECT_EQ(texts[0], QStringLiteral("500,50 ") + QString::fromUtf8(c.title) +
                                QStringLiteral("　　種別全て；全てから全てへ全ての"));
        // This counts the date texts drawn at x 70, which gives one per listed voucher.
        int dates = 0;
        for (const QString& t : texts)
            dates +=
                t.contains(QRegularExpression(QStringLiteral("^70,\\d+ \\d\\d/ ?\\d+/ ?\\d+$")));
        EXPECT_EQ(dates, c.rows);
        // The totals after the last row, the yen mark alone for an empty list.
        const int top = c.rows > 0 ? 100 * c.rows + 300 : 340;
        EXPECT_TRUE(texts.contains(QStringLiteral("110,%1 合計").arg(top)));
        if (c.rows == 0) {
            // With nothing listed, each of the three total columns prints the bare yen mark just
            // before its rule.
            for (double rule : {800, 1380, 1960})
                EXPECT_TRUE(texts.contains(printedBefore(rule, top, QStringLiteral("¥")))) << rule;
        } else {
            // The total amount is N vouchers of 1,000, so 3 rows read "¥3,000".
            EXPECT_EQ(texts.filter(QStringLiteral(",%1 ¥%2,000").arg(top).arg(c.rows)).size(), 1);
        }
    }
}

// A heading and 34 rows give 34 rows to print: 33 fill page 1, and the 34th opens page 2 at top
// 300.
TEST_F(SummaryWindowsTest, PrintoutPagesHold33Rows) {
    vouchers(2003, 3, 1, 34);
    MonthlySummaryWindow w;
    w.load();
    ASSERT_EQ(w.listGrid()->rows(), 35);
    TestScript script;
    script.printer(true);
    w.printButton()->click();
    const PrintRecording rec = script.printouts().at(0);
    EXPECT_EQ(rec.documentName, "月間支出集計_本店_200303");
    ASSERT_EQ(rec.pages.size(), 2u);
    EXPECT_EQ(rec.texts(0)[0],
              QStringLiteral("500,50  2003年 3月　種別全て；全てから全てへ全ての"));
    EXPECT_TRUE(rec.texts(1).contains(QStringLiteral("110,300  3/ 1")));
    EXPECT_TRUE(rec.page(0).contains(QStringLiteral("box 80,150 3120,3590")));
}

// The first script's printer is cancelled: nothing is printed and no message is shown.
TEST_F(SummaryWindowsTest, CancelPrintsNothingAndFailureAbortsWithTheMessage) {
    MonthlySummaryWindow w;
    w.load();
    {
        TestScript script;
        script.printer(false);
        w.printButton()->click();
        EXPECT_TRUE(script.printouts().empty());
        EXPECT_TRUE(script.boxes().empty());
    }
    TestScript script;
    // This printer accepts, then the printout comes back aborted and not ended, with one OK-only
    // message.
    script.printer(true, 3).answer(Answer::Ok);
    w.printButton()->click();
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, QStringLiteral("プリンターが接続されていません"));
    EXPECT_EQ(script.boxes()[0].buttons, Buttons::Ok);
    const PrintRecording rec = script.printouts().at(0);
    EXPECT_TRUE(rec.aborted);
    EXPECT_FALSE(rec.ended);
}

// With closing day 25 the month runs from 26 February to 25 March, so only the vouchers of 26
// February and 25 March are listed.
TEST_F(SummaryWindowsTest, MonthlySummaryCutsAtTheClosingDayAndRecalculatesOnlyWhenAsked) {
    vouchers(2003, 2, 25, 1);
    vouchers(2003, 2, 26, 1);
    vouchers(2003, 3, 25, 1);
    vouchers(2003, 3, 26, 1);
    MonthlySummaryWindow w;
    w.load();
    EXPECT_EQ(w.periodCaption()->text(), QStringLiteral(" 2月 26日～ 3月 25日"));
    ASSERT_EQ(w.listGrid()->rows(), 3);
    EXPECT_EQ(w.listGrid()->text(1, 0), QStringLiteral(" 2/ 26"));
    EXPECT_NEAR(w.listGrid()->colWidth(0), 1000, kTwipsPerPixel) << "wide enough as it is";
    // The running sum carries across the month boundary: 1,000 on 26 February plus 1,000 on 25
    // March.
    EXPECT_EQ(w.listGrid()->text(2, 6), QStringLiteral("¥2,000")) << "sums run on into March";

    // The box sets simeGenkin at once, with 0 kept as 31, but the list waits for 再計算.
    w.closingDay()->box()->setText(QStringLiteral("0"));
    EXPECT_EQ(simeGenkin, 31);
    EXPECT_EQ(w.listGrid()->rows(), 3);
    w.recalculateButton()->click();
    // Cut at the 31st, the month is 1 to 31 March, holding the vouchers of the 25th and 26th.
    EXPECT_EQ(w.periodCaption()->text(), QStringLiteral(" 3月 1日～ 3月 31日"));
    EXPECT_EQ(w.listGrid()->rows(), 3);
    // February 1 to 28 holds the vouchers of the 25th and 26th.
    w.previousMonthButton()->click();
    EXPECT_EQ(w.listGrid()->rows(), 3);
    EXPECT_EQ(w.shownMonth().month, 2);
}

// 印刷 after the closing day changed lists the month by the closing day the box shows first, and
// prints its rows; unchanged, it prints the list as it stands.
TEST_F(SummaryWindowsTest, MonthlySummaryPrintsByTheClosingDayItsBoxShows) {
    vouchers(2003, 2, 25, 1);
    vouchers(2003, 2, 26, 1);
    vouchers(2003, 3, 25, 1);
    vouchers(2003, 3, 26, 1);
    const struct {
        const char* closingDay; // typed, or none
        const char* caption;
        QStringList dates;
    } cases[] = {
        {nullptr, " 2月 26日～ 3月 25日", {" 2/ 26", " 3/ 25"}},
        {"0", " 3月 1日～ 3月 31日", {" 3/ 25", " 3/ 26"}},
        {"25", " 2月 26日～ 3月 25日", {" 2/ 26", " 3/ 25"}},
    };
    // One window serves every case, so each case starts from the closing day the one before left;
    // the last types 25 back after 0.
    MonthlySummaryWindow w;
    w.load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        if (c.closingDay)
            w.closingDay()->box()->setText(QString::fromLatin1(c.closingDay));
        TestScript script;
        script.printer(true);
        w.printButton()->click();
        EXPECT_EQ(w.periodCaption()->text(), c.caption);
        ASSERT_EQ(script.printouts().size(), 1u);
        QStringList dates;
        for (const QString& t : script.printouts()[0].texts(0))
            if (t.startsWith(QStringLiteral("110,")) && t.contains(QStringLiteral("/")))
                dates << t.section(QLatin1Char(' '), 1);
        EXPECT_EQ(dates, c.dates);
    }
}

// Title 1 owns 酒類 (10) and 食材 (12), and title 2 owns 電気 (11). The vouchers are one of 酒類 on 1
// March and two of 食材 on 2 March, all under title 1.
TEST_F(SummaryWindowsTest, AccountTitleRefillsTheSubAccountList) {
    tekiyouCount = 2;
    tekiyouNames[1] = "水道光熱費";
    tekiyouIds[1] = 2;
    tyCount = 3;
    const char* names[] = {"酒類", "電気", "食材"};
    const int titles[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        tyNames[i] = names[i];
        tyIds[i] = 10 + i;
        tyTekiyouIds[i] = titles[i];
    }
    vouchers(2003, 3, 1, 1, 10);
    vouchers(2003, 3, 2, 2, 12);
    MonthlySummaryWindow w;
    w.load();
    ComboBox* title = w.filters()->lists[kAccountTitle];
    ComboBox* sub = w.filters()->lists[kSubAccount];
    auto items = [&] {
        QStringList texts;
        for (int i = 0; i < sub->count(); ++i)
            texts << sub->itemText(i);
        return texts;
    };
    // With title "全て" the sub-account list is empty.
    EXPECT_EQ(sub->count(), 0);
    title->setListIndex(1);
    EXPECT_EQ(items(), QStringList({"全て", "酒類", "食材"}));
    EXPECT_EQ(sub->listIndex(), 0);
    sub->setListIndex(2);
    EXPECT_EQ(w.listGrid()->rows(), 3) << "only 食材";
    // Title 2 refills the list, resets the sub-account choice to "全て", and lists no voucher, since
    // every voucher is under title 1.
    title->setListIndex(2);
    EXPECT_EQ(items(), QStringList({"全て", "電気"}));
    EXPECT_EQ(filterSel[kSubAccount], 0);
    EXPECT_EQ(w.listGrid()->rows(), 1);
    title->setListIndex(0);
    EXPECT_EQ(sub->count(), 0);
    EXPECT_EQ(w.listGrid()->rows(), 4) << "every sub-account again";
}

// Option 0 is the one matching both sides (kBothMatch), which the window opens with.
TEST_F(SummaryWindowsTest, MatchModeClickRecalculates) {
    MonthlySummaryWindow w;
    w.load();
    EXPECT_TRUE(w.filters()->matchOptions[0]->isChecked());
    vouchers(2003, 3, 1, 1); // written after the listing: only a recalculation shows it
    EXPECT_EQ(w.listGrid()->rows(), 1);
    // Clicking the other option relists, which takes up the voucher written after the load.
    w.filters()->matchOptions[1]->click();
    EXPECT_EQ(w.listGrid()->rows(), 2) << "also without a party filter";

    w.filters()->lists[kToParty]->setListIndex(2);   // 本店: no voucher goes there
    w.filters()->lists[kFromParty]->setListIndex(3); // 本部: none comes from there
    EXPECT_EQ(w.listGrid()->rows(), 1);
    w.filters()->lists[kFromParty]->setListIndex(2); // 本店
    EXPECT_EQ(w.listGrid()->rows(), 2) << "either side matching lists it";
    w.filters()->matchOptions[0]->click();
    EXPECT_EQ(w.listGrid()->rows(), 1);
}

// Filters, match mode and period are changed and recalculated, then the window is left by 戻る.
TEST_F(SummaryWindowsTest, ReopeningStartsAfresh) {
    vouchers(2003, 4, 1, 1);
    {
        PeriodListWindow w;
        w.load();
        w.filters()->lists[kEntryType]->setListIndex(2);
        w.filters()->lists[kAccountTitle]->setListIndex(1);
        w.filters()->matchOptions[1]->click();
        w.periodEntry()->date(0)->box(DatePart::Year)->setText(QStringLiteral("2001"));
        w.recalculateButton()->click();
        EXPECT_EQ(w.listGrid()->rows(), 1);
        w.backButton()->click();
    }
    PeriodListWindow w;
    w.load();
    // The new window shows every list at "全て" and an empty sub-account list, and it zeroes all six
    // selections in filterSel.
    for (int list : {kToParty, kFromParty, kAccountTitle, kEntryType})
        EXPECT_EQ(w.filters()->shownText(FilterList(list)), QStringLiteral("全て")) << list;
    EXPECT_EQ(w.filters()->lists[kSubAccount]->count(), 0);
    EXPECT_EQ(filterSel, (std::array<int, 6>{}));
    EXPECT_TRUE(w.filters()->matchOptions[0]->isChecked());
    EXPECT_EQ(w.filters()->matchMode(), kBothMatch);
    EXPECT_EQ(boxes(*w.periodEntry(), 0), QStringList({"2003", "4", "1"}));
    EXPECT_EQ(w.listGrid()->rows(), 2);
}

TEST_F(SummaryWindowsTest, ClosingDayBoxAndSpinner) {
    MonthlySummaryWindow w;
    w.load();
    struct Case {
        const char* typed;
        const char* box;
        int day;
    };
    // Empty and non-numeric text stays in the box, but the day kept is 31. Out-of-range 45 and −3
    // are replaced by 31. "1,5" keeps its digits, giving 15, and full-width "２０" is read as 20.
    const Case cases[] = {{"10", "10", 10}, {"", "", 31},      {"ab", "ab", 31},  {"45", "31", 31},
                          {"-3", "31", 31}, {"1,5", "15", 15}, {"２０", "20", 20}};
    for (const Case& c : cases) {
        w.closingDay()->box()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(w.closingDay()->box()->text(), QString::fromUtf8(c.box)) << c.typed;
        EXPECT_EQ(simeGenkin, c.day) << c.typed;
    }
    w.closingDay()->box()->setText(QStringLiteral("1"));
    // The spinner wraps: down from 1 gives 31, and up from 31 gives 1.
    w.closingDay()->spinner()->stepDown();
    EXPECT_EQ(simeGenkin, 31);
    EXPECT_EQ(w.closingDay()->box()->text(), QStringLiteral("31"));
    w.closingDay()->spinner()->stepUp();
    EXPECT_EQ(simeGenkin, 1);
}

// However the 締め日 box is left, it shows the day kept, and the recalculation cuts there.
TEST_F(SummaryWindowsTest, TheClosingDayShowsTheDayKeptOnceLeft) {
    struct Way {
        const char* what;
        std::function<void(MonthlySummaryWindow&)> leave;
    };
    const Way ways[] = {
        {"Tab", [](MonthlySummaryWindow& w) { sendKey(w.closingDay()->box(), Qt::Key_Tab); }},
        {"Enter", [](MonthlySummaryWindow& w) { sendKey(w.closingDay()->box(), Qt::Key_Return); }},
        {"a click on 再計算",
         [](MonthlySummaryWindow& w) { clickThroughWindow(w.recalculateButton()); }},
        {"a click on 前の月",
         [](MonthlySummaryWindow& w) { clickThroughWindow(w.previousMonthButton()); }},
    };
    const struct {
        const char* typed;
        const char* kept;
    } typed[] = {{"0", "31"}, {"", "31"}, {"-3", "31"}, {"ab", "31"}, {"45", "31"}, {"1,5", "15"}};
    // Each way of leaving is tried with each text in a fresh window, with the box focused,
    // emptied, typed into and then left.
    for (const Way& way : ways)
        for (const auto& t : typed) {
            SCOPED_TRACE(std::string(way.what) + ", " + t.typed);
            MonthlySummaryWindow w;
            w.load();
            w.show();
            w.activateWindow();
            QApplication::processEvents();
            platform::TextBox* box = w.closingDay()->box();
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            sendKey(box, Qt::Key_Backspace);
            typeText(box, QString::fromUtf8(t.typed));
            way.leave(w);
            // Once the box is left, the text it showed is replaced by the day kept: 31 for
            // anything out of range or not a number, and 15 for "1,5".
            EXPECT_EQ(box->text(), QString::fromUtf8(t.kept));
            EXPECT_EQ(QString::number(simeGenkin), QString::fromUtf8(t.kept));
            w.hide();
        }
}

TEST_F(SummaryWindowsTest, ThousandsOfVouchersAreAllListedAndPrinted) {
    // Eight days of 401 vouchers make 3,208 rows on the March list.
    vouchers(2003, 3, 1, 401);
    for (int d = 2; d <= 8; ++d)
        vouchers(2003, 3, d, 401);
    MonthlySummaryWindow w;
    w.load();
    ASSERT_EQ(w.listGrid()->rows(), 1 + 8 * 401);
    TestScript script;
    script.printer(true);
    w.printButton()->click();
    const PrintRecording rec = script.printouts().at(0);
    // At 33 rows a page, (3,208 + 32) / 33 rounds up to 98 pages.
    EXPECT_EQ(rec.pages.size(), static_cast<size_t>((8 * 401 + 32) / 33));
    // The last page holds 3,208 − 97 × 33 = 7 rows, so its totals sit at 100 × 7 + 300 = 1000, and
    // the total amount is 3,208 × 1,000.
    EXPECT_TRUE(rec.texts(rec.pages.size() - 1)
                    .contains(printedBefore(1960, 1000, QStringLiteral("¥3,208,000"))));
}

} // namespace

TEST_F(SummaryWindowsTest, PartyColumnsShowTheirLongestName) {
    busyoRecs[0].bankName = "みずほ";
    busyoRecs[0].branchName = "東京営業部";
    busyoRecs[0].accountNumber = "1234567";
    siireNames[0] = "有限会社 酒のやまだ 東京中央卸売市場店";
    {
        auto m = std::make_unique<DenpyouMonth>();
        DenpyouDay& d = (*m)[1];
        d.denpyouCount = 2;
        // Voucher 0 goes from bank 1 to the supplier; voucher 1 goes from the department to bank
        // 1. Together they fill both party columns with a bank name and a long supplier name.
        d.fromKind[0] = 4, d.fromId[0] = 1, d.toKind[0] = 1, d.toId[0] = 7, d.amount[0] = 1000;
        d.fromKind[1] = 2, d.fromId[1] = 0, d.toKind[1] = 4, d.toId[1] = 1, d.amount[1] = 2000;
        ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2003, 4), *m).ok());
    }
    PeriodListWindow w;
    w.load();
    ASSERT_EQ(w.listGrid()->rows(), 3);
    for (int row : {1, 2})
        for (int col : {7, 8}) {
            const QString text = w.listGrid()->text(row, col);
            EXPECT_FALSE(text.isEmpty());
            // The text's width in pixels is converted to twips before it is compared with the
            // column's width.
            for (const Grid* grid : {w.listGrid(), w.totalsGrid()}) // the totals keep in line
                EXPECT_LT(grid->fontMetrics().horizontalAdvance(text) * kTwipsPerPixel,
                          grid->colWidth(col))
                    << text.toStdString();
        }
}

namespace {

// Every cell below the headings of both grids shows its text whole.
template <class Window> void expectFiguresWhole(const QStringList& expected) {
    // Row 0 is the heading and is skipped; every other cell of both grids must be narrower than
    // its column.
    Window w;
    w.load();
    QStringList shown;
    for (const Grid* grid : {w.listGrid(), w.totalsGrid()})
        for (int row = 1; row < grid->rows(); ++row)
            for (int col = 0; col < grid->cols(); ++col) {
                const QString text = grid->text(row, col);
                shown << text;
                EXPECT_LT(grid->fontMetrics().horizontalAdvance(text) * kTwipsPerPixel,
                          grid->colWidth(col))
                    << text.toStdString();
            }
    for (const QString& figure : expected)
        EXPECT_TRUE(shown.contains(figure)) << figure.toStdString();
}

// Every figure of both grids is painted whole, the expected among them.
template <class Window> void expectFiguresPaintedWholeIn(const QStringList& expected) {
    // The window is shown so the grids are painted and their painted figures can be gathered.
    Window w;
    w.load();
    w.show();
    QStringList painted;
    for (Grid* grid : {w.listGrid(), w.totalsGrid()})
        painted << expectFiguresPaintedWhole(*grid);
    for (const QString& figure : expected)
        EXPECT_TRUE(painted.contains(figure)) << figure.toStdString();
}

} // namespace

TEST_F(SummaryWindowsTest, TwelveDigitFiguresAndTheirSumsShowWhole) {
    // Two vouchers of 999,999,999,999 and four of minus that on 10 March.
    auto m = std::make_unique<DenpyouMonth>();
    // Two vouchers of +999,999,999,999 and four of −999,999,999,999 give running sums of
    // ±1,999,999,999,998 and a net amount of −1,999,999,999,998. Each voucher has 900,000,000,000
    // before tax, so the net before tax is −1,800,000,000,000.
    for (double amount : {1.0, 1.0, -1.0, -1.0, -1.0, -1.0})
        appendVoucher((*m)[10], {.amount = amount * 999999999999,
                                 .fromKind = 2,
                                 .toKind = 1,
                                 .toId = 7,
                                 .entryType = 1,
                                 .tax = amount * 99999999999});
    ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2003, 3), *m).ok());
    // This puts both windows on a period holding 10 March.
    curYear = 2003, curMonth = 3;
    const QStringList figures{"¥999,999,999,999", "-¥999,999,999,999", "¥1,999,999,999,998",
                              "-¥1,999,999,999,998", "-¥1,800,000,000,000"};
    expectFiguresWhole<PeriodListWindow>(figures);
    expectFiguresWhole<MonthlySummaryWindow>(figures);

    // Fourteen more on 11 March bring the sums to fourteen digits: painted whole, smaller.
    for (int i = 0; i < 14; ++i)
        appendVoucher((*m)[11], {.amount = 999999999999,
                                 .fromKind = 2,
                                 .toKind = 1,
                                 .toId = 7,
                                 .entryType = 1,
                                 .tax = 99999999999});
    ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2003, 3), *m).ok());
    // The net count becomes 2 + 14 − 4 = 12 vouchers, so the amount is 12 × 999,999,999,999 and
    // the tax is 12 × 99,999,999,999.
    const QStringList sums{"¥11,999,999,999,988", "¥1,199,999,999,988"};
    expectFiguresPaintedWholeIn<PeriodListWindow>(sums);
    expectFiguresPaintedWholeIn<MonthlySummaryWindow>(sums);
}

namespace {

// In a window too narrow for every column, the totals stand under the columns of their list
// however either grid is scrolled.
template <class Window> void expectTotalsScrollWithTheirList() {
    Window w;
    w.load();
    w.show();
    // At 420 pixels the list cannot show every column, so it scrolls sideways.
    w.setFixedWidth(420); // a window of fixed size takes no resize
    Grid& list = *w.listGrid();
    Grid& totals = *w.totalsGrid();
    // A left column past the last is asked for; the list stops as far right as it can, and the
    // totals follow.
    list.setLeftCol(list.cols()); // as far as it goes
    EXPECT_GT(list.leftCol(), 1);
    EXPECT_EQ(totals.leftCol(), list.leftCol());
    // Moving the totals' scroll bar moves the list with it.
    totals.horizontalScrollBar()->setValue(1); // the user scrolls the totals
    EXPECT_EQ(totals.leftCol(), 2);
    EXPECT_EQ(list.leftCol(), 2);
}

} // namespace

TEST_F(SummaryWindowsTest, TotalsScrollSidewaysWithTheirList) {
    // Sixty vouchers in April and sixty in March give each window a vertical scroll bar.
    vouchers(2003, 4, 1, 60); // more rows than the list shows: it has a vertical scroll bar
    vouchers(2003, 3, 1, 60);
    {
        SCOPED_TRACE("period list");
        expectTotalsScrollWithTheirList<PeriodListWindow>();
    }
    {
        SCOPED_TRACE("monthly summary");
        expectTotalsScrollWithTheirList<MonthlySummaryWindow>();
    }
    {
        SCOPED_TRACE("cash book");
        expectTotalsScrollWithTheirList<CashBookWindow>();
    }
}

// Twelve-digit figures, in and out, widen the columns of each list differently from its totals:
// each total ends at the end of its column, before and after any sideways scrolling, in a
// window as wide as the screen and in a narrow one.
TEST_F(SummaryWindowsTest, TotalsStandUnderTheirColumns) {
    auto m = std::make_unique<DenpyouMonth>();
    for (double amount : {999999999999.0, 999999999999.0, -999999999999.0})
        appendVoucher((*m)[10], {.amount = amount,
                                 .fromKind = 2,
                                 .toKind = 1,
                                 .toId = 7,
                                 .entryType = 1,
                                 .tax = amount / 10});
    // This voucher feeds the cash book; its totals grid shows it in column 2.
    appendVoucher((*m)[11], {.amount = 999999999999.0, // into the department's cash
                             .fromKind = 2,
                             .fromId = 1,
                             .toKind = 2,
                             .entryType = 2});
    ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2003, 3), *m).ok());
    curYear = 2003, curMonth = 3;
    auto check = [](auto& w) {
        w.load();
        w.show();
        expectTotalsUnderTheirColumnsAtEveryWidth(w, *w.listGrid(), *w.totalsGrid());
    };
    {
        SCOPED_TRACE("period list");
        PeriodListWindow w;
        check(w);
    }
    {
        SCOPED_TRACE("monthly summary");
        MonthlySummaryWindow w;
        check(w);
    }
    {
        SCOPED_TRACE("cash book");
        CashBookWindow w;
        check(w);
        EXPECT_EQ(w.totalsGrid()->text(1, 2), QStringLiteral("¥999,999,999,999"));
    }
}

// One long party name among short ones: the party columns stay right-aligned, no wider than
// leaves the figures their room on a 1280-pixel screen; the long name is cut with "…", its
// start kept, and the short names and headings stay in view.
TEST_F(SummaryWindowsTest, ALongPartyNameIsCutAndTheOthersStayInView) {
    // The 63-character name sits on the second supplier (id 8), beside the short 酒屋.
    const std::string longName(63, 'W');
    siireCount = 2;
    siireNames[1] = longName;
    siireIds[1] = 8;
    auto m = std::make_unique<DenpyouMonth>();
    for (int to : {7, 8})
        appendVoucher((*m)[10], {.amount = 999999999999.0,
                                 .fromKind = 2,
                                 .toKind = 1,
                                 .toId = to,
                                 .entryType = 1,
                                 .tax = 99999999999.0});
    ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2003, 3), *m).ok());
    curYear = 2003, curMonth = 3;
    auto check = [&](auto& w) {
        w.load();
        w.show();
        w.resize(1280, 768);
        // Posted layout requests are run so the resize takes effect before the cells are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Grid& list = *w.listGrid();
        ASSERT_EQ(list.rows(), 3);
        EXPECT_EQ(list.text(2, 8), QString::fromStdString(longName));
        const QString shown = list.shownText(2, 8);
        // The shown text ends in "…", and what precedes it is the start of the full name.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(QString::fromStdString(longName).startsWith(shown.chopped(1)));
        EXPECT_EQ(list.shownText(1, 8), QStringLiteral("酒屋"));
        // Only the horizontal alignment bits are compared, so any vertical alignment does not
        // matter.
        EXPECT_EQ(list.cellAlignment(1, 8) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // Every column, the party columns with their headings, lies in view.
        for (int col = 0; col < list.cols(); ++col)
            EXPECT_TRUE(list.viewport()->rect().contains(list.cellRect(0, col, list.viewport())))
                << list.text(0, col).toStdString();
    };
    {
        SCOPED_TRACE("period list");
        PeriodListWindow w;
        check(w);
    }
    {
        SCOPED_TRACE("monthly summary");
        MonthlySummaryWindow w;
        check(w);
    }
}
