/*
 * Exercises the analysis window end to end for both the customer-count ranking and the menu
 * ranking. The fixture sets up two departments in a temporary drive, writes month slip files and
 * menu master files to disk, and opens the window with a month source that logs every month read.
 * Tests then drive its lists, buttons, scroll bars and CSV exports through scripted dialogs.
 * Shared globals (department records, current department, menu counts) are reset in SetUp, and
 * today is pinned to 10 January 2004, so the default last-month period is December 2003. Because
 * every calculation reads each month of its period, tests use the size of the read log to count
 * recalculations.
 */
#include "analysis/analysis_window.h"
#include "analysis/chart_viewport.h"
#include "analysis/core/month_fixture.h"
#include "analysis/detail_condition_frame.h"
#include "analysis/period_frame.h"
#include "platform/grid/grid.h"
#include "platform/printing/surface.h"
#include "platform/system/clock.h"
#include "platform/text/screen_fit.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "storage/cp932.h"
#include "storage/masters.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/state.h"
#include "support/files.h"
#include "support/grid_clicks.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"
#include "support/window_clicks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lukana;

namespace {

// Counts the months a window reads, and reads them from the department's files.
struct CountingMonths : MonthSource {
    // Keeps a reference to the fixture's read log, so the log must outlive every source the window
    // creates.
    explicit CountingMonths(std::string department, std::vector<std::pair<int, int>>& reads)
        : files(std::move(department)), reads(reads) {}
    // The month is logged before it is read. A December-only period therefore adds exactly one
    // entry per calculation.
    void loadMonth(int year, int month, NippouMonth& into) override {
        reads.emplace_back(year, month);
        files.loadMonth(year, month, into);
    }
    // Does the actual reading from the department's files.
    DepartmentMonths files;
    // Shared by every source built for one window, so department switches add to the same log.
    std::vector<std::pair<int, int>>& reads;
};

// Owns the temporary drive and the read log. The helpers write slips and menus straight to disk so
// the window finds them when it loads.
class AnalysisWindowTest : public ::testing::Test {
  protected:
    // Shared state is reset first so records from an earlier test cannot leak in. The folders are
    // created because the month and menu files of each department are written under them.
    void SetUp() override {
        resetSharedState();
        driveRoot = drive.str();
        // Insertion order fixes the indices: 本店 becomes 0 with id 1 and 支店 becomes 1 with id 2.
        // The department-list indices in the tests rely on this.
        for (const char* name : {"本店", "支店"}) {
            busyoRecs[busyoCount].name = name;
            busyoRecs[busyoCount].id = busyoCount + 1;
            ++busyoCount;
            std::filesystem::create_directories(busyoFolderPath(name));
        }
        // Called only after both records are filled, so the lists see both departments.
        rebuildBusyoLists();
        curBusyo = 0;
        // With this date the LastMonth preset yields 1 to 31 December 2003.
        platform::setToday(platform::CalendarDay{2004, 1, 10});
    }
    // Puts the clock back to the system time and the pointer back to normal, so the next test does
    // not inherit a pinned date or a busy pointer.
    void TearDown() override {
        platform::setToday(std::nullopt);
        platform::setMousePointer(platform::Pointer::Normal);
    }

    // The factory gives the window a fresh counting source for each department it asks for. load()
    // runs the first calculation before returning, which is why tests clear the log after opening
    // when they count later recalculations.
    std::unique_ptr<AnalysisWindow> open(AnalysisKind kind) {
        auto window = std::make_unique<AnalysisWindow>(kind, [this](const std::string& department) {
            return std::make_unique<CountingMonths>(department, reads);
        });
        window->load();
        return window;
    }

    // A slip on a day of a month file of the department.
    static void addSlip(const std::string& department, int year, int month, int day,
                        std::array<double, 8> values,
                        std::vector<std::pair<int, int>> orders = {}) {
        // Reads an existing month file first, so several calls on the same month add slips instead
        // of replacing them. The fixed costs are written back unchanged. As in any gtest helper, a
        // failed ASSERT leaves only this function.
        auto m = std::make_unique<NippouMonth>();
        double fixedCosts = 0;
        const std::string path = nippouPath(department, year, month);
        if (std::filesystem::exists(path)) {
            ASSERT_TRUE(readNippouMonth(path, *m, fixedCosts).ok());
        }
        // Indexed by day of the month.
        NippouDay& d = (*m)[day];
        // The post-increment hands out the next free slot: the first slip on a day gets slot 0 and
        // raises the count to 1.
        const int g = d.slipCount++;
        std::copy(values.begin(), values.end(), d.slipValues[g].begin());
        // Each order is a pair of menu id and quantity. With the default empty list, the slip has
        // no order lines.
        d.lineCount[g] = static_cast<int>(orders.size());
        for (std::size_t c = 0; c < orders.size(); ++c) {
            d.lineMenu[g][c] = orders[c].first;
            d.lineQty[g][c] = orders[c].second;
        }
        ASSERT_TRUE(writeNippouMonth(path, *m, fixedCosts).ok());
    }

    // Fills the global arrays only long enough to write both files.
    static void writeMenu(const std::string& department, std::vector<MenuItem> items,
                          std::vector<MenuBunrui> categories) {
        menudCount = static_cast<int>(items.size());
        std::copy(items.begin(), items.end(), menudRecs.begin());
        ASSERT_TRUE(writeMenuItems(busyoFilePath(department, "menud.dat")).ok());
        mbunCount = static_cast<int>(categories.size());
        std::copy(categories.begin(), categories.end(), mbunRecs.begin());
        ASSERT_TRUE(writeMenuCategories(busyoFilePath(department, "mbun.dat")).ok());
        // The counts go back to zero so the window has to load the menus from disk. The
        // damaged-file test checks these counts after loading.
        menudCount = mbunCount = 0;
    }

    // Builds a menu item from the three fields the tests vary.
    static MenuItem item(int id, std::string name, int bunruiId) {
        MenuItem i;
        i.id = id;
        i.name = std::move(name);
        i.bunruiId = bunruiId;
        return i;
    }

    // Reads a ranking cell by row and column; row 0 is the heading.
    static QString cell(const AnalysisWindow& w, int row, int col) {
        return w.rankingGrid()->text(row, col);
    }

    // The file's text, read back from code page 932.
    static std::string fileText(const std::string& path) {
        // A failed decode yields a marker text instead of throwing, so the comparison fails and
        // shows the marker.
        const auto text = fromCp932(readBytes(path));
        return text ? *text : std::string("<not CP932>");
    }

    // A path inside the temporary drive, used as the CSV save target.
    std::string target(const char* name) const { return (drive.path() / name).string(); }

    TempDir drive;
    std::vector<std::pair<int, int>> reads;
};

constexpr std::array<double, 8> kEightToNine{2, 1, 0, 0, 20, 0, 21, 30}; // 3 persons at 20, 21

} // namespace

// The default period is last month, so only December 2003 is read. The grid has 25 rows: one
// heading and one row per hour.
TEST_F(AnalysisWindowTest, OpeningRanksLastMonthOfTheCurrentDepartment) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    EXPECT_EQ(w->windowTitle(), "売れ筋メニュー分析");
    EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{2003, 12}}));
    EXPECT_EQ(w->periodFrame()->period(), (AnalysisPeriod{2003, 12, 1, 2003, 12, 31}));
    EXPECT_EQ(w->periodFrame()->selectedPreset(), PeriodPreset::LastMonth);
    EXPECT_EQ(w->departmentList()->listIndex(), 0);
    ASSERT_EQ(w->rankingGrid()->rows(), 25);
    EXPECT_EQ(w->rankingGrid()->fixedRows(), 1);
    EXPECT_EQ(cell(*w, 0, 0), "順位");
    EXPECT_EQ(cell(*w, 0, 1), "メニュー名");
    EXPECT_EQ(cell(*w, 0, 2), "オーダー数");
    EXPECT_EQ(cell(*w, 1, 1), "21時");
    EXPECT_EQ(cell(*w, 1, 2), "3");
    // The hours 20時 and 21時 tie at 3 and both rank 1; the next row ranks 3, not 2, so tied rows
    // make the following rank skip.
    EXPECT_EQ(cell(*w, 2, 0), "1");
    EXPECT_EQ(cell(*w, 3, 0), "3");
    EXPECT_EQ(w->rankingGrid()->row(), 24); // the last row filled
    // Allows one pixel's worth of twips, because widths are rounded to whole pixels.
    EXPECT_NEAR(w->rankingGrid()->colWidth(1), 1900, platform::kTwipsPerPixel);
    EXPECT_EQ(w->analysis().series().count(), 0); // the line chart stays empty
    EXPECT_TRUE(w->detailFrame()->isHidden());
}

// One very large positive total and one negative total must both appear whole, with no exponent,
// and each must fit in the width of the value column.
TEST_F(AnalysisWindowTest, TheValueColumnShowsTwelveDigitAndNegativeTotalsWhole) {
    addSlip("本店", 2003, 12, 5, {999999999999, 0, 0, 0, 20, 0, 20, 30});
    addSlip("本店", 2003, 12, 6, {-99999999999, 0, 0, 0, 22, 0, 22, 30});
    auto w = open(AnalysisKind::Customers);
    const platform::Grid& grid = *w->rankingGrid();
    QStringList values;
    for (int row = 1; row < grid.rows(); ++row)
        values << grid.text(row, 2);
    EXPECT_TRUE(values.contains("999999999999"));
    EXPECT_TRUE(values.contains("-99999999999"));
    for (const QString& value : values)
        EXPECT_LT(grid.fontMetrics().horizontalAdvance(value) * platform::kTwipsPerPixel,
                  grid.colWidth(2))
            << value.toStdString();
}

// Each list opens on entry 0, meaning all. The weekday list holds all plus seven days; the slot
// list and the customer-type list have 14 and 10 entries.
TEST_F(AnalysisWindowTest, FilterListsOpenOnAllAndAChoiceRecalculates) {
    addSlip("本店", 2003, 12, 5, kEightToNine); // a Friday
    auto w = open(AnalysisKind::Menu);
    ASSERT_EQ(w->weekdayList()->count(), 8);
    EXPECT_EQ(w->weekdayList()->item(7)->text(), "土曜日");
    ASSERT_EQ(w->arrivalSlotList()->count(), 14);
    EXPECT_EQ(w->arrivalSlotList()->item(1)->text(), " 0時～ 2時");
    ASSERT_EQ(w->customerTypeList()->count(), 10);
    for (platform::ListBox* list : {w->weekdayList(), w->arrivalSlotList(), w->customerTypeList()})
        EXPECT_EQ(list->listIndex(), 0);
    reads.clear();
    w->weekdayList()->setListIndex(7);
    // A new choice recalculates at once: one more December read.
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(w->analysis().filters().weekday, 7);
    w->arrivalSlotList()->setListIndex(11); // 20 to 22 o'clock
    EXPECT_EQ(reads.size(), 2u);
    EXPECT_EQ(w->analysis().filters().arrivalSlot, 11);
    // Setting the same index again triggers nothing, so the count stays at 2.
    w->arrivalSlotList()->setListIndex(11); // no change, no recalculation
    EXPECT_EQ(reads.size(), 2u);
}

// Index 5 is past both departments. The list then shows no selection, only the heading row is
// drawn, and recalculating reads nothing until a department is chosen.
TEST_F(AnalysisWindowTest, NoSuchDepartmentOpensWithoutACalculation) {
    curBusyo = 5;
    auto w = open(AnalysisKind::Customers);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(w->departmentList()->listIndex(), -1);
    EXPECT_EQ(w->rankingGrid()->rows(), 1);
    w->periodFrame()->recalculateButton()->click();
    EXPECT_TRUE(reads.empty());
    w->departmentList()->setListIndex(1); // choosing one starts the first calculation
    EXPECT_EQ(reads.size(), 1u);
    // Choosing a department in the window also sets the global current department.
    EXPECT_EQ(curBusyo, 1);
}

// 本店 has one category and 支店 has two; each list has one more entry than the department's
// categories. The category chosen beforehand is reset to all on a department change.
TEST_F(AnalysisWindowTest, MenuDepartmentChangeRefillsCategoriesAndRecalculatesOnce) {
    writeMenu("本店", {item(1, "ビール", 7)}, {{7, "飲物"}});
    writeMenu("支店", {item(1, "ビール", 8), item(2, "枝豆", 9), item(3, "焼酎", 8)},
              {{8, "酒"}, {9, "つまみ"}});
    addSlip("支店", 2003, 12, 5, kEightToNine, {{2, 4}});
    auto w = open(AnalysisKind::Menu);
    ASSERT_EQ(w->categoryList()->count(), 2);
    w->categoryList()->setListIndex(1);
    reads.clear();

    w->departmentList()->setListIndex(1);
    // The department change and the category reset together cost one read, not two.
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(curBusyo, 1);
    ASSERT_EQ(w->categoryList()->count(), 3);
    EXPECT_EQ(w->categoryList()->itemText(2), "つまみ");
    EXPECT_EQ(w->categoryList()->listIndex(), 0);
    // One heading and the three items of 支店. Items without orders are still ranked, with 0.
    ASSERT_EQ(w->rankingGrid()->rows(), 4);
    EXPECT_EQ(cell(*w, 1, 1), "枝豆");
    EXPECT_EQ(cell(*w, 1, 2), "4");
    EXPECT_EQ(cell(*w, 2, 1), "焼酎"); // ties: the later item first
    // The two 0-order items share rank 2.
    EXPECT_EQ(cell(*w, 2, 0), "2");
    EXPECT_EQ(cell(*w, 3, 0), "2");

    reads.clear();
    // Entry 1 filters to the category with id 8, which leaves two items, so the grid has three
    // rows.
    w->categoryList()->setListIndex(1); // 酒
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(w->rankingGrid()->rows(), 3);
}

// Each file is damaged in turn, and the loop restores it before the next pass, so only one file is
// bad at a time.
TEST_F(AnalysisWindowTest, DamagedMenuFilesAreReportedAndLeftAsTheyAre) {
    writeMenu("本店", {item(1, "ビール", 7)}, {{7, "飲物"}});
    for (const char* name : {"menud.dat", "mbun.dat"}) {
        const std::string path = busyoFilePath("本店", name);
        const std::string kept = readBytes(path);
        // Content that cannot be parsed as a menu list.
        writeBytes(path, "3\r\nnot a number\r\n");
        TestScript script;
        script.answer(platform::Answer::Ok);
        auto w = open(AnalysisKind::Menu);
        // Exactly one message box names the unreadable file, and the file is left on disk byte for
        // byte.
        ASSERT_EQ(script.boxes().size(), 1u) << name;
        EXPECT_EQ(script.boxes()[0].text,
                  QString::fromUtf8(name) + " が壊れていて読めませんでした。");
        EXPECT_EQ(readBytes(path), "3\r\nnot a number\r\n");
        // The damaged list reads as empty, the other one as stored.
        const bool items = std::string(name) == "menud.dat";
        // A damaged item file loads as 0 items and 1 category: only the heading row, and a
        // category list of all plus one. A damaged category file gives 1 item and a list holding
        // only all.
        EXPECT_EQ(menudCount, items ? 0 : 1) << name;
        EXPECT_EQ(mbunCount, items ? 1 : 0) << name;
        EXPECT_EQ(w->rankingGrid()->rows(), items ? 1 : 2) << name;
        EXPECT_EQ(w->categoryList()->count(), items ? 2 : 1) << name;
        writeBytes(path, kept);
    }
}

// Each preset computes its period from the clock at click time. In the cases below, February 2004
// ends on the 29th, ThisYear runs from 1 January to today, and ThisMonth on the 1st is a single
// day.
TEST_F(AnalysisWindowTest, PresetsTakeTodayFromTheClock) {
    struct Case {
        platform::CalendarDay today;
        PeriodPreset preset;
        AnalysisPeriod period;
    } cases[] = {
        {{2004, 1, 10}, PeriodPreset::LastMonth, {2003, 12, 1, 2003, 12, 31}},
        {{2004, 3, 10}, PeriodPreset::LastMonth, {2004, 2, 1, 2004, 2, 29}},
        {{2004, 5, 20}, PeriodPreset::ThisYear, {2004, 1, 1, 2004, 5, 20}},
        {{2004, 3, 1}, PeriodPreset::ThisMonth, {2004, 3, 1, 2004, 3, 1}},
    };
    auto w = open(AnalysisKind::Customers);
    for (const Case& c : cases) {
        platform::setToday(c.today);
        // Switching to Free first makes the following preset click a real change, so it
        // recalculates every time.
        w->periodFrame()->selectPreset(PeriodPreset::Free);
        reads.clear();
        w->periodFrame()->presetButton(c.preset)->click();
        EXPECT_EQ(w->periodFrame()->period(), c.period) << c.today.month << "/" << c.today.day;
        EXPECT_EQ(w->analysis().period(), c.period);
        EXPECT_FALSE(reads.empty());
        EXPECT_EQ(w->periodFrame()->selectedPreset(), c.preset);
    }
}

// Changing a date by hand selects Free and does not recalculate. The window's period changes only
// with 再計算.
TEST_F(AnalysisWindowTest, HandChangeSelectsFreeWithoutRecalculating) {
    auto w = open(AnalysisKind::Customers);
    reads.clear();
    PeriodFrame* p = w->periodFrame();
    // Stepping the end day past 31 carries into the month and the year.
    p->spinner(1, platform::DatePart::Day)->stepUp(); // 31 December up: 1 January 2004
    EXPECT_EQ(p->selectedPreset(), PeriodPreset::Free);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(p->period(), (AnalysisPeriod{2003, 12, 1, 2004, 1, 1}));
    // The boxes show numbers padded with a leading space.
    EXPECT_EQ(p->box(1, platform::DatePart::Day)->text(), " 1");
    EXPECT_EQ(p->box(1, platform::DatePart::Month)->text(), " 1");
    EXPECT_EQ(p->box(1, platform::DatePart::Year)->text(), " 2004");
    EXPECT_EQ(w->analysis().period(), (AnalysisPeriod{2003, 12, 1, 2003, 12, 31}));

    // The comma goes; the month typed waits for 再計算, which makes 31 November its last day.
    p->box(0, platform::DatePart::Month)->setText("11");
    p->box(0, platform::DatePart::Day)->setText("3,1");
    EXPECT_EQ(p->box(0, platform::DatePart::Day)->text(), "31");
    EXPECT_EQ(p->box(0, platform::DatePart::Month)->text(), "11");
    EXPECT_TRUE(reads.empty());
    // The window is shown and activated so the simulated click reaches the button through the
    // window.
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    clickThroughWindow(p->recalculateButton());
    // The period now runs from November 2003 to January 2004, so three months are read in order.
    EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{2003, 11}, {2003, 12}, {2004, 1}}));
    EXPECT_EQ(w->analysis().period(), (AnalysisPeriod{2003, 11, 30, 2004, 1, 1}));
    // The day typed as 31 is clamped to November's last day, 30, and the box is rewritten.
    EXPECT_EQ(p->box(0, platform::DatePart::Day)->text(), " 30");
}

// Typed counts are clamped to 0 to 100. Fractions stay in the box, but the spinner rounds halves
// to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text that is not a number counts as 0.
TEST_F(AnalysisWindowTest, CountBoxesClampAndRound) {
    auto w = open(AnalysisKind::Customers);
    DetailConditionFrame* d = w->detailFrame();
    struct Case {
        const char* typed;
        const char* shown;
        int count;
    } cases[] = {
        {"150", "100", 100}, {"-3", "0", 0}, {"2.5", "2.5", 2}, {"3.5", "3.5", 4}, {"x", "x", 0}};
    for (const Case& c : cases) {
        d->countBox(1)->setText(c.typed);
        EXPECT_EQ(d->countBox(1)->text(), c.shown) << c.typed;
        EXPECT_EQ(d->countSpinner(1)->value(), c.count) << c.typed;
    }
    // From 0, one step up shows 1.
    d->countSpinner(1)->stepUp();
    EXPECT_EQ(d->countBox(1)->text(), "1");
}

// Choosing the detailed type shows the detail frame and recalculates once.
TEST_F(AnalysisWindowTest, DetailFrameShowsOnlyForTheDetailedType) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    reads.clear();
    w->customerTypeList()->setListIndex(kDetailed);
    EXPECT_FALSE(w->detailFrame()->isHidden());
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(cell(*w, 1, 2), "0"); // nobody comes without persons

    // Count and mode edits stay in the frame. The filters keep 0, and nothing is read until the
    // frame's own recalculate button is pressed.
    w->detailFrame()->countBox(0)->setText("2");
    w->detailFrame()->modeButton(0, 1)->click(); // 2 men or more: still the old figures
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(w->analysis().filters().detailCounts[0], 0);
    w->detailFrame()->recalculateButton()->click();
    EXPECT_EQ(reads.size(), 2u);
    EXPECT_EQ(cell(*w, 1, 2), "0"); // women 0 exactly fails
    w->detailFrame()->modeButton(1, 1)->click();
    w->detailFrame()->recalculateButton()->click();
    EXPECT_EQ(cell(*w, 1, 2), "3");

    // Another type hides the frame and recalculates, which is the fourth read.
    w->customerTypeList()->setListIndex(kWithWomen);
    EXPECT_TRUE(w->detailFrame()->isHidden());
    EXPECT_EQ(reads.size(), 4u);
}

// After opening, the current row is the last filled one, so the month axis draws that hour: a
// single December point.
TEST_F(AnalysisWindowTest, RowClickAndAxisBuildTheSeries) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    w->lineAxisButton(2)->click(); // the current row is the last one: 0時
    EXPECT_EQ(w->analysis().keyLabel(), "0時");
    EXPECT_EQ(w->analysis().series().labels, std::vector<std::string>{"12月"});
    w->rankingGrid()->setRow(1);
    // Axis 1 draws the chosen row by week; December gives 5 points.
    w->lineAxisButton(1)->click();
    EXPECT_EQ(w->analysis().keyLabel(), "21時");
    EXPECT_EQ(w->analysis().series().count(), 5);
    reads.clear();
    w->chartKindButton(1)->click(); // the chart kind recalculates and empties the series
    EXPECT_EQ(w->chartKind(), 1);
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(w->analysis().series().count(), 0);
}

// With no menu items only the heading row exists, so choosing an axis builds no series.
TEST_F(AnalysisWindowTest, AxisWithOnlyTheHeadingRowDoesNothing) {
    auto w = open(AnalysisKind::Menu); // no menu items: the heading row alone
    ASSERT_EQ(w->rankingGrid()->rows(), 1);
    w->lineAxisButton(1)->click();
    EXPECT_EQ(w->analysis().series().count(), 0);
}

// By day, December gives 31 points and a line scroll range of 110. Clicking the heading row keeps
// the existing series.
TEST_F(AnalysisWindowTest, AxisChosenOnTheHeadingRowEmptiesTheLineChartAndItsSeries) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    clickCell(*w->rankingGrid(), 1, 1); // 21時 by day
    ASSERT_EQ(w->analysis().series().count(), 31);
    EXPECT_EQ(w->lineScrollBar().maximum(), 110);
    clickCell(*w->rankingGrid(), 0, 1); // the heading: the click itself draws nothing
    ASSERT_EQ(w->rankingGrid()->row(), 0);
    EXPECT_EQ(w->analysis().series().count(), 31);

    // An axis chosen while the heading row is current clears the series, the line scale, the
    // scroll range and the drawn picture.
    w->lineAxisButton(1)->click(); // no key under the new axis: nothing of the old one stays
    EXPECT_EQ(w->lineAxis(), LineAxis::Weeks);
    EXPECT_EQ(w->analysis().series().count(), 0);
    EXPECT_EQ(w->lineScale(), LineScale{});
    EXPECT_EQ(w->lineScrollBar().maximum(), 0);
    QImage blank(w->surface(ChartPicture::LineTexts).image().size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).image(), blank);

    // The print button finds nothing to print, so no answer is scripted for it. The series CSV
    // keeps the last key label 21時 in its heading and has an empty body.
    TestScript script; // the line printout finds nothing to print and asks for no printer
    w->linePrintButton()->click();
    script.saveFile(QString::fromStdString(target("series.csv")));
    script.answer(platform::Answer::Ok);
    w->seriesCsvButton()->click();
    EXPECT_EQ(fileText(target("series.csv")), "集客状況レポート【21時】\r\n"
                                              "【集客状況 2003年 12月 1日～ 2003年 12月 31日 \r\n"
                                              " 曜日:全て  客層:全て\r\n\r\n");

    clickCell(*w->rankingGrid(), 2, 1); // a row again: its line by week
    EXPECT_EQ(w->analysis().keyLabel(), "20時");
    EXPECT_EQ(w->analysis().series().count(), 5);
}

// The proposed name is built from the report kind, the department, ランキング and the period dates. The
// saved text equals the fixture's table plus a closing CRLF.
TEST_F(AnalysisWindowTest, TableCsvOfDecemberByteForByte) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    TestScript script;
    script.saveFile(QString::fromStdString(target("table.csv")));
    script.answer(platform::Answer::Ok);
    w->tableCsvButton()->click();
    ASSERT_EQ(script.saveRequests().size(), 1u);
    EXPECT_EQ(script.saveRequests()[0].suggested,
              "集客状況レポート_本店_ランキング_20031201-20031231.csv");
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "ﾌｧｲﾙ処理に成功しました");
    EXPECT_EQ(fileText(target("table.csv")),
              analysis_fixtures::decemberCustomerTableCsv() + "\r\n");
}

// A slip from 22時 to 1時 of the next day counts its 3 persons in each of 22, 23, 0 and 1 o'clock.
// All four share rank 1, so the next hour ranks 5.
TEST_F(AnalysisWindowTest, GuestsAfterMidnightAreInTheTableAndItsCsvAtTheClockHours) {
    addSlip("本店", 2003, 12, 5, {2, 1, 0, 0, 22, 0, 1, 30}); // 22時 to 1時 of the next day
    auto w = open(AnalysisKind::Customers);
    TestScript script;
    script.saveFile(QString::fromStdString(target("table.csv")));
    script.answer(platform::Answer::Ok);
    w->tableCsvButton()->click();
    const std::string text = fileText(target("table.csv"));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(cell(*w, row, 2), "3") << row;
    EXPECT_EQ(cell(*w, 3, 1), "1時");
    EXPECT_EQ(cell(*w, 4, 1), "0時");
    EXPECT_NE(text.find("1,23時,3\r\n1,22時,3\r\n1,1時,3\r\n1,0時,3\r\n5,21時,0\r\n"),
              std::string::npos)
        << text;
}

// The menu CSV header lists all four filters, even when only the heading row has data.
TEST_F(AnalysisWindowTest, HeadingOnlyMenuTableAndAQuotedName) {
    auto w = open(AnalysisKind::Menu);
    TestScript script;
    script.saveFile(QString::fromStdString(target("menu.csv")));
    script.answer(platform::Answer::Ok);
    w->tableCsvButton()->click();
    EXPECT_EQ(fileText(target("menu.csv")),
              "売れ筋メニューレポート\r\n"
              "【売れ筋メニュー 2003年 12月 1日～ 2003年 12月 31日 \r\n"
              " 曜日:全て  時間帯:全て  客層:全て  分類:全て】\r\n"
              "順位,メニュー名,オーダー数\r\n\r\n");

    writeMenu("本店", {item(4, "\"特\"定食", 0)}, {});
    // Deselecting and then selecting the same department forces a reload of the rewritten menu
    // files, since setting the same index alone does nothing.
    w->departmentList()->setListIndex(-1);
    w->departmentList()->setListIndex(0);
    script.saveFile(QString::fromStdString(target("menu2.csv")));
    script.answer(platform::Answer::Ok);
    w->tableCsvButton()->click();
    // A name containing quotes is written quoted, with each inner quote doubled.
    EXPECT_EQ(fileText(target("menu2.csv")),
              "売れ筋メニューレポート\r\n"
              "【売れ筋メニュー 2003年 12月 1日～ 2003年 12月 31日 \r\n"
              " 曜日:全て  時間帯:全て  客層:全て  分類:全て】\r\n"
              "順位,メニュー名,オーダー数\r\n"
              "1,\"\"\"特\"\"定食\",0\r\n\r\n");
}

// The series CSV writes one label,value line per point. After a recalculation empties the series,
// only the heading and the closing blank line remain.
TEST_F(AnalysisWindowTest, SeriesCsvOfAnHourByMonthThenEmpty) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    w->rankingGrid()->setRow(2); // 20時
    w->lineAxisButton(2)->click();
    TestScript script;
    script.saveFile(QString::fromStdString(target("series.csv")));
    script.answer(platform::Answer::Ok);
    w->seriesCsvButton()->click();
    const std::string header = "集客状況レポート【20時】\r\n"
                               "【集客状況 2003年 12月 1日～ 2003年 12月 31日 \r\n"
                               " 曜日:全て  客層:全て\r\n";
    EXPECT_EQ(fileText(target("series.csv")), header + "12月,3\r\n\r\n");

    w->periodFrame()->recalculateButton()->click(); // empties the series
    script.saveFile(QString::fromStdString(target("empty.csv")));
    script.answer(platform::Answer::Ok);
    w->seriesCsvButton()->click();
    EXPECT_EQ(fileText(target("empty.csv")), header + "\r\n");
}

// A cancelled save dialog writes nothing and shows no box.
TEST_F(AnalysisWindowTest, CsvCancelledOrRefusedWritesNothing) {
    auto w = open(AnalysisKind::Customers);
    const std::string existing = target("old.csv");
    writeBytes(existing, "old");
    TestScript script;
    script.saveFile(std::nullopt);
    w->tableCsvButton()->click();
    EXPECT_TRUE(script.boxes().empty());

    // Refusing to overwrite reopens the save dialog, and cancelling that leaves the old file
    // untouched.
    script.saveFile(QString::fromStdString(existing));
    script.answer(platform::Answer::No);
    script.saveFile(std::nullopt); // asked again, then cancelled
    w->seriesCsvButton()->click();
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].title, "上書確認");
    EXPECT_EQ(readBytes(existing), "old");
}

// After agreeing to overwrite a read-only file, the second box reports the failure and the file
// keeps its content.
TEST_F(AnalysisWindowTest, CsvReadOnlyTargetFailsAndKeepsTheFile) {
    auto w = open(AnalysisKind::Customers);
    const std::string existing = target("locked.csv");
    writeBytes(existing, "kept");
    ::chmod(existing.c_str(), 0444);
    TestScript script;
    script.saveFile(QString::fromStdString(existing));
    script.answer(platform::Answer::Yes);
    script.answer(platform::Answer::Ok);
    w->tableCsvButton()->click();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[1].text, "ファイルの作成に失敗しました");
    EXPECT_EQ(readBytes(existing), "kept");
    ::chmod(existing.c_str(), 0644);
}

// Ranking scrolling moves 100 twips per step. At value 108 the text surface sits at -10800 twips,
// which is -720 pixels at 15 twips per pixel, while the figure surface does not move.
TEST_F(AnalysisWindowTest, ScrollBarsMoveTheTextsSurfacesAndNewChartsClampThem) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    platform::ScrollBar& bar = w->rankingScrollBar();
    EXPECT_FALSE(bar.hasTracking()); // the picture moves when the thumb is let go
    EXPECT_EQ(bar.singleStep(), 1);
    EXPECT_EQ(bar.pageStep(), 1);
    EXPECT_EQ(bar.maximum(), 108);
    bar.setValue(108);
    EXPECT_EQ(w->surface(ChartPicture::RankingTexts).topTwips(), -10800);
    EXPECT_EQ(w->surface(ChartPicture::RankingTexts).y(), -720);
    EXPECT_EQ(w->surface(ChartPicture::RankingFigure).topTwips(), 0);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w->surface(ChartPicture::RankingTexts).topTwips(), -10700);

    platform::ScrollBar& line = w->lineScrollBar();
    line.setMaximum(20);
    line.setValue(20);
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).leftTwips(), -2000);
    // A new bar chart keeps the ranking scrolled at 107 but resets the line scroll range and
    // offset.
    w->periodFrame()->recalculateButton()->click(); // a bar chart again: still scrolled
    EXPECT_EQ(bar.value(), 107);
    EXPECT_EQ(w->surface(ChartPicture::RankingTexts).topTwips(), -10700);
    EXPECT_EQ(line.maximum(), 0);
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).leftTwips(), 0);
    EXPECT_EQ(w->rankingScale(), (RankingScale{24, 3, 0}));

    // The pie fits the viewport, so the ranking scroll range drops to 0 and the offset returns to
    // 0.
    w->chartKindButton(1)->click(); // the pie fits the viewport
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(w->surface(ChartPicture::RankingTexts).topTwips(), 0);
    EXPECT_EQ(w->surface(ChartPicture::RankingTexts).heightTwips(), 7215);
    EXPECT_EQ(w->rankingScale(), (RankingScale{10, 3, 0}));
}

// With 501 items the range reaches 2970. Value 330 puts the surface at -33000 twips, past 32767,
// and at -2200 pixels.
TEST_F(AnalysisWindowTest, FiveHundredOneItemsScrollPastSixteenBitOffsets) {
    std::vector<MenuItem> items;
    for (int id = 1; id <= 501; ++id)
        items.push_back(item(id, "品" + std::to_string(id), 0));
    writeMenu("本店", items, {});
    auto w = open(AnalysisKind::Menu);
    ASSERT_EQ(w->rankingGrid()->rows(), 502);
    platform::ScrollBar& bar = w->rankingScrollBar();
    EXPECT_EQ(bar.maximum(), 2970);
    for (int value : {330, 2970}) { // offsets just past 32767 twips and at the very end
        bar.setValue(value);
        EXPECT_EQ(w->surface(ChartPicture::RankingTexts).topTwips(), -100 * value);
        EXPECT_EQ(w->surface(ChartPicture::RankingTexts).y(), -100 * value / 15);
    }
    EXPECT_EQ(w->surface(ChartPicture::RankingFigure).topTwips(), 0);
}

// Each copy puts the whole surface on the clipboard, not just the part scrolled into view.
TEST_F(AnalysisWindowTest, CopyButtonsPutWholePicturesOnTheClipboard) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    w->rankingScrollBar().setValue(108);
    QClipboard* clipboard = QGuiApplication::clipboard();
    w->copyButton(ChartPicture::RankingTexts)->click();
    EXPECT_EQ(clipboard->image().size(), QSize(503, 1060));
    EXPECT_EQ(clipboard->image(), w->surface(ChartPicture::RankingTexts).image());
    w->copyButton(ChartPicture::RankingFigure)->click();
    EXPECT_EQ(clipboard->image(), w->surface(ChartPicture::RankingFigure).image());
    EXPECT_EQ(clipboard->image().size(), QSize(493, 1060));
    const QImage figure = clipboard->image().convertToFormat(QImage::Format_RGB32);
    // More than 1000 pure red pixels show that the bar itself was drawn into the copy.
    int barPixels = 0; // the figure alone is drawn when copied: its bar is there
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            barPixels += figure.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(barPixels, 1000);
    w->copyButton(ChartPicture::LineTexts)->click(); // nothing drawn: a blank picture
    QImage blank(789, 133, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), blank);
    // The print buttons are found by object name, so renaming them breaks these lookups.
    for (const char* name : {"rankingChartPrintButton", "lineChartPrintButton", "tablePrintButton"})
        EXPECT_TRUE(w->findChild<QPushButton*>(name)) << name;
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(w->copyButton(ChartPicture(p))->isEnabled());
}

// By week the 5 points fit with no scroll range. By day the 31 points need a surface 22800 twips
// wide and a scroll range of 110, that is 11000 twips.
TEST_F(AnalysisWindowTest, RowClickDrawsTheLineChartAndANewRankingClearsIt) {
    addSlip("本店", 2003, 12, 5, kEightToNine);
    auto w = open(AnalysisKind::Customers);
    w->rankingGrid()->setRow(1);
    w->lineAxisButton(1)->click(); // 21時 by week
    EXPECT_EQ(w->lineScale(), (LineScale{5, 3, 0}));
    EXPECT_EQ(w->lineScrollBar().maximum(), 0);
    w->lineAxisButton(0)->click(); // by day: 31 points
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).widthTwips(), 22800);
    EXPECT_EQ(w->lineScrollBar().maximum(), 110);
    w->lineScrollBar().setValue(110);
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).leftTwips(), -11000);
    EXPECT_EQ(w->rankingScale(), (RankingScale{24, 3, 0})); // the ranking's scale stays its own

    // A new ranking clears the line scale, the scroll range, the offset and the line picture.
    w->periodFrame()->recalculateButton()->click();
    EXPECT_EQ(w->lineScale(), LineScale{});
    EXPECT_EQ(w->lineScrollBar().maximum(), 0);
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).leftTwips(), 0);
    QImage blank(w->surface(ChartPicture::LineTexts).image().size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(w->surface(ChartPicture::LineTexts).image(), blank);
}

// The painted texts are recorded while the grid is grabbed. Each name is drawn shortened, ending
// in an ellipsis, as a prefix of the full name, and no wider than its cell.
TEST_F(AnalysisWindowTest, LongMenuNamesInTheRankingTableEndInAnEllipsisInsideTheirCell) {
    const QString narrow = "Premium Single Malt Whisky Aged Twenty One Years On The Rocks W";
    const QString wide = "特選黒毛和牛サーロインステーキ御膳と季節の野菜の炊き合わせ";
    writeMenu("本店", {item(1, narrow.toStdString(), 0), item(2, wide.toStdString(), 0)}, {});
    addSlip("本店", 2003, 12, 5, kEightToNine, {{1, 4}, {2, 3}});
    auto w = open(AnalysisKind::Menu);
    ASSERT_EQ(w->rankingGrid()->rows(), 3);
    platform::ScreenTextRecording painted;
    w->rankingGrid()->grab();
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        const platform::ScreenText* name = painted.last(w->rankingGrid(), {1, row});
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->fitted.text.endsWith(u'…')) << name->fitted.text.toStdString();
        EXPECT_TRUE((row == 1 ? narrow : wide).startsWith(name->fitted.text.chopped(1)));
        EXPECT_LE(name->fitted.width, name->room.width());
    }
}

// The department name is 63 kanji of 3 UTF-8 bytes each, 189 bytes. With the 34-byte prefix and
// the 38-byte suffix, the full name would be 261 bytes, so the department part is cut until the
// name fits in 255 bytes.
TEST_F(AnalysisWindowTest, ALongDepartmentIsCutFromTheProposedCsvNameSoTheFileSaves) {
    std::string department;
    for (int i = 0; i < 63; ++i)
        department += "漢";
    // This overrides the first department set up in SetUp, and the lists are rebuilt afterwards.
    busyoRecs[0].name = department;
    std::filesystem::create_directories(busyoFolderPath(department));
    rebuildBusyoLists();
    auto w = open(AnalysisKind::Menu);
    TestScript script;
    script.saveFile(std::nullopt);
    w->tableCsvButton()->click();
    ASSERT_EQ(script.saveRequests().size(), 1u);
    const QString proposed = script.saveRequests()[0].suggested;
    EXPECT_LE(proposed.toUtf8().size(), 255);
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("売れ筋メニューレポート_漢漢漢")))
        << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_ランキング_20031201-20031231.csv")))
        << proposed.toStdString();

    // Saving under the proposed name must succeed: one box, reporting success.
    script.saveFile(QString::fromStdString(drive.str()) + QLatin1Char('/') + proposed);
    script.answer(platform::Answer::Ok);
    w->tableCsvButton()->click();
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "ﾌｧｲﾙ処理に成功しました");
}
