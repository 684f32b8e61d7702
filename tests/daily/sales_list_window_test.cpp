// The monthly sales list window on a temporary drive: opening, department, month and year
// navigation, its printout and its CSV file.
#include "daily/sales_list_printout.h"
#include "daily/sales_list_window.h"
#include "platform/grid/grid.h"
#include "storage/cp932.h"
#include "storage/masters.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/state.h"
#include "support/files.h"
#include "support/linked_totals.h"
#include "support/painted_figures.h"
#include "support/painted_ink.h"
#include "support/printed_rules.h"
#include "support/printed_text.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using namespace lukana;
using namespace lukana::platform;

namespace {

// The one department whose folder is made and whose month files every test here writes.
const std::string kListBusyo = "本店";

// Each test starts from reset shared state, with a temporary drive as root, two departments, two
// suppliers, today in March 2003 and the main window on department index 0.
class SalesListWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cleared first and again in TearDown, so no global left by another test reaches the
        // window.
        resetSharedState();
        // The root is set before any folder or file path below is built.
        driveRoot = drive.str();
        std::filesystem::create_directories(busyoFolderPath(kListBusyo));
        busyoCount = 2;
        // Filled to full capacity, though busyoCount says only the first two records count.
        busyoRecs.resize(kBusyoCapacity);
        busyoRecs[0].name = kListBusyo;
        busyoRecs[0].id = 1;
        busyoRecs[1].name = "支店";
        busyoRecs[1].id = 2;
        // Written from the records just set; the test without departments removes this file again.
        ASSERT_TRUE(writeDepartments(rootFilePath("misena.dat")).ok());
        siireCount = 2;
        // The supplier arrays run in parallel: index 0 is 酒屋 with id 10, index 1 is 八百屋 with id
        // 3000.
        siireNames = {"酒屋", "八百屋"};
        siireIds = {10, 3000};
        siirePayKind = {0, 0};
        siireSimebi = {0, 0};
        siireBusyoIds = {0, 0};
        siireTukigo = {0, 0};
        // The classification picks the list column: 0 puts id 10's payments under 酒類 (day column
        // 9), 1 puts id 3000's under 食品一般 (column 10), as the first test checks.
        siireBunrui = {0, 1};
        ASSERT_TRUE(writeSuppliers(rootFilePath("siire.dat")).ok());
        // March 2003 is the month the window opens on, unless a test changes todayMonth before
        // loading.
        todayYear = 2003;
        todayMonth = 3;
        curBusyo = 0;
    }
    void TearDown() override { resetSharedState(); }

    // A month with sales on day 1 and a payment to each supplier.
    void writeMonth(int year, int month, bool olderName, double sales) {
        // Fixed costs are written as 0; olderName picks the other file name nippouPath knows for
        // the same month.
        auto m = std::make_unique<NippouMonth>();
        NippouDay& day = (*m)[1];
        // kingaku[7] is the figure shown as 総売上 in day column 2.
        day.kingaku[7] = sales;
        // Two payments, 1000 to supplier 10 and 500 to supplier 3000, both on day 1.
        day.kaidasiCount = 2;
        day.kaidasiSiireId[0] = 10;
        day.kaidasiGaku[0] = 1000;
        day.kaidasiSiireId[1] = 3000;
        day.kaidasiGaku[1] = 500;
        ASSERT_TRUE(writeNippouMonth(nippouPath(kListBusyo, year, month, olderName), *m, 0).ok());
    }

    // Lives as long as the fixture, so each test's files go with it.
    TempDir drive;
};

TEST_F(SalesListWindowTest, OpensOnTodaysMonthOfTheMainWindowsDepartment) {
    writeMonth(2003, 3, true, 12345); // only under the older name
    TestScript script;
    SalesListWindow window;
    window.load();
    // The title names the main window's department, index 0 here.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("本店の売上げ一覧を表示しています"));
    EXPECT_EQ(window.departmentList()->count(), 2);
    EXPECT_EQ(window.yearBox()->text(), QStringLiteral("2003"));
    EXPECT_EQ(window.monthBox()->text(), QStringLiteral("3"));
    Grid* days = window.dayGrid();
    // One heading row plus the 31 days of March.
    ASSERT_EQ(days->rows(), 32);
    EXPECT_EQ(days->text(0, 2), QStringLiteral("総売上"));
    EXPECT_EQ(days->text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(days->text(1, 1), QStringLiteral("土"));
    EXPECT_EQ(days->text(1, 2), QStringLiteral("12,345"));
    EXPECT_EQ(days->text(1, 9), QStringLiteral("1,000")); // 酒類
    EXPECT_EQ(days->text(1, 10), QStringLiteral("500"));  // 食品一般, supplier id 3000
    EXPECT_EQ(days->text(1, 12), QStringLiteral("8.1%")); // 1000 / 12345
    EXPECT_EQ(days->text(31, 2), QStringLiteral("0"));
    Grid* summary = window.summaryGrid();
    EXPECT_EQ(summary->text(1, 0), QStringLiteral("合計"));
    // Summary row 1 is 合計; with one day of sales it equals that day.
    EXPECT_EQ(summary->text(1, 1), QStringLiteral("12,345"));
    // The labels fit their column, and the amount columns of both grids stay in line.
    EXPECT_GE(summary->colWidth(0) / kTwipsPerPixel, // with the cell's margins
              summary->fontMetrics().horizontalAdvance(QStringLiteral("上平均")) + 5);
    // The summary's caption column spans the day and weekday columns, so summary column c stands
    // under day column c + 1.
    EXPECT_EQ(days->colWidth(0) + days->colWidth(1), summary->colWidth(0));
    EXPECT_TRUE(window.printButton()->isEnabled());
    EXPECT_TRUE(window.csvButton()->isEnabled());
    EXPECT_TRUE(script.boxes().empty());
}

// Twelve-digit figures, negative ones too, show whole in every column of both grids, and the
// columns of the two grids stay in line.
TEST_F(SalesListWindowTest, TwelveDigitFiguresShowWhole) {
    auto m = std::make_unique<NippouMonth>();
    for (int d : {1, 2}) {
        // Day 2 holds the negative figure, which with its sign and grouping is the widest text.
        const double figure = d == 1 ? 999999999999 : -999999999999;
        NippouDay& day = (*m)[d];
        // The seven kingaku entries that fill the list's amount columns.
        for (int k : {7, 21, 12, 13, 16, 15, 4})
            day.kingaku[k] = figure;
        day.kaidasiCount = 2;
        day.kaidasiSiireId = {10, 3000};
        day.kaidasiGaku[0] = day.kaidasiGaku[1] = figure;
    }
    ASSERT_TRUE(writeNippouMonth(nippouPath(kListBusyo, 2003, 3), *m, 0).ok());
    TestScript script;
    SalesListWindow window;
    window.load();
    Grid* days = window.dayGrid();
    Grid* summary = window.summaryGrid();
    ASSERT_EQ(days->text(2, 2), QStringLiteral("-999,999,999,999"));
    // Figure columns only: from 2 in the day grid and from 1 in the summary, past the day, weekday
    // and caption columns. Text width in pixels is turned into twips to compare with the column
    // width.
    for (auto [grid, first] : {std::pair{days, 2}, std::pair{summary, 1}})
        for (int row = 1; row < grid->rows(); ++row)
            for (int col = first; col < grid->cols(); ++col)
                EXPECT_LT(grid->fontMetrics().horizontalAdvance(grid->text(row, col)) *
                              kTwipsPerPixel,
                          grid->colWidth(col))
                    << grid->text(row, col).toStdString();
    // Offset by one, because of the summary's joined caption column.
    for (int col = 2; col < days->cols(); ++col)
        EXPECT_EQ(days->colWidth(col), summary->colWidth(col - 1)) << col;
    // Scrolled sideways, the two grids show the same columns.
    window.show();
    days->setLeftCol(4);
    ASSERT_EQ(days->leftCol(), 4);
    // Scrolling either grid moves the other, keeping the one-column offset: day column 4 at the
    // left means summary column 3, and summary column 2 brings day column 3.
    EXPECT_EQ(summary->leftCol(), 3);
    summary->setLeftCol(2);
    EXPECT_EQ(days->leftCol(), 3);
}

// Twelve-digit days on one side of the month and small ones on the other: each sum and average
// ends at the end of its day column, before and after sideways scrolling.
TEST_F(SalesListWindowTest, SummaryStandsUnderItsColumns) {
    auto m = std::make_unique<NippouMonth>();
    // Days 1 to 15 are twelve-digit and 16 to 31 are 7, so the sums are wide while half the days
    // are narrow.
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = (*m)[d];
        const double figure = d <= 15 ? 999999999999 : 7;
        for (int k : {7, 21, 12, 13, 16, 15, 4})
            day.kingaku[k] = figure;
        day.kaidasiCount = 1;
        day.kaidasiSiireId[0] = 10;
        day.kaidasiGaku[0] = figure;
    }
    ASSERT_TRUE(writeNippouMonth(nippouPath(kListBusyo, 2003, 3), *m, 0).ok());
    TestScript script;
    SalesListWindow window;
    window.load();
    window.show();
    expectTotalsUnderTheirColumnsAtEveryWidth(window, *window.dayGrid(), *window.summaryGrid());
}

// A month of twelve-digit days sums to fourteen digits: every figure of both grids, the sums
// and averages among them, is painted whole, smaller where it must be, minus sign and all.
TEST_F(SalesListWindowTest, SumsPastTwelveDigitsArePaintedWhole) {
    // Thirty-one days of 999,999,999,999 sum to 30,999,999,999,969; the entries made negative sum
    // to the same figure with a minus sign.
    auto m = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = (*m)[d];
        day.kingaku[7] = 999999999999;
        day.kingaku[21] = day.kingaku[4] = -999999999999;
        day.kingaku[12] = day.kingaku[13] = 1;
        day.kaidasiCount = 1;
        day.kaidasiSiireId[0] = 10;
        day.kaidasiGaku[0] = -999999999999;
    }
    ASSERT_TRUE(writeNippouMonth(nippouPath(kListBusyo, 2003, 3), *m, 0).ok());
    TestScript script;
    SalesListWindow window;
    window.load();
    window.show();
    QStringList figures;
    for (Grid* grid : {window.dayGrid(), window.summaryGrid()})
        figures << expectFiguresPaintedWhole(*grid);
    EXPECT_TRUE(figures.contains(QStringLiteral("30,999,999,999,969")));
    EXPECT_TRUE(figures.contains(QStringLiteral("-30,999,999,999,969")));
}

TEST_F(SalesListWindowTest, MonthAndYearBoxesAndSpinners) {
    TestScript script;
    SalesListWindow window;
    window.load();
    // No file: every amount 0, no message.
    EXPECT_EQ(window.dayGrid()->text(5, 2), QStringLiteral("0"));
    EXPECT_EQ(window.summaryGrid()->text(4, 1), QStringLiteral("0"));

    // Text set without Enter is kept as typed, even when it is no month, and the month does not
    // move.
    for (const char* text : {"13", "0", "abc"}) {
        window.monthBox()->setText(QString::fromUtf8(text));
        EXPECT_EQ(curMonth, 3) << text;
        EXPECT_EQ(window.monthBox()->text(), QString::fromUtf8(text));
    }
    // Written before the move, so stepping into August reads 777.
    writeMonth(2003, 8, false, 777);
    // A month or year typed is taken on Enter.
    auto typeAndEnter = [](TextBox* box, const char* text) {
        box->setText(QString::fromUtf8(text));
        sendKey(box, Qt::Key_Return);
    };
    // A month that is not a whole number is refused, the month from before kept.
    script.answer(Answer::Ok);
    typeAndEnter(window.monthBox(), "7.5");
    EXPECT_EQ(curMonth, 3);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes().back().text, QStringLiteral("月は1から12までです"));
    // Setting the text alone does nothing; only the Enter below takes the 8.
    window.monthBox()->setText(QStringLiteral("8"));
    EXPECT_EQ(curMonth, 3);
    sendKey(window.monthBox(), Qt::Key_Return);
    EXPECT_EQ(curMonth, 8);
    EXPECT_EQ(window.monthBox()->text(), QStringLiteral("8"));
    EXPECT_EQ(window.dayGrid()->text(1, 2), QStringLiteral("777"));

    typeAndEnter(window.monthBox(), "12");
    ASSERT_EQ(curMonth, 12);
    // Stepping up from December rolls into January of the next year. Boxes filled by a step carry
    // a leading space, while text taken on Enter stays as typed, as the "8" above shows.
    window.monthSpinner()->stepUp();
    EXPECT_EQ(curYear, 2004);
    EXPECT_EQ(curMonth, 1);
    EXPECT_EQ(window.yearBox()->text(), QStringLiteral(" 2004"));
    EXPECT_EQ(window.monthBox()->text(), QStringLiteral(" 1"));
    window.monthSpinner()->stepDown();
    EXPECT_EQ(curYear, 2003);
    EXPECT_EQ(curMonth, 12);
    // The year step keeps December: 2003-12 becomes 2004-12.
    window.yearSpinner()->stepUp();
    EXPECT_EQ(curYear, 2004);

    // February of a leap year: 29 rows; the year box takes typed years within 1-9999.
    typeAndEnter(window.monthBox(), "2");
    // February 2004 has 29 days, plus the heading row, making 30 rows.
    EXPECT_EQ(window.dayGrid()->rows(), 30);
    // Without Enter, an out-of-range year leaves 2004 in place.
    window.yearBox()->setText(QStringLiteral("10000"));
    EXPECT_EQ(curYear, 2004);
    typeAndEnter(window.yearBox(), "9999");
    EXPECT_EQ(curYear, 9999);
    typeAndEnter(window.monthBox(), "12");
    window.monthSpinner()->stepUp(); // past the last year: nothing moves
    EXPECT_EQ(curYear, 9999);
    EXPECT_EQ(curMonth, 12);
    // Still only the box for "7.5": a step past year 9999 says nothing.
    EXPECT_EQ(script.boxes().size(), 1u);
}

// Made as small as it goes, the window still shows the year and the month whole and as large
// as at its opening size.
TEST_F(SalesListWindowTest, YearAndMonthShowWholeAtTheSmallestSize) {
    TestScript script;
    SalesListWindow window;
    window.load();
    window.show();
    const std::pair<TextBox*, QString> shown[] = {{window.yearBox(), QStringLiteral(" 2004")},
                                                  {window.monthBox(), QStringLiteral(" 12")}};
    // Measures the ink each text leaves in its box when set quietly, so no date is taken.
    auto inks = [&] {
        std::vector<QSize> sizes;
        for (const auto& [box, text] : shown)
            sizes.push_back(inkOfText(
                                *box, [box](const QString& t) { box->setTextQuietly(t); }, text)
                                .bounds.size());
        return sizes;
    };
    const std::vector<QSize> opened = inks();
    // The smallest size the layout allows.
    window.resize(QLayout::closestAcceptableSize(&window, QSize(0, 0)));
    // Lets the pending layout run before the second measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::vector<QSize> smallest = inks();
    for (size_t i = 0; i < opened.size(); ++i) {
        // A non-empty ink at opening, so two empty sizes cannot pass as equal.
        ASSERT_FALSE(opened[i].isEmpty());
        EXPECT_EQ(smallest[i], opened[i])
            << shown[i].second.toStdString() << " in a box of " << shown[i].first->width();
    }
}

// A spinner step takes what was typed first, then steps from it; what is no date is refused
// and the step goes nowhere.
TEST_F(SalesListWindowTest, ASpinnerStepTakesWhatWasTypedFirst) {
    const struct {
        const char* what;
        const char* yearTyped; // nothing: left as the window filled it
        const char* monthTyped;
        bool monthSpinner; // else the year spinner, each one step up
        int year, month;
        const char* yearBox;
        const char* monthBox;
        const char* refusal;
    } cases[] = {
        {"year typed, month step", "2005", nullptr, true, 2005, 4, "2005", " 4", nullptr},
        {"month typed, month step into the next year", nullptr, "12", true, 2004, 1, " 2004", " 1",
         nullptr},
        {"month typed, year step", nullptr, "7", false, 2004, 7, " 2004", "7", nullptr},
        {"year 20000, month step", "20000", nullptr, true, 2003, 3, " 2003", "3",
         "年は1から9999までです"},
        {"month 13, year step", nullptr, "13", false, 2003, 3, "2003", " 3", "月は1から12までです"},
        {"year abc, month step", "abc", "12", true, 2003, 3, " 2003", " 3",
         "年は1から9999までです"},
    };
    // Each case gets its own script and window, so box counts start at zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        // The answer is queued only where a refusal box is expected, since other cases must show
        // none.
        if (c.refusal)
            script.answer(Answer::Ok);
        SalesListWindow window;
        window.load();
        if (c.monthTyped)
            window.monthBox()->setText(QString::fromUtf8(c.monthTyped));
        if (c.yearTyped)
            window.yearBox()->setText(QString::fromUtf8(c.yearTyped));
        (c.monthSpinner ? window.monthSpinner() : window.yearSpinner())->stepUp();
        EXPECT_EQ(curYear, c.year);
        EXPECT_EQ(curMonth, c.month);
        EXPECT_EQ(window.yearBox()->text(), QString::fromUtf8(c.yearBox));
        EXPECT_EQ(window.monthBox()->text(), QString::fromUtf8(c.monthBox));
        // One heading row plus the days of the month reached.
        EXPECT_EQ(window.dayGrid()->rows(), 1 + Nissuu(c.year, c.month));
        ASSERT_EQ(script.boxes().size(), c.refusal ? 1u : 0u);
        if (c.refusal) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(c.refusal));
        }
    }
}

TEST_F(SalesListWindowTest, WithoutTheMainWindowsDepartmentOnlyTheDateMoves) {
    // Index 5 is past the two registered departments, so the window has no department to show.
    curBusyo = 5;
    TestScript script;
    SalesListWindow window;
    window.load();
    EXPECT_EQ(window.departmentList()->listIndex(), -1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    EXPECT_FALSE(window.printButton()->isEnabled());
    EXPECT_FALSE(window.csvButton()->isEnabled());
    // Planted values: a month step must neither read a file over them nor set filePath.
    nippouMonth[1].kingaku[7] = 5; // nothing may be read over it
    filePath = "unchanged";
    window.monthSpinner()->stepUp();
    EXPECT_EQ(curMonth, 4);
    // April has 30 days, plus the heading row.
    EXPECT_EQ(window.dayGrid()->rows(), 31);
    EXPECT_EQ(nippouMonth[1].kingaku[7], 5);
    EXPECT_EQ(filePath, "unchanged");

    writeMonth(2003, 4, false, 4000);
    // Choosing a department in the list reads April 2003 for it and enables printing.
    window.departmentList()->setListIndex(0);
    EXPECT_TRUE(window.printButton()->isEnabled());
    EXPECT_EQ(window.dayGrid()->text(1, 2), QStringLiteral("4,000"));
    EXPECT_EQ(curBusyo, 5); // the main window's department is never changed
}

TEST_F(SalesListWindowTest, WithoutDepartmentsItSaysSoAndCloses) {
    // With no department file, the window shows one box and does not stay open.
    std::filesystem::remove(rootFilePath("misena.dat"));
    TestScript script;
    script.answer(Answer::Ok);
    SalesListWindow window;
    window.load();
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, QStringLiteral("先に店舗を登録する必要があります。"));
    EXPECT_FALSE(window.isOpen());
}

TEST_F(SalesListWindowTest, PrintsOneLandscapePage) {
    writeMonth(2003, 12, false, 12345);
    // Opens on December, where the file was written.
    todayMonth = 12;
    TestScript script;
    SalesListWindow window;
    window.load();
    script.printer(true);
    window.printButton()->click();
    ASSERT_EQ(script.printouts().size(), 1u);
    const PrintRecording rec = script.printouts()[0];
    EXPECT_EQ(rec.orientation, Orientation::Landscape);
    EXPECT_EQ(rec.documentName, "売上一覧_本店_200312"); // the name a printout to a file gets
    EXPECT_TRUE(rec.ended);
    ASSERT_EQ(rec.pages.size(), 1u);
    const QStringList calls = rec.page(0);
    // The whole page is scaled to 4450 by 2750 units.
    EXPECT_TRUE(calls.contains(QStringLiteral("scale 0,0 4450,2750")))
        << calls.join("\n").toStdString();
    const QStringList texts = rec.texts(0);
    EXPECT_TRUE(texts.contains(at(1500, 50, QStringLiteral(" 2003年 12月　本店"))));
    EXPECT_TRUE(texts.contains(at(70, 250, QStringLiteral(" 1月"))));
    EXPECT_TRUE(texts.contains(at(220, 180, QStringLiteral("総売上"))));
    // Figures end a quarter digit before the rule right of their column.
    const printed_rules::Measure page(Orientation::Landscape, 4450, 8);
    EXPECT_TRUE(texts.contains(at(page.leftBefore(520, "12,345"), 250, "12,345"))); // 総売上
    EXPECT_TRUE(texts.contains(at(page.leftBefore(2620, "1,000"), 250, "1,000")));  // 酒類
    // Day rows are 70 apart from 250, so day 31 is at 30 × 70 + 250 and 合計 comes one row later.
    EXPECT_TRUE(texts.contains(at(70, 31 * 70 + 250, QStringLiteral("合計"))));
}

TEST_F(SalesListWindowTest, CancelPrintsNothingAndEveryPrinterFailureSaysSoOnce) {
    TestScript script;
    SalesListWindow window;
    window.load();
    const struct {
        const char* what;
        std::function<void()> printer;
        bool told;
    } cases[] = {
        {"cancel", [&] { script.printer(false); }, false},
        {"printer chosen cannot take it", [&] { script.printerUnavailable(); }, true},
        {"no printer at all", [&] { script.noPrinter(); }, true},
        {"printer fails on the fifth call", [&] { script.printer(true, 5); }, true},
    };
    // One window for all the cases; each counts only the boxes its own click adds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t shown = script.boxes().size();
        c.printer();
        if (c.told)
            script.answer(Answer::Ok);
        window.printButton()->click();
        ASSERT_EQ(script.boxes().size() - shown, c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(script.boxes().back().text, QStringLiteral("プリンターが接続されていません"));
            EXPECT_EQ(script.boxes().back().buttons, Buttons::Ok);
        }
    }
    // Only the printer failing on its fifth call leaves a recording: four calls made, then aborted
    // and never ended.
    ASSERT_EQ(script.printouts().size(), 1u);
    EXPECT_EQ(script.printouts()[0].calls, 4);
    EXPECT_TRUE(script.printouts()[0].aborted);
    EXPECT_FALSE(script.printouts()[0].ended);
}

TEST(SalesListPrintout, AShortMonthGetsTallerRows) {
    auto month = std::make_unique<NippouMonth>();
    const SalesList list = computeSalesList(*month, 28, {});
    auto recording = std::make_shared<PrintRecording>();
    RecordingPageWriter page(recording);
    drawSalesList(page, list, 2003, 2, "本店");
    const QStringList calls = recording->page(0);
    // 210 units shorter than a 31-day page, which is three rows of 70: 2750 − 210 = 2540.
    EXPECT_TRUE(calls.contains(QStringLiteral("scale 0,0 4450,2540")));
    const QStringList texts = recording->texts(0);
    // 合計 is at 250 + 28 × 70 = 2210, and the three averages follow 70 apart.
    EXPECT_TRUE(texts.contains(at(70, 2210, QStringLiteral("合計"))));
    EXPECT_TRUE(texts.contains(at(70, 2280, QStringLiteral("上平均"))));
    EXPECT_TRUE(texts.contains(at(70, 2350, QStringLiteral("下平均"))));
    EXPECT_TRUE(texts.contains(at(70, 2420, QStringLiteral("平均"))));
    EXPECT_TRUE(calls.contains(QStringLiteral("box 60,170 4430,2490")));
}

TEST_F(SalesListWindowTest, SavesTheCsvFile) {
    writeMonth(2003, 3, false, 123456);
    TestScript script;
    SalesListWindow window;
    window.load();
    const std::string path = (drive.path() / "list.csv").string();
    // Queues the path for the save dialog and an OK for the success box.
    script.saveFile(QString::fromStdString(path)).answer(Answer::Ok);
    window.csvButton()->click();
    ASSERT_EQ(script.saveRequests().size(), 1u);
    // The suggested name ends in the year and month as yyyymm.
    EXPECT_EQ(script.saveRequests()[0].suggested, "売上一覧_本店_200303.csv");
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, QStringLiteral("ﾌｧｲﾙ処理に成功しました"));
    const std::string bytes = readBytes(path);
    const std::string title = *toCp932(" 2003年 3月　本店\r\n");
    EXPECT_EQ(bytes.substr(0, title.size()), title);
    // Figures with a grouping comma are quoted; shares have no leading zero: 1000 / 123456 is
    // 0.81% and 500 / 123456 is 0.405%, written as .41%.
    EXPECT_NE(bytes.find(*toCp932(" 1,土,\"123,456\",0,0,0,0,0,0,\"1,000\",500,0,.81%,.41%,,\r\n")),
              std::string::npos);
    // The file ends with an empty line.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
}

} // namespace
