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
