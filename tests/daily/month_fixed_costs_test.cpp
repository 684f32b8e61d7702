// The month's fixed costs are one figure: corrected after later days were saved, every saved
// day's 仮想粗利 follows the new figure on screen, in the month to date, in the month file, in
// the sales list and its CSV file, and when the month is read again.
#include "daily_report_fixture.h"

#include "daily/sales_list_window.h"
#include "storage/cp932.h"
#include "support/files.h"

#include <QLabel>
#include <QPushButton>

#include <string>

using namespace lukana;
using namespace lukana::platform;

namespace {

constexpr int kTypedDays = 5; // days 1 to 5 of July 2026 (31 days)
double salesOf(int day) {
    return 40000 + 1000 * day;
}
double paidOutOf(int day) {
    return 500 * day;
}
// 仮想粗利 reckoned from fixed costs of 600000.
double reckoned(int day) {
    return salesOf(day) - 600000.0 / 31 - paidOutOf(day);
}
// The day labels of 仮想粗利 by that reckoning (by 650000 they read 19,532 … 21,532).
const char* const kReckonedLabels[kTypedDays] = {"21,145", "21,645", "22,145", "22,645", "23,145"};
// 累計仮想粗利 on day 5 (by 650000: 102,661).
const QString kRunningOnDay5 = QStringLiteral("110,726");

// A figure typed as the user types it: a click on its label brings the box up.
void typeAmount(DailyReportWindow& w, int box, double value) {
    userClick(w.amounts()->label(box));
    typeText(w.amounts()->box(box), QString::number(value, 'f', 0));
}

// The fixed costs deleted and typed anew.
void retypeFixedCosts(DailyReportWindow& w, const QString& figure) {
    TextBox* costs = w.amounts()->fixedCostsBox();
    userTab(costs);
    sendKeys(costs, {Qt::ControlModifier | Qt::Key_A, Qt::Key_Backspace});
    typeText(costs, figure);
}

// Steps the shown day to `day`, checking the 仮想粗利 of every typed day it reaches.
void walkTo(DailyReportWindow& w, int day) {
    while (curDay != day) {
        step(w, DatePart::Day, day > curDay);
        if (curDay <= kTypedDays) {
            EXPECT_EQ(w.amounts()->label(21)->text(),
                      QString::fromUtf8(kReckonedLabels[curDay - 1]))
                << "day " << curDay;
        }
    }
}

} // namespace

TEST_F(DailyReportTest, FixedCostsCorrectedAfterLaterDaysRefigureEverySavedDay) {
    todayDay = 1;
    const struct {
        const char* way;
        bool reopened; // the correction made after the month was saved and opened again
    } ways[] = {{"after the month was saved and opened again", true},
                {"in the same sitting, back on day 1", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        std::filesystem::remove(nippouPath("本店", 2026, 7));
        std::filesystem::remove(denpyouPath("本店", 2026, 7));
        const std::string path = (drive.path() / "list.csv").string();
        std::filesystem::remove(path);
        const size_t asked = script.boxes().size();
        auto correct = [](DailyReportWindow& w) {
            ASSERT_EQ(curDay, 1);
            ASSERT_EQ(w.amounts()->fixedCostsBox()->text(), QStringLiteral("650000"));
            retypeFixedCosts(w, QStringLiteral("600000"));
            EXPECT_EQ(w.amounts()->label(21)->text(), QString::fromUtf8(kReckonedLabels[0]));
            walkTo(w, kTypedDays);
            EXPECT_EQ(w.amounts()->runningProfitLabel()->text(), kRunningOnDay5);
        };
        script.answer(Answer::Yes); // save
        open([&](DailyReportWindow& w) {
            ASSERT_EQ(curDay, 1);
            retypeFixedCosts(w, QStringLiteral("650000"));
            for (int d = 1; d <= kTypedDays; ++d) {
                if (d > 1)
                    step(w, DatePart::Day, true);
                ASSERT_EQ(curDay, d);
                typeAmount(w, 5, salesOf(d));
                typeAmount(w, 2, paidOutOf(d));
            }
            if (!way.reopened) {
                while (curDay > 1)
                    step(w, DatePart::Day, false);
                correct(w);
            }
            w.closeWindow();
        });
        if (way.reopened) {
            script.answer(Answer::Yes);
            open([&](DailyReportWindow& w) {
                correct(w);
                w.closeWindow();
            });
        }
        ASSERT_EQ(script.boxes().size(), asked + (way.reopened ? 2 : 1)) << "a save question each";

        auto month = std::make_unique<NippouMonth>();
        double costs = 0;
        ASSERT_TRUE(readNippouMonth(nippouPath("本店", 2026, 7), *month, costs).ok());
        EXPECT_EQ(costs, 600000);
        for (int d = 1; d <= 31; ++d)
            EXPECT_NEAR((*month)[d].kingaku[21], d <= kTypedDays ? reckoned(d) : 0, 1e-6)
                << "day " << d;

        // Read again: the days and the month to date show the same.
        open([&](DailyReportWindow& w) {
            EXPECT_EQ(w.amounts()->label(21)->text(), QString::fromUtf8(kReckonedLabels[0]));
            walkTo(w, kTypedDays);
            EXPECT_EQ(w.amounts()->runningProfitLabel()->text(), kRunningOnDay5);
            w.closeWindow();
        });
        EXPECT_EQ(script.boxes().size(), asked + (way.reopened ? 2 : 1)) << "nothing to save";

        SalesListWindow list;
        list.load();
        for (int d = 1; d <= kTypedDays; ++d)
            EXPECT_EQ(list.dayGrid()->text(d, 3), QString::fromUtf8(kReckonedLabels[d - 1]))
                << "day " << d;
        EXPECT_EQ(list.summaryGrid()->text(1, 2), kRunningOnDay5) << "合計";
        script.saveFile(QString::fromStdString(path)).answer(Answer::Ok);
        userClick(list.csvButton());
        const std::string csv = readBytes(path);
        EXPECT_NE(csv.find(*toCp932(" 2,木,\"42,000\",\"21,645\",")), std::string::npos);
        EXPECT_NE(csv.find(*toCp932("合計,,\"215,000\",\"110,726\",")), std::string::npos);
        list.closeWindow();
    }
}

namespace {

// July 2026 saved with fixed costs of 650000: day 1 figured from them, day 2 with a 仮想粗利
// typed by hand. The report opens on day 3.
constexpr double kHandTyped = 12345;
void saveJulyWithAHandTypedProfit() {
    auto month = std::make_unique<NippouMonth>();
    (*month)[1].kingaku[7] = 41000;
    (*month)[1].kingaku[4] = 500;
    (*month)[1].kingaku[21] = 41000 - 650000.0 / 31 - 500;
    (*month)[2].kingaku[7] = 42000;
    (*month)[2].kingaku[21] = kHandTyped;
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2026, 7), *month, 650000).ok());
    todayDay = 3;
}

} // namespace

// The figure ends as it was, though typed anew digit by digit: no day of the month changes, and
// there is nothing to save.
TEST_F(DailyReportTest, FixedCostsRetypedAsTheyWereKeepAHandTypedProfit) {
    saveJulyWithAHandTypedProfit();
    open([](DailyReportWindow& w) {
        retypeFixedCosts(w, QStringLiteral("650000"));
        sendKey(w.amounts()->fixedCostsBox(), Qt::Key_Return);
        EXPECT_EQ(nippouMonth[2].kingaku[21], kHandTyped);
        w.closeWindow();
    });
    double costs = 0;
    auto month = std::make_unique<NippouMonth>();
    ASSERT_TRUE(readNippouMonth(nippouPath("本店", 2026, 7), *month, costs).ok());
    EXPECT_EQ(costs, 650000);
    EXPECT_EQ((*month)[2].kingaku[21], kHandTyped);
    EXPECT_NEAR((*month)[1].kingaku[21], 41000 - 650000.0 / 31 - 500, 1e-6);
}

// A changed figure touches nothing beyond the shown day until it is committed, whichever way:
// then the month takes it, every saved day is figured from it, and the file holds the same.
TEST_F(DailyReportTest, AChangedFixedCostActsOnceCommitted) {
    const struct {
        const char* way;
        std::function<void(DailyReportWindow&)> commit;
        bool saves; // the way itself saves the month
    } ways[] = {
        {"Enter",
         [](DailyReportWindow& w) { sendKey(w.amounts()->fixedCostsBox(), Qt::Key_Return); },
         false},
        {"Tab to the next control",
         [](DailyReportWindow& w) {
             QApplication::setActiveWindow(&w);
             sendKey(w.amounts()->fixedCostsBox(), Qt::Key_Tab);
         },
         false},
        {"a click on a cash figure", [](DailyReportWindow& w) { userClick(w.amounts()->label(5)); },
         false},
        {"the close box", [](DailyReportWindow& w) { w.closeWindow(); }, true},
        {"the next month, saved on the way",
         [](DailyReportWindow& w) { step(w, DatePart::Month, true); }, true},
    };
    const double refigured1 = 41000 - 600000.0 / 31 - 500;
    const double refigured2 = 42000 - 600000.0 / 31;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        saveJulyWithAHandTypedProfit();
        script.answer(Answer::Yes); // save
        open([&](DailyReportWindow& w) {
            retypeFixedCosts(w, QStringLiteral("600000"));
            EXPECT_EQ(w.amounts()->label(21)->text(), QStringLiteral("-19,355"));
            EXPECT_EQ(koteihi, 650000);
            EXPECT_EQ(nippouMonth[2].kingaku[21], kHandTyped);
            EXPECT_NEAR(nippouMonth[1].kingaku[21], 41000 - 650000.0 / 31 - 500, 1e-6);
            way.commit(w);
            if (!way.saves) {
                EXPECT_EQ(koteihi, 600000);
                EXPECT_NEAR(nippouMonth[1].kingaku[21], refigured1, 1e-6);
                EXPECT_NEAR(nippouMonth[2].kingaku[21], refigured2, 1e-6);
            }
            if (w.isVisible())
                w.closeWindow();
        });
        double costs = 0;
        auto month = std::make_unique<NippouMonth>();
        ASSERT_TRUE(readNippouMonth(nippouPath("本店", 2026, 7), *month, costs).ok());
        EXPECT_EQ(costs, 600000);
        EXPECT_NEAR((*month)[1].kingaku[21], refigured1, 1e-6);
        EXPECT_NEAR((*month)[2].kingaku[21], refigured2, 1e-6);
        EXPECT_TRUE((*month)[3] == NippouDay{}) << "the day shown was never saved";
    }
}
