// The cash book window: its listing, the balance carried through the balance files, its
// printout.
#include "platform/system/clock.h"
#include "storage/balances.h"
#include "storage/masters.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/state.h"
#include "summaries/cash_book_window.h"
#include "support/files.h"
#include "support/painted_figures.h"
#include "support/printed_rules.h"
#include "support/temp_dir.h"
#include "support/text_room.h"
#include "support/ui_script.h"
#include "support/voucher_lines.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace lukana;
using namespace lukana::platform;
using namespace lukana;

namespace {

// Each test starts from reset shared state, a temporary drive root, two departments (本店 id 2, 支店
// id 4) with 本店 selected, supplier S商店 with id 7, today fixed at 20 April 2004, and 本店's April
// voucher file. Balance files are text: an entry count, then for each entry a party kind, a party
// id and a balance, each on its own CRLF line.
class CashBookWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs before anything is set, so globals left by an earlier test cannot leak into this
        // one.
        resetSharedState();
        driveRoot = dir.str();
        busyoCount = 2;
        busyoRecs[0].name = busyoNames[0] = "本店";
        busyoRecs[0].id = busyoIds[0] = 2;
        busyoRecs[1].name = busyoNames[1] = "支店";
        busyoRecs[1].id = busyoIds[1] = 4;
        denpyouBusyo = 0;
        siireCount = 1;
        siireNames[0] = "S商店";
        siireIds[0] = 7;
        simeGenkin = 31;
        // Pins the clock so the window opens on April 2004 and reads March's balance file as the
        // month before.
        setToday(CalendarDay{2004, 4, 20});
        // Both department folders exist, so writes to either succeed unless a test removes one.
        for (const char* b : {"本店", "支店"})
            std::filesystem::create_directories(busyoFolderPath(b));
        // 20,000 from head office on the 10th, 5,000 to S on the 15th.
        auto m = std::make_unique<DenpyouMonth>();
        appendVoucher((*m)[10],
                      {.amount = 20000, .fromKind = 2, .fromId = 1, .toKind = 2, .entryType = 2});
        appendVoucher((*m)[15],
                      {.amount = 5000, .fromKind = 2, .toKind = 1, .toId = 7, .entryType = 1});
        // Only 本店 gets vouchers; 支店's April has none, so its closing balance equals the balance
        // carried in.
        EXPECT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
    }
    void TearDown() override {
        // Restores the real clock and the default move-aside behaviour, so a test that replaced
        // them leaves nothing for the next.
        setToday(std::nullopt);
        setMoveAsideHook({});
    }
    // Returns the raw bytes, so tests compare the exact text, leading spaces and CRLF included.
    static std::string file(const char* department, int year, int month) {
        return readBytes(zanPath(department, year, month));
    }
    static bool exists(const char* department, int year, int month) {
        return std::filesystem::exists(zanPath(department, year, month));
    }
    // Drive root for the test, removed with the fixture.
    TempDir dir;
};

// With 1,000 carried in, the running balance in column 5 is 1,000 + 20,000 = 21,000 after the
// receipt and 21,000 − 5,000 = 16,000 after the payment; the totals row shows 20,000 in, 5,000 out
// and their difference, 15,000.
TEST_F(CashBookWindowTest, WorkedExampleCarriesItsBalanceIntoTheNextMonth) {
    CashBookWindow w;
    w.load();
    // No March file exists yet, so the box starts at 0.
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("0"));
    EXPECT_FALSE(exists("本店", 2004, 3)) << "opening writes nothing";
    w.previousBalanceBox()->setText(QStringLiteral("1,000"));
    // Commas typed into the box are dropped from its text.
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("1000"));
    // Two vouchers make three rows; voucher rows start at 1.
    ASSERT_EQ(w.listGrid()->rows(), 3);
    EXPECT_EQ(w.listGrid()->text(1, 1), QStringLiteral("¥20,000"));
    EXPECT_EQ(w.listGrid()->text(1, 5), QStringLiteral("¥21,000"));
    EXPECT_EQ(w.listGrid()->text(1, 6), QStringLiteral("本部"));
    EXPECT_EQ(w.listGrid()->text(2, 3), QStringLiteral("¥5,000"));
    EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("¥16,000"));
    EXPECT_EQ(w.listGrid()->text(2, 6), QStringLiteral("S商店"));
    EXPECT_EQ(w.totalsGrid()->text(1, 2), QStringLiteral("¥20,000"));
    EXPECT_EQ(w.totalsGrid()->text(1, 4), QStringLiteral("¥5,000"));
    EXPECT_EQ(w.totalsGrid()->text(1, 5), QStringLiteral("¥15,000"));

    // Leaving the month stores March, the month before, with the 1,000 carried in and April with
    // the closing 16,000. The window then shows May, reads 16,000 from April and lists only the
    // non-voucher row.
    w.nextMonthButton()->click();
    EXPECT_EQ(file("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 1000\r\n");
    EXPECT_EQ(file("本店", 2004, 4), " 1\r\n 2\r\n 0\r\n 16000\r\n");
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("16000"));
    EXPECT_EQ(w.listGrid()->rows(), 1);

    // Closing from May stores May's closing balance; May has no vouchers, so it is the 16,000
    // carried in.
    w.backButton()->click();
    EXPECT_EQ(file("本店", 2004, 5), " 1\r\n 2\r\n 0\r\n 16000\r\n");
}

// A balance typed after a thin or other Unicode space is the balance carried on, as shown.
TEST_F(CashBookWindowTest, ABalanceTypedAfterAUnicodeSpaceIsCarried) {
    // Thin, narrow no-break, ogham and ideographic spaces each become an ASCII space in front of
    // the figure. The figure itself is still read as 1,000.
    for (const QString& blank : {QStringLiteral("\u2009"), QStringLiteral("\u202F"),
                                 QStringLiteral("\u1680"), QStringLiteral("\u3000")}) {
        SCOPED_TRACE(blank.toStdString());
        CashBookWindow w;
        w.load();
        // Selecting all makes the typed text replace the 0 shown.
        w.previousBalanceBox()->selectAll();
        typeText(w.previousBalanceBox(), blank + QStringLiteral("1000"));
        EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral(" 1000"));
        EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("¥16,000"));
        w.nextMonthButton()->click();
        EXPECT_EQ(file("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 1000\r\n");
        EXPECT_EQ(file("本店", 2004, 4), " 1\r\n 2\r\n 0\r\n 16000\r\n");
        // Removing both files sends the next pass back to an empty March, so each space is tried
        // from 0.
        std::filesystem::remove(zanPath("本店", 2004, 3));
        std::filesystem::remove(zanPath("本店", 2004, 4));
    }
}

// March holds only an entry for party kind 4, id 1. The filter to payments hides the receipt, yet
// the party change still stores the department cash entry with unfiltered figures: 0 is appended
// to March, and April gets 0 + 20,000 − 5,000 = 15,000. The box then shows the new party's 300
// from March.
TEST_F(CashBookWindowTest, PartyChangeStoresBothFilesAndFiltersDoNotChangeTheStoredBalance) {
    writeBytes(zanPath("本店", 2004, 3), " 1\r\n 4\r\n 1\r\n 300\r\n");
    CashBookWindow w;
    w.load();
    w.filters()->lists[kEntryType]->setListIndex(1); // 支払い only
    ASSERT_EQ(w.listGrid()->rows(), 2);
    // Switching party is what stores the balances of the party being left.
    w.filters()->lists[kToParty]->setListIndex(2); // the main bank
    EXPECT_EQ(file("本店", 2004, 3), " 2\r\n 4\r\n 1\r\n 300\r\n 2\r\n 0\r\n 0\r\n");
    EXPECT_EQ(file("本店", 2004, 4), " 1\r\n 2\r\n 0\r\n 15000\r\n");
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("300"));
}

// From January 2004 the previous-month button lands on December 2003, whose month before is
// November 2003, so the box shows its 77.
TEST_F(CashBookWindowTest, JanuaryStepsBackToDecemberAndReadsNovember) {
    setToday(CalendarDay{2004, 1, 5});
    writeBytes(zanPath("本店", 2003, 11), " 1\r\n 2\r\n 0\r\n 77\r\n");
    CashBookWindow w;
    w.load();
    w.previousMonthButton()->click();
    EXPECT_EQ(w.shownMonth().year, 2003);
    EXPECT_EQ(w.shownMonth().month, 12);
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("77"));
}

// denpyouBusyo 1 selects 支店, so its own March file is read and its own April file written. With no
// 支店 vouchers, the 5 carried in is also the closing balance, and 本店's files stay untouched.
TEST_F(CashBookWindowTest, AnotherDepartmentReadsAndWritesItsOwnFiles) {
    writeBytes(zanPath("支店", 2004, 3), " 1\r\n 2\r\n 0\r\n 5\r\n");
    denpyouBusyo = 1;
    CashBookWindow w;
    w.load();
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("5"));
    w.backButton()->click();
    EXPECT_EQ(file("支店", 2004, 4), " 1\r\n 2\r\n 0\r\n 5\r\n");
    EXPECT_FALSE(exists("本店", 2004, 4));
}

// Removing the department folder after load makes both balance writes fail. Each failure shows a
// box, two in all, answered OK in order, and closing still goes ahead.
TEST_F(CashBookWindowTest, FailedWriteIsToldAndTheWindowStillCloses) {
    CashBookWindow w;
    w.load();
    std::filesystem::remove_all(busyoFolderPath("本店"));
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Ok);
    w.backButton()->click();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_TRUE(
        script.boxes()[0].text.startsWith(QStringLiteral("出納帳の残高を保存できませんでした。")));
    EXPECT_FALSE(w.isOpen());
}

// A count larger than the entries that follow and a file with no count are both unreadable.
// Because moving them aside fails, the window shows 0 and keeps both files as they are. On closing
// it tells, first for March and then for April, that the file is damaged and could not be moved,
// and then that the balance was not saved: four boxes in all.
TEST_F(CashBookWindowTest, BalanceFilesThatCannotBeMovedAsideAreNeverWrittenOver) {
    writeBytes(zanPath("本店", 2004, 3), " 5\r\n"); // the count promises more
    writeBytes(zanPath("本店", 2004, 4), "x\r\n");  // no count at all
    // An empty optional from the hook is how a failed move-aside is produced here.
    setMoveAsideHook([](const std::string&) { return std::optional<std::string>(); });
    TestScript script;
    for (int i = 0; i < 4; ++i)
        script.answer(Answer::Ok);
    {
        CashBookWindow w;
        w.load();
        EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("0"));
        w.previousBalanceBox()->setText(QStringLiteral("1000"));
        w.backButton()->click();
        EXPECT_FALSE(w.isOpen());
    }
    // Restored before the checks; TearDown resets it as well.
    setMoveAsideHook({});
    EXPECT_EQ(file("本店", 2004, 3), " 5\r\n");
    EXPECT_EQ(file("本店", 2004, 4), "x\r\n");
    const QString kept =
        QStringLiteral("が壊れていて読めず、別の名前に移すこともできませんでした。");
    const QString notSaved = QStringLiteral("出納帳の残高を保存できませんでした。");
    ASSERT_EQ(script.boxes().size(), 4u);
    EXPECT_TRUE(script.boxes()[0].text.startsWith(QString::fromStdString(zanPath("本店", 2004, 3)) +
                                                  " " + kept));
    EXPECT_TRUE(script.boxes()[1].text.startsWith(notSaved));
    EXPECT_TRUE(script.boxes()[2].text.startsWith(QString::fromStdString(zanPath("本店", 2004, 4)) +
                                                  " " + kept));
    EXPECT_TRUE(script.boxes()[3].text.startsWith(notSaved));
}

// December 2003 has no vouchers, so the printout holds only the title, the headings and a totals
// line. Each recorded text reads x,y and then the string: the title is at 500,50 and the totals at
// y 340. The x of each ¥ is worked out with printed_rules::Measure before the rules at 700, 1180
// and 1420, not taken as fixed numbers.
TEST_F(CashBookWindowTest, PrintoutTitleRowsAndTotals) {
    setToday(CalendarDay{2003, 12, 1});
    CashBookWindow w;
    w.load();
    TestScript script;
    // true accepts the print dialog; false, used in the page test, cancels it.
    script.printer(true);
    w.printButton()->click();
    const PrintRecording rec = script.printouts().at(0);
    // The job name joins the window name, the department and the year and month.
    EXPECT_EQ(rec.documentName, "出納帳_本店_200312");
    const QStringList texts = rec.texts(0);
    EXPECT_EQ(texts[0], QStringLiteral("500,50  2003年 12月　種別全て；本店全ての"));
    EXPECT_TRUE(texts.contains(QStringLiteral("110,340 合計")));
    const printed_rules::Measure page(Orientation::Landscape, 3200, 8);
    for (double rule : {700, 1180, 1420})
        EXPECT_TRUE(texts.contains(
            QStringLiteral("%1,340 ¥").arg(page.leftBefore(rule, QStringLiteral("¥")), 0, 'g', 10)))
            << rule;
    EXPECT_TRUE(rec.ended);
}

// First the printer is unavailable: nothing is recorded and one OK box shows the message. Then the
// k-th drawing call fails for k = 1, 4 and 30. Exactly k − 1 calls are recorded, the job is
// aborted and never ended, and the same message appears once with only an OK button.
TEST_F(CashBookWindowTest, APrinterFailureAbortsTheJobWithItsMessage) {
    CashBookWindow w;
    w.load();
    const QString message = QStringLiteral("プリンターが接続されていません");
    {
        TestScript script;
        script.printerUnavailable().answer(Answer::Ok);
        w.printButton()->click();
        EXPECT_TRUE(script.printouts().empty());
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, message);
    }
    // Calls: scale 1, font 2 and 3, title 4, eight headings, ...; the end comes last.
    for (int k : {1, 4, 30}) {
        SCOPED_TRACE(k);
        TestScript script;
        script.printer(true, k).answer(Answer::Ok);
        w.printButton()->click();
        const PrintRecording rec = script.printouts().at(0);
        EXPECT_EQ(rec.calls, k - 1) << "nothing drawn after the failure";
        EXPECT_TRUE(rec.aborted);
        EXPECT_FALSE(rec.ended);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, message);
        EXPECT_EQ(script.boxes()[0].buttons, Buttons::Ok);
    }
}

// Rows step 100 down the page from y 300, so 33 voucher rows reach y 3500 (300 + 32 × 100), the
// totals follow at 3600 and the frame ends at 3590. A 34th row does not fit: page one keeps 33
// rows and no totals, and page two repeats the title, puts the row at 300, the totals at 400 and
// ends its frame at 390.
TEST_F(CashBookWindowTest, PagesHold33RowsAndCancelPrintsNothing) {
    // The two vouchers of the fixture and 31 more on the 20th: 33 rows.
    auto m = std::make_unique<DenpyouMonth>();
    // Starts from the fixture's two vouchers, so the row count includes them.
    ASSERT_TRUE(readDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
    DenpyouDay& d20 = (*m)[20];
    // Appends count payments of 100 to S on the 20th and rewrites April each time, so the later
    // add(1) builds on the 31 already there.
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i)
            appendVoucher(d20,
                          {.amount = 100, .fromKind = 2, .toKind = 1, .toId = 7, .entryType = 1});
        ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
    };
    add(31);
    CashBookWindow w;
    w.load();
    {
        TestScript script;
        // A cancelled dialog prints nothing and shows no message.
        script.printer(false);
        w.printButton()->click();
        EXPECT_TRUE(script.printouts().empty());
        EXPECT_TRUE(script.boxes().empty());
    }
    auto print = [&] {
        TestScript script;
        script.printer(true);
        w.printButton()->click();
        return script.printouts().at(0);
    };
    const PrintRecording one = print();
    ASSERT_EQ(one.pages.size(), 1u);
    EXPECT_TRUE(one.texts(0).contains(QStringLiteral("110,3500  4/ 20")));
    EXPECT_TRUE(one.texts(0).contains(QStringLiteral("110,3600 合計")));
    EXPECT_TRUE(one.page(0).contains(QStringLiteral("box 80,150 3120,3590")));

    add(1);
    // Setting the box relists from the rewritten file: 35 rows are 34 vouchers plus the
    // non-voucher row.
    w.previousBalanceBox()->setText(QStringLiteral("1")); // relists
    ASSERT_EQ(w.listGrid()->rows(), 35);
    const PrintRecording two = print();
    ASSERT_EQ(two.pages.size(), 2u);
    EXPECT_TRUE(two.page(0).contains(QStringLiteral("box 80,150 3120,3590")));
    EXPECT_FALSE(two.texts(0).contains(QStringLiteral("110,3600 合計")));
    const QStringList last = two.texts(1);
    EXPECT_EQ(last[0], QStringLiteral("500,50  2004年 4月　種別全て；本店全ての"));
    EXPECT_TRUE(last.contains(QStringLiteral("110,300  4/ 20")));
    EXPECT_TRUE(last.contains(QStringLiteral("110,400 合計")));
    EXPECT_TRUE(two.page(1).contains(QStringLiteral("box 80,150 3120,390")));
    EXPECT_TRUE(two.ended);
}

} // namespace

// Twelve-digit amounts replace the fixture's. With −999,999,999,999 carried in, row 1's balance is
// 0 and row 2's is −123,456,789,012, and the total is 999,999,999,999 − 123,456,789,012 =
// 876,543,210,987. Each cell's text width, converted from pixels to twips, must be less than its
// column's width.
TEST_F(CashBookWindowTest, ColumnsShowALongPartyNameAndTwelveDigitFiguresWhole) {
    siireNames[0] = "有限会社 酒のやまだ 東京中央卸売市場店";
    {
        auto m = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
        (*m)[10].amount[0] = 999999999999;
        (*m)[15].amount[0] = 123456789012;
        ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
    }
    CashBookWindow w;
    w.load();
    w.previousBalanceBox()->setText(QStringLiteral("-999999999999"));
    ASSERT_EQ(w.listGrid()->rows(), 3);
    EXPECT_EQ(w.listGrid()->text(1, 1), QStringLiteral("¥999,999,999,999"));
    EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("-¥123,456,789,012"));
    EXPECT_EQ(w.listGrid()->text(2, 6), QString::fromStdString(siireNames[0]));
    EXPECT_EQ(w.totalsGrid()->text(1, 5), QStringLiteral("¥876,543,210,987"));
    for (const Grid* grid : {w.listGrid(), w.totalsGrid()})
        for (int row = 1; row < grid->rows(); ++row)
            for (int col = 0; col < grid->cols(); ++col) {
                const QString text = grid->text(row, col);
                EXPECT_LT(grid->fontMetrics().horizontalAdvance(text) * kTwipsPerPixel,
                          grid->colWidth(col))
                    << text.toStdString();
            }
}

// Scrolled sideways to a long party name and then enlarged, the window shows its figure
// columns again, the totals under them.
TEST_F(CashBookWindowTest, AWindowThatGrowsShowsItsFigureColumns) {
    siireNames[0].clear();
    for (int i = 0; i < 70; ++i)
        siireNames[0] += "酒";
    CashBookWindow w;
    w.load();
    w.show();
    Grid* list = w.listGrid();
    // Scrolling the list to the party column also scrolls the totals grid, as the next assertion
    // checks.
    list->setLeftCol(6); // the party column first
    ASSERT_EQ(list->leftCol(), 6);
    ASSERT_EQ(w.totalsGrid()->leftCol(), 6);
    // After the window grows and posted layout requests run, both grids must scroll back to column
    // 1 and show columns 0 to 5 of their last row inside the viewport.
    w.resize(1280, 740);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const Grid* grid : {list, w.totalsGrid()}) {
        EXPECT_EQ(grid->leftCol(), 1);
        for (int col = 0; col <= 5; ++col)
            EXPECT_TRUE(grid->viewport()->rect().contains(
                grid->cellRect(grid->rows() - 1, col, grid->viewport())))
                << col;
    }
}

// Payments of twelve digits run the balance and the totals to fourteen: painted whole in both
// grids, smaller where they must be, the minus sign kept; so is a long balance in its box.
TEST_F(CashBookWindowTest, SumsPastTwelveDigitsArePaintedWhole) {
    // Twelve payments of 999,999,999,999 on the 16th, with −999,999,999,999 carried in, close at
    // −999,999,999,999 + 20,000 − 5,000 − 12 × 999,999,999,999 = −12,999,999,984,987, a
    // fourteen-digit figure.
    auto m = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
    for (int i = 0; i < 12; ++i)
        appendVoucher(
            (*m)[16],
            {.amount = 999999999999, .fromKind = 2, .toKind = 1, .toId = 7, .entryType = 1});
    ASSERT_TRUE(writeDenpyouMonth(denpyouPath("本店", 2004, 4), *m).ok());
    CashBookWindow w;
    w.load();
    w.show();
    w.previousBalanceBox()->setText(QStringLiteral("-999999999999"));
    QStringList figures;
    for (Grid* grid : {w.listGrid(), w.totalsGrid()})
        figures << expectFiguresPaintedWhole(*grid);
    EXPECT_TRUE(figures.contains(QStringLiteral("-¥12,999,999,984,987")))
        << figures.join(' ').toStdString();
    w.previousBalanceBox()->setText(QStringLiteral("-1234567890123"));
    ScreenTextRecording rec;
    EXPECT_TRUE(paintedWhole(paintedBy(rec, *w.previousBalanceBox(), w.previousBalanceBox()),
                             QStringLiteral("-1234567890123")));
}

// textRoom is the box's room for text; it must hold twelve digits with a minus sign and with
// commas.
TEST_F(CashBookWindowTest, PreviousBalanceShowsTwelveDigitsWhole) {
    CashBookWindow w;
    w.load();
    w.show(); // laid out as on screen
    TextBox* box = w.previousBalanceBox();
    for (const char* figure : {"999999999999", "-999999999999", "-999,999,999,999"})
        EXPECT_GE(textRoom(box), box->fontMetrics().horizontalAdvance(QString::fromUtf8(figure)))
            << figure;
}

// A key that would make the balance pass twelve digits is refused with the message: the box
// keeps the figure typed before it, and the month is carried and stored with that figure
// however it is left.
TEST_F(CashBookWindowTest, PreviousBalanceTakesTwelveDigitsAndRefusesMore) {
    // Each case types a figure, has one more key refused, then leaves by the chosen button. march
    // and april hold the exact figures expected in those files.
    const struct {
        const char* typed;
        const char* refusedKey;
        const char* balance; // the list's first balance
        QPushButton* (CashBookWindow::*leave)() const;
        const char* march;
        const char* april;
    } cases[] = {
        {"-999999999999", "9", "-¥999,999,979,999", &CashBookWindow::nextMonthButton,
         "-999999999999", "-999999984999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CashBookWindow w;
        w.load();
        TextBox* box = w.previousBalanceBox();
        box->clear();
        typeText(box, QString::fromUtf8(c.typed));
        TestScript script;
        script.answer(Answer::Ok);
        typeText(box, QString::fromUtf8(c.refusedKey));
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, QStringLiteral("金額は12桁までです。"));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed));
        // After the refusal the cursor stays at the end of the text.
        EXPECT_EQ(box->cursorPosition(), box->text().size());
        // −999,999,999,999 + 20,000 = −999,999,979,999.
        EXPECT_EQ(w.listGrid()->text(1, 5), QString::fromUtf8(c.balance));
        (w.*c.leave)()->click();
        // March keeps the figure typed before the refused key, and April gets −999,999,979,999 −
        // 5,000 = −999,999,984,999.
        EXPECT_EQ(file("本店", 2004, 3), std::string(" 1\r\n 2\r\n 0\r\n") + c.march + "\r\n");
        EXPECT_EQ(file("本店", 2004, 4), std::string(" 1\r\n 2\r\n 0\r\n") + c.april + "\r\n");
    }
}

// A 13-digit figure read from file is shown and used with no twelve-digit message: row 2 is
// 1,234,567,890,123 + 15,000 = 1,234,567,905,123.
TEST_F(CashBookWindowTest, AStoredBalancePastTwelveDigitsIsShownWithoutAMessage) {
    writeBytes(zanPath("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 1234567890123\r\n");
    TestScript script;
    CashBookWindow w;
    w.load();
    EXPECT_EQ(w.previousBalanceBox()->text(), QStringLiteral("1234567890123"));
    EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("¥1,234,567,905,123"));
    EXPECT_TRUE(script.boxes().empty());
}

// Backspace at position 13, the end, leaves 123,456,789,012, so row 2 becomes 123,456,804,012.
// Ctrl+Z restores the 13-digit figure without a message, and closing stores it back unchanged.
TEST_F(CashBookWindowTest, AnUndoBringsBackAStoredBalancePastTwelveDigits) {
    writeBytes(zanPath("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 1234567890123\r\n");
    TestScript script;
    CashBookWindow w;
    w.load();
    TextBox* box = w.previousBalanceBox();
    box->setCursorPosition(13);
    sendKey(box, Qt::Key_Backspace);
    EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("¥123,456,804,012"));
    sendKey(box, Qt::Key_Z, Qt::ControlModifier); // undo
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(box->text(), QStringLiteral("1234567890123"));
    EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("¥1,234,567,905,123"));
    w.backButton()->click();
    EXPECT_EQ(file("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 1234567890123\r\n");
}

// What the month stores is the figure the box shows: full-width digits as their figure, and a
// carried figure past twelve digits neither made into a new one by a deletion nor lost to an
// undo after a refused key.
TEST_F(CashBookWindowTest, TheStoredBalanceIsTheFigureShown) {
    // Every case starts from a stored −1,999,999,999,998, which is past twelve digits. messages is
    // how many boxes the case expects and pre-answers.
    const struct {
        const char* what;
        std::function<void(TextBox&)> act;
        int messages;
        const char* stored;
    } cases[] = {
        {"full-width digits",
         [](TextBox& b) {
             b.selectAll();
             // Full-width minus and digits are stored as the plain figure −123, with no message.
             typeText(&b, QStringLiteral("－１２３"));
         },
         0, "-123"},
        {"an undo after a refused key",
         [](TextBox& b) {
             // Backspace at the end leaves −199,999,999,999. Typing 5 would make thirteen digits
             // again, so it is refused with one message, and the undo restores the stored figure
             // that is then written.
             b.setCursorPosition(14);
             sendKey(&b, Qt::Key_Backspace);
             typeText(&b, QStringLiteral("5"));
             sendKey(&b, Qt::Key_Z, Qt::ControlModifier);
         },
         1, "-1999999999998"},
        {"the minus deleted",
         [](TextBox& b) {
             // Deleting the minus would leave a new thirteen-digit figure, so it is refused with
             // one message and the stored figure is kept.
             b.setCursorPosition(1);
             sendKey(&b, Qt::Key_Backspace);
         },
         1, "-1999999999998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten on each pass because the previous pass's closing overwrote it.
        writeBytes(zanPath("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n-1999999999998\r\n");
        TestScript script;
        for (int i = 0; i < c.messages; ++i)
            script.answer(Answer::Ok);
        CashBookWindow w;
        w.load();
        c.act(*w.previousBalanceBox());
        w.backButton()->click();
        EXPECT_EQ(script.boxes().size(), static_cast<size_t>(c.messages));
        EXPECT_EQ(file("本店", 2004, 3), std::string(" 1\r\n 2\r\n 0\r\n") + c.stored + "\r\n");
    }
}

// Moving the damaged March file aside fails at load, with one box. Once it has been renamed away,
// the later write finds no file, writes March fresh with 700 and shows no further box.
TEST_F(CashBookWindowTest, ADamagedBalanceFileMovedAwayByTheUserIsWrittenAgain) {
    writeBytes(zanPath("本店", 2004, 3), " 5\r\n"); // the count promises more
    setMoveAsideHook([](const std::string&) { return std::optional<std::string>(); });
    TestScript script;
    script.answer(Answer::Ok); // the file could not be moved aside
    CashBookWindow w;
    w.load();
    ASSERT_EQ(script.boxes().size(), 1u);
    setMoveAsideHook({});
    std::filesystem::rename(zanPath("本店", 2004, 3), zanPath("本店", 2004, 3) + ".user");
    w.previousBalanceBox()->setText(QStringLiteral("700"));
    w.backButton()->click();
    EXPECT_EQ(script.boxes().size(), 1u) << "the write is not refused";
    EXPECT_EQ(file("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 700\r\n");
}

// The balance of the month before, stored, takes the figure typed after a click or Tab into it
// in place of its own, and carries that figure.
TEST_F(CashBookWindowTest, AClickOrTabIntoTheStoredBalanceTakesTheFigureTyped) {
    // Each pass stores 80,000 for March, reaches the box by click or Tab and types 90,000. The
    // typed figure must replace 80,000 rather than join it: row 2 becomes 90,000 + 15,000 =
    // 105,000 and both files carry it.
    for (const WayIntoABox& way : kClickOrTab) {
        SCOPED_TRACE(way.name);
        writeBytes(zanPath("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 80000\r\n");
        CashBookWindow w;
        w.load();
        w.show();
        // The window is made active so that a click or Tab can give the box keyboard focus.
        QApplication::setActiveWindow(&w);
        TextBox* balance = w.previousBalanceBox();
        ASSERT_EQ(balance->text(), QStringLiteral("80000"));
        way.reach(balance);
        typeText(balance, QStringLiteral("90000"));
        EXPECT_EQ(w.listGrid()->text(2, 5), QStringLiteral("¥105,000"));
        w.nextMonthButton()->click();
        EXPECT_EQ(file("本店", 2004, 3), " 1\r\n 2\r\n 0\r\n 90000\r\n");
        EXPECT_EQ(file("本店", 2004, 4), " 1\r\n 2\r\n 0\r\n 105000\r\n");
        // Closes the window before the next pass rewrites March.
        w.unloadWindow();
    }
}
