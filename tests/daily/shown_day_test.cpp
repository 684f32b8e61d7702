// What the daily report shows and stores of a day: a day shown again is the day saved, whatever
// day was shown before, and a day only looked at keeps what the month file holds.
#include "daily_report_fixture.h"

#include "daily/core/sales_list.h"
#include "daily/sales_list_window.h"
#include "support/files.h"

#include <QLabel>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lukana;
using namespace lukana::platform;

namespace {

// A figure typed as the user types it: a click on its label, the digits, Enter.
void typeFigure(DailyReportWindow& w, int box, const QString& text) {
    userClick(w.amounts()->label(box));
    TextBox* typed = w.amounts()->box(box);
    sendKeys(typed, {Qt::ControlModifier | Qt::Key_A, Qt::Key_Backspace});
    typeText(typed, text);
    sendKey(typed, Qt::Key_Return);
}

void goToDay(DailyReportWindow& w, int day) {
    while (curDay != day)
        step(w, DatePart::Day, day > curDay);
}

// The inputs of every computed or copied box: 前日残現金, レジ補充, the sales, the paid out,
// the guests and what left after closing.
using Inputs = std::vector<std::pair<int, const char*>>;
const Inputs kInputs = {{25, "4000"}, {26, "30000"}, {5, "40000"}, {6, "5000"},  {2, "1000"},
                        {3, "500"},   {12, "3"},     {13, "7"},    {29, "2000"}, {30, "300"}};
const Inputs kOtherInputs = {{25, "100"}, {26, "20000"}, {5, "9000"}, {6, "800"},  {2, "70"},
                             {3, "60"},   {12, "2"},     {13, "5"},   {29, "400"}, {30, "50"}};

void typeInputs(DailyReportWindow& w, const Inputs& inputs) {
    for (const auto& [box, text] : inputs)
        typeFigure(w, box, QString::fromUtf8(text));
}

} // namespace

// スタート金 typed over レジ補充 stays, though the days shown before hold レジ補充 of their own
// and the cash carried in and the head office's money change: those refigure 残高 alone.
TEST_F(DailyReportTest, AStartingCashTypedOverTheRefillIsShownAndStoredAfterOtherDays) {
    script.answer(Answer::Yes); // save
    open([](DailyReportWindow& w) {
        ASSERT_EQ(curDay, 10);
        typeFigure(w, 26, "30000");
        typeFigure(w, 8, "50000");
        EXPECT_EQ(w.amounts()->label(31)->text(), "20,000");
        step(w, DatePart::Day, false);
        typeFigure(w, 26, "20000");
        typeFigure(w, 36, "5000"); // the 9th ends with 5,000, carried into the 10th
        goToDay(w, 11);
        typeFigure(w, 26, "30000");
        goToDay(w, 10);
        EXPECT_EQ(w.amounts()->label(25)->text(), "5,000");
        EXPECT_EQ(w.amounts()->label(8)->text(), "50,000");
        EXPECT_EQ(w.amounts()->label(31)->text(), "25,000");
        typeFigure(w, 36, "1000");
        EXPECT_EQ(w.amounts()->label(8)->text(), "50,000");
        EXPECT_EQ(w.amounts()->label(27)->text(), "-24,000");
        EXPECT_EQ(w.amounts()->label(28)->text(), "26,000");
        w.closeWindow();
    });
    const auto saved = readMonth(2026, 7);
    EXPECT_EQ((*saved)[10].kingaku[8], 50000);
    EXPECT_EQ((*saved)[10].kingaku[28], 26000);
    EXPECT_EQ((*saved)[9].kingaku[8], 20000);
    EXPECT_EQ((*saved)[11].kingaku[8], 30000);
}

// The register's 現金売上 copies the sales box alone: a card sale or a credit total typed
// afterwards leaves a figure typed over it.
TEST_F(DailyReportTest, TheRegistersCashSaleFollowsTheCashSaleAlone) {
    open([](DailyReportWindow& w) {
        typeFigure(w, 5, "40000");
        typeFigure(w, 9, "39000");
        typeFigure(w, 6, "100");
        typeFigure(w, 37, "200");
        EXPECT_EQ(w.amounts()->label(9)->text(), "39,000");
        EXPECT_EQ(w.amounts()->label(7)->text(), "40,300");
        typeFigure(w, 5, "41000");
        EXPECT_EQ(w.amounts()->label(9)->text(), "41,000");
        reportChanged = 0;
        w.closeWindow();
    });
}

// Each computed or copied box typed into stands when its day is shown again after a day with
// no figures, one with other inputs and one with the same inputs, and is what the file keeps.
TEST_F(DailyReportTest, AFigureTypedOverAComputedOrCopiedBoxIsTheDayShownAndSaved) {
    const struct {
        int box;
        const char* what;
    } boxes[] = {
        {4, "合計"},          {7, "総売上"},         {8, "スタート金"}, {9, "現金売上 (レジ)"},
        {10, "出金合計"},     {11, "レジ最終現金"},  {15, "客単価"},    {16, "組単価"},
        {21, "仮想粗利"},     {22, "累計総売上"},    {27, "残高"},      {28, "最終残高"},
        {31, "実在現金合計"}, {33, "閉店後出金合計"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        std::filesystem::remove(nippouPath("本店", 2026, 7));
        std::filesystem::remove(denpyouPath("本店", 2026, 7));
        std::string kept; // every box of day 10 as it stood before the visits
        script.answer(Answer::Yes);
        open([&](DailyReportWindow& w) {
            typeInputs(w, kInputs);
            typeFigure(w, b.box, "777777");
            for (int box : kAmountBoxes)
                kept += w.sheet().text(box) + ";";
            const struct {
                const char* before;
                const Inputs* inputs; // typed into day 11 before it is left
            } visits[] = {{"an empty day", nullptr},
                          {"other inputs", &kOtherInputs},
                          {"the same inputs", &kInputs}};
            for (const auto& v : visits) {
                SCOPED_TRACE(v.before);
                step(w, DatePart::Day, true);
                if (v.inputs)
                    typeInputs(w, *v.inputs);
                step(w, DatePart::Day, false);
                EXPECT_EQ(w.sheet().text(b.box), "777777");
                EXPECT_EQ(w.amounts()->label(b.box)->text(), "777,777");
                std::string now;
                for (int box : kAmountBoxes)
                    now += w.sheet().text(box) + ";";
                EXPECT_EQ(now, kept);
            }
            w.closeWindow();
        });
        const auto saved = readMonth(2026, 7);
        EXPECT_EQ((*saved)[10].kingaku[b.box], 777777);
    }
}

namespace {

// July 2026 as saved before: days 1 to 9 with sales and 仮想粗利 from 620000 of fixed costs.
std::unique_ptr<NippouMonth> monthWorkedTo9th() {
    auto month = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 9; ++d) {
        NippouDay& day = (*month)[d];
        day.kingaku[5] = day.kingaku[7] = 30000 + 100 * d;
        day.kingaku[2] = day.kingaku[4] = day.kingaku[10] = 1000;
        day.kingaku[21] = day.kingaku[7] - 20000 - 1000;
        day.kingaku[28] = 5000;
        day.sentaku[1] = 1;
    }
    return month;
}

void typeDayBox(DailyReportWindow& w, const QString& day) {
    TextBox* box = w.dateNavigator()->boxes()->box(DatePart::Day);
    userClick(box);
    sendKeys(box, {Qt::ControlModifier | Qt::Key_A, Qt::Key_Backspace});
    typeText(box, day);
    sendKey(box, Qt::Key_Return);
}

} // namespace

// Days shown by every way, then the 11th changed and saved: the month file is the one before
// with the 11th alone saved, byte for byte, and the sales list counts only what was saved.
TEST_F(DailyReportTest, DaysOnlyLookedAtKeepWhatTheMonthFileHolds) {
    const struct {
        const char* way;
        std::function<void(DailyReportWindow&, TestScript&)> look; // ends on the 11th
    } ways[] = {
        {"the day typed: 28, 18, 11",
         [](DailyReportWindow& w, TestScript&) {
             typeDayBox(w, "28");
             ASSERT_EQ(curDay, 28);
             typeDayBox(w, "18");
             typeDayBox(w, "11");
         }},
        {"the spinners, down to the 1st and up to the 28th",
         [](DailyReportWindow& w, TestScript&) {
             goToDay(w, 1);
             goToDay(w, 28);
             goToDay(w, 11);
         }},
        {"the report opening on today only",
         [](DailyReportWindow& w, TestScript&) { goToDay(w, 11); }},
        {"a mistyped day corrected",
         [](DailyReportWindow& w, TestScript& script) {
             script.answer(Answer::Ok); // the day refused
             typeDayBox(w, "78");
             EXPECT_EQ(curDay, 10);
             typeDayBox(w, "18");
             ASSERT_EQ(curDay, 18);
             typeDayBox(w, "11");
         }},
    };
    const auto before = monthWorkedTo9th();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const std::string path = nippouPath("本店", 2026, 7);
        std::filesystem::remove(denpyouPath("本店", 2026, 7));
        ASSERT_TRUE(writeNippouMonth(path, *before, 620000).ok());
        open([&](DailyReportWindow& w) {
            ASSERT_EQ(curDay, 10);
            way.look(w, script);
            ASSERT_EQ(curDay, 11);
            w.weatherChoice()->setListIndex(2);
            typeFigure(w, 5, "12345");
            script.answer(Answer::Yes);
            w.closeWindow();
        });
        const auto saved = readMonth(2026, 7);
        EXPECT_EQ((*saved)[11].kingaku[5], 12345);
        auto expected = std::make_unique<NippouMonth>(*before);
        (*expected)[11] = (*saved)[11];
        const std::string expectedPath = (drive.path() / "expected.dat").string();
        ASSERT_TRUE(writeNippouMonth(expectedPath, *expected, 620000).ok());
        EXPECT_EQ(readBytes(path), readBytes(expectedPath));

        const SalesList reckoned = computeSalesList(*expected, 31, registeredSupplierClasses());
        SalesListWindow list;
        list.load();
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(list.summaryGrid()->text(row + 1, col + 1).toStdString(),
                          reckoned.summary[size_t(row)][size_t(col)])
                    << kSalesListSummaryLabels[size_t(row)];
        EXPECT_EQ(list.dayGrid()->text(28, 3), "0") << "the 28th was only looked at";
    }
}

// The fixed costs typed anew as they were: nothing changes, nothing is asked, whether the day
// shown was never saved or holds a 仮想粗利 typed by hand.
TEST_F(DailyReportTest, FixedCostsRetypedAsTheyWereAskNothing) {
    for (bool handTyped : {false, true}) {
        SCOPED_TRACE(handTyped ? "a hand-typed 仮想粗利" : "a day never saved");
        auto month = monthWorkedTo9th();
        if (handTyped) {
            (*month)[10].kingaku[7] = 50000;
            (*month)[10].kingaku[21] = 4321;
        }
        const std::string path = nippouPath("本店", 2026, 7);
        ASSERT_TRUE(writeNippouMonth(path, *month, 700000).ok());
        const std::string bytes = readBytes(path);
        const size_t asked = script.boxes().size();
        open([&](DailyReportWindow& w) {
            TextBox* costs = w.amounts()->fixedCostsBox();
            userTab(costs);
            sendKeys(costs, {Qt::ControlModifier | Qt::Key_A, Qt::Key_Backspace});
            typeText(costs, "700000");
            sendKey(costs, Qt::Key_Return);
            EXPECT_EQ(w.sheet().text(21), handTyped ? "4321" : "");
            w.closeWindow();
        });
        EXPECT_EQ(script.boxes().size(), asked) << "データを保存しますか not asked";
        EXPECT_EQ(readBytes(path), bytes);
    }
}
