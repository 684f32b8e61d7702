/*
 * Drives a customer AnalysisWindow over one month of data from DecemberMonths, pressing its print
 * and CSV buttons and checking what is printed and which names are proposed. SetUp resets shared
 * state, names a single busyo, fixes today's date and builds and loads the window with a month
 * source factory returning DecemberMonths. press() scripts a chosen printer, clicks a button and
 * returns its single recording. Clicking ranking grid row 3, column 1 picks the 18時 key that the
 * line printout and series CSV then use.
 */
#include "analysis/analysis_window.h"
#include "analysis/detail_condition_frame.h"
#include "platform/grid/grid.h"
#include "platform/system/clock.h"
#include "printout_fixture.h"
#include "storage/cp932.h"
#include "storage/state.h"
#include "support/files.h"
#include "support/grid_clicks.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lukana;
using lukana::platform::Orientation;
using lukana::platform::PrintRecording;

namespace {

// December 2003 with two slips on the 5th: three persons at 20 and 21, one at 18.
struct DecemberMonths : MonthSource {
    // Only the requested month is filled; any other month is left as passed in.
    void loadMonth(int year, int month, NippouMonth& into) override {
        if (year != 2003 || month != 12)
            return;
        NippouDay& day = into[5];
        const std::array<std::array<double, 8>, 2> slips{
            {{2, 1, 0, 0, 20, 0, 21, 30}, {1, 0, 0, 0, 18, 0, 18, 30}}};
        // Each row of eight values goes into the next free slip slot of the day, and slipCount
        // grows by one per row.
        for (const auto& values : slips)
            std::copy(values.begin(), values.end(), day.slipValues[day.slipCount++].begin());
    }
};

class WindowPrintoutsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The busyo globals are set after the reset and before the window is built and loaded,
        // since the expected document names carry the busyo name.
        resetSharedState();
        busyoNames[0] = "本店";
        busyoCount = 1;
        curBusyo = 0;
        platform::setToday(platform::CalendarDay{2004, 1, 10});
        window = std::make_unique<AnalysisWindow>(AnalysisKind::Customers, [](const std::string&) {
            return std::make_unique<DecemberMonths>();
        });
        window->load();
    }
    // Clearing the fixed day keeps it from reaching later tests.
    void TearDown() override { platform::setToday(std::nullopt); }

    // Presses a print button on a chosen printer and returns what was printed.
    PrintRecording press(QPushButton* button) {
        TestScript script;
        script.printer(true);
        button->click();
        EXPECT_EQ(script.printouts().size(), 1u);
        // An empty recording is returned instead of indexing an empty list when no printout was
        // made.
        return script.printouts().empty() ? PrintRecording{} : script.printouts()[0];
    }

    std::unique_ptr<AnalysisWindow> window;
};

const QString kShownPeriod = QStringLiteral("【集客状況 2003年 12月 1日～ 2003年 12月 31日 ");

} // namespace

TEST_F(WindowPrintoutsTest, ChartPrintButtonPrintsTheChartOfTheChosenKind) {
    const PrintRecording bar = press(window->rankingPrintButton());
    EXPECT_EQ(bar.documentName, "集客状況レポート_本店_棒グラフ_20031201-20031231");
    EXPECT_EQ(bar.texts(0).mid(0, 3),
              (QStringList{
                  "200,100 集客状況レポート", "400,270 " + kShownPeriod,
                  at(400, 270 + printout_fixture::lineHeight(12, 3900), " 曜日:全て  客層:全て")}));
    // 21時 is placed above 18時, in the rank order of the grid.
    EXPECT_TRUE(bar.texts(0).contains("100,520 21時"));
    EXPECT_TRUE(bar.texts(0).contains("100,720 18時"));

    // Kind 1 switches the chart to a pie, whose title starts lower on a page scaled 2200 by 3900.
    window->chartKindButton(1)->setChecked(true);
    const PrintRecording pie = press(window->rankingPrintButton());
    EXPECT_EQ(pie.texts(0).first(), "200,1980 集客状況レポート");
    EXPECT_EQ(pie.pages[0].front().toString(), "scale 0,0 2200,3900");
}

TEST_F(WindowPrintoutsTest, LinePrintButtonPrintsTheClickedKeyAndNothingBeforeAClick) {
    {
        TestScript script; // no series yet: no printer choice
        window->linePrintButton()->click();
    }
    clickCell(*window->rankingGrid(), 3, 1); // 18時
    const PrintRecording line = press(window->linePrintButton());
    EXPECT_EQ(line.orientation, Orientation::Landscape);
    EXPECT_EQ(line.documentName, "集客状況レポート_本店_折れ線グラフ_18時_日別_20031201-20031231");
    // The landscape title carries the clicked key in brackets.
    EXPECT_EQ(line.texts(0).first(), "-100,2300 集客状況レポート【18時】");
}

TEST_F(WindowPrintoutsTest, PrintoutsShowTheDetailedConditionOfTheLastRecalculation) {
    window->customerTypeList()->setListIndex(kDetailed);
    clickCell(*window->rankingGrid(), 3, 1);          // a key for the line printout
    // Changing the count without recalculating must not reach any printout: all three still show
    // the previous detailed condition.
    window->detailFrame()->countBox(0)->setText("2"); // not yet recalculated
    for (QPushButton* button :
         {window->rankingPrintButton(), window->linePrintButton(), window->tablePrintButton()}) {
        const QString condition = press(button).texts(0).filter(QStringLiteral("男性:")).join("");
        EXPECT_TRUE(condition.contains(QStringLiteral("男性: 0人ピタ")))
            << button->objectName().toStdString();
        EXPECT_FALSE(condition.contains(QStringLiteral("男性: 2人")));
    }

    window->detailFrame()->recalculateButton()->click();
    const QStringList texts = press(window->tablePrintButton()).texts(0);
    // After the recalculation the table printout starts with the period, then the new condition;
    // its header row sits at 400, below the two-piece condition, and its first data cell matches
    // grid cell (1, 1).
    EXPECT_EQ(texts[0], "300,40 " + kShownPeriod);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("男性: 2人ピタ")));
    EXPECT_TRUE(texts[3].endsWith(",400 1位")); // the table starts below the two-piece condition
    EXPECT_EQ(texts[5], "500,400 " + window->rankingGrid()->text(1, 1));
    EXPECT_TRUE(window->rankingGrid()->isVisibleTo(window.get()));
}

TEST_F(WindowPrintoutsTest, TablePrintoutLeavesTheCurrentCellWhereItWas) {
    clickCell(*window->rankingGrid(), 3, 1); // 18時
    press(window->tablePrintButton());
    EXPECT_EQ(window->rankingGrid()->row(), 3);
    EXPECT_EQ(window->rankingGrid()->col(), 1);
    // Axis 2 switches the series; the key must still be the row clicked before the table printout.
    window->lineAxisButton(2)->click(); // the line chart still follows the clicked row
    EXPECT_EQ(window->analysis().keyLabel(), "18時");
}

TEST_F(WindowPrintoutsTest, EveryOutputProposesANameOfItsOwn) {
    clickCell(*window->rankingGrid(), 3, 1); // 18時
    QStringList names;
    auto proposedCsv = [&](QPushButton* button) {
        TestScript script;
        // Cancelling the save dialog still records the name it proposed; completeBaseName drops
        // the extension.
        script.saveFile(std::nullopt);
        button->click();
        return script.saveRequests().empty() ? QString() : script.saveRequests()[0].suggested;
    };
    names << QFileInfo(proposedCsv(window->tableCsvButton())).completeBaseName()
          << QFileInfo(proposedCsv(window->seriesCsvButton())).completeBaseName();
    // After axis 2 is clicked, the series name reads 月別 instead of 日別, in the series CSV and in
    // the line printout alike.
    window->lineAxisButton(2)->click();
    names << QFileInfo(proposedCsv(window->seriesCsvButton())).completeBaseName();
    for (QPushButton* button :
         {window->rankingPrintButton(), window->linePrintButton(), window->tablePrintButton()})
        names << press(button).documentName;
    window->chartKindButton(1)->setChecked(true);
    names << press(window->rankingPrintButton()).documentName;
    EXPECT_EQ(names, (QStringList{"集客状況レポート_本店_ランキング_20031201-20031231",
                                  "集客状況レポート_本店_推移_18時_日別_20031201-20031231",
                                  "集客状況レポート_本店_推移_18時_月別_20031201-20031231",
                                  "集客状況レポート_本店_棒グラフ_20031201-20031231",
                                  "集客状況レポート_本店_折れ線グラフ_18時_月別_20031201-20031231",
                                  "集客状況レポート_本店_ランキング表_20031201-20031231",
                                  "集客状況レポート_本店_円グラフ_20031201-20031231"}));
}

TEST_F(WindowPrintoutsTest, TheSeriesCsvSavedAfterTheRankingCsvUnderItsProposedNameLeavesBoth) {
    clickCell(*window->rankingGrid(), 3, 1); // 18時
    TempDir folder;
    TestScript script;
    // One Ok answer for each of the two saves that succeed.
    script.answer(platform::Answer::Ok).answer(platform::Answer::Ok); // two successes
    int dialogs = 0;
    // Each dialog is accepted with the name it proposes; a third one is cancelled.
    platform::setSaveFileHook([&](const platform::SaveFileRequest& request) {
        return ++dialogs <= 2
                   ? std::optional(
                         QDir(QString::fromStdString(folder.str())).filePath(request.suggested))
                   : std::nullopt;
    });
    window->tableCsvButton()->click();
    window->seriesCsvButton()->click();
    EXPECT_EQ(dialogs, 2);
    std::vector<std::string> firstLines;
    // The directory order is unspecified, so the first lines, cut at the first '\r', are sorted
    // before comparing their CP932 bytes.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string bytes = readBytes(entry.path().string());
        firstLines.push_back(bytes.substr(0, bytes.find('\r')));
    }
    std::sort(firstLines.begin(), firstLines.end());
    EXPECT_EQ(firstLines, (std::vector<std::string>{*toCp932("集客状況レポート"),
                                                    *toCp932("集客状況レポート【18時】")}));
}
