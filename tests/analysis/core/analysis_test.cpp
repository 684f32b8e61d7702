/*
 * Tests Analysis against the in-memory months of the fixture: recalculate reads each month of the
 * period, sums persons or ordered quantities per key into totals and into day, week and month
 * RowTables, and ranks the keys into rows. buildSeries then takes a 1-based row, finds its key and
 * fills series() and keyLabel() from one of those tables. The cases cover reversed periods, slip
 * hours past midnight, a leap February, the row cap, filters, duplicate menu ids and figures past
 * sixteen bits.
 */
#include "analysis/core/analysis.h"
#include "month_fixture.h"
#include "storage/routines.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace lukana;
using namespace analysis_fixtures;

namespace {

// Arguments run from year, month, day to year, month, day.
AnalysisPeriod period(int fy, int fm, int fd, int ty, int tm, int td) {
    return {fy, fm, fd, ty, tm, td};
}

// Each row label of a table, top to bottom.
std::vector<std::string> labels(const RowTable& table) {
    std::vector<std::string> out;
    for (int r = 0; r < table.rows(); ++r)
        out.push_back(table.label(r));
    return out;
}

// The values of one key (an hour or a menu key) down the rows of a table.
std::vector<std::int64_t> column(const RowTable& table, int key) {
    std::vector<std::int64_t> out;
    for (int r = 0; r < table.rows(); ++r)
        out.push_back(table.value(key, r));
    return out;
}

// One person from 19:00 to 19:30: hour 19 only.
constexpr Stay kAtSeven{19, 0, 19, 30};

} // namespace

TEST(CustomerAnalysis, ReadsEachMonthOnceIntoOneBuffer) {
    MemoryMonths months;
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 11, 15, 2004, 2, 10), {}, {}, months);
    // 15 November to 10 February touches four months; each is read once, in order, and every read
    // fills the same buffer.
    const std::vector<std::pair<int, int>> expected{{2003, 11}, {2003, 12}, {2004, 1}, {2004, 2}};
    EXPECT_EQ(months.reads, expected);
    for (const NippouMonth* buffer : months.buffers)
        EXPECT_EQ(buffer, months.buffers.front());
}

TEST(CustomerAnalysis, StartAfterEndReadsNothingAndRanksEveryHourFirst) {
    MemoryMonths months;
    Analysis a(AnalysisKind::Customers);
    // With the start after the end, nothing is read and every hour is zero. All 24 share rank 1,
    // and ties put the later hour first, so 23時 leads and 0時 is last.
    a.recalculate(period(2004, 3, 1, 2004, 2, 1), {}, {}, months);
    EXPECT_TRUE(months.reads.empty());
    ASSERT_EQ(a.rows().size(), 24u);
    EXPECT_EQ(a.rows().front().label, "23時");
    EXPECT_EQ(a.rows().back().label, "0時");
    for (const RankingRow& row : a.rows())
        EXPECT_EQ(row.rank, 1);
    EXPECT_EQ(a.figures().months.rows(), 0);
    EXPECT_EQ(a.figures().weeks.rows(), 0);
}

TEST(CustomerAnalysis, StartDayAfterEndDayInOneMonthClosesAnEmptyMonthRow) {
    MemoryMonths months;
    months.addSlip(2003, 12, 12, {1}, kAtSeven);
    Analysis a(AnalysisKind::Customers);
    // Start day 20 after end day 10 in one month: the month is read once and closes a 12月 row, but
    // no day or week rows appear and the slip on the 12th is not counted.
    a.recalculate(period(2003, 12, 20, 2003, 12, 10), {}, {}, months);
    EXPECT_EQ(months.reads.size(), 1u);
    EXPECT_EQ(labels(a.figures().months), std::vector<std::string>{"12月"});
    EXPECT_EQ(a.figures().days.rows(), 0);
    EXPECT_EQ(a.figures().weeks.rows(), 0);
    EXPECT_EQ(a.figures().totals[19], 0);
}

TEST(CustomerAnalysis, RanksTiesLaterHourFirstWithSharedRank) {
    MemoryMonths months;
    for (int i = 0; i < 10; ++i) {
        months.addSlip(2003, 12, 1, {1}, {21, 0, 21, 30});
        months.addSlip(2003, 12, 2, {1}, {20, 0, 20, 30});
    }
    // Hours 21 and 20 get 10 persons each and hour 19 gets 5. 21 and 20 share rank 1, 19 takes
    // rank 3 with rank 2 skipped, and the zero hours share rank 4, later hour first: 23, 22, 18
    // and so on.
    months.addSlip(2003, 12, 3, {5}, kAtSeven);
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, {}, months);
    ASSERT_EQ(a.rows().size(), 24u);
    const std::vector<std::pair<std::string, int>> top{{"21時", 1}, {"20時", 1}, {"19時", 3},
                                                       {"23時", 4}, {"22時", 4}, {"18時", 4}};
    for (std::size_t p = 0; p < top.size(); ++p) {
        EXPECT_EQ(a.rows()[p].label, top[p].first) << p;
        EXPECT_EQ(a.rows()[p].rank, top[p].second) << p;
    }
    EXPECT_EQ(a.rows()[0].value, 10);
    // rowKey counts rows from 1, so rowKey(1) is the key of rows()[0].
    EXPECT_EQ(a.rowKey(1), 21);
    EXPECT_EQ(a.rowKey(3), 19);
}

// Slip hours 24..30 are the clock hours 0..6: counted there with the guests who came after
// midnight, in the totals, the ranking, the day rows and the line series alike.
TEST(CustomerAnalysis, HoursAfterMidnightCountAsTheClockHours) {
    MemoryMonths months;
    // Persons across the slip's vector are summed, so {2, 1} counts 3. Hour 1 gets 3 from hour 25
    // here, 2 from the next slip and 1 from hour 25 of the last: 6.
    months.addSlip(2003, 12, 5, {2, 1}, {22, 0, 1, 30}); // 22, 23, 24, 25
    months.addSlip(2003, 12, 5, {2}, {1, 0, 2, 30});     // 1, 2
    months.addSlip(2003, 12, 6, {1}, {23, 0, 30, 30});   // 23, 24 .. 30
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, {}, months);
    const std::map<std::string, std::int64_t> expected{{"0時", 4}, {"1時", 6},  {"2時", 3},
                                                       {"3時", 1}, {"4時", 1},  {"5時", 1},
                                                       {"6時", 1}, {"22時", 3}, {"23時", 4}};
    ASSERT_EQ(a.rows().size(), 24u);
    for (int r = 1; r <= 24; ++r) {
        const RankingRow& row = a.rows()[r - 1];
        const auto it = expected.find(row.label);
        EXPECT_EQ(row.value, it == expected.end() ? 0 : it->second) << row.label;
        a.buildSeries(r, LineAxis::Days);
        // Every slip falls on 5 or 6 December, day indexes 4 and 5, so those two day values add up
        // to the row's total.
        EXPECT_EQ(a.series().values[4] + a.series().values[5], row.value) << row.label;
    }
    EXPECT_EQ(a.rows()[0].label, "1時");
    EXPECT_EQ(a.rows()[1].label, "23時");
    // 23時 and 0時 tie at 4 behind 1時 with 6; the later hour comes first and both take rank 2.
    EXPECT_EQ(a.rows()[2].label, "0時");
    EXPECT_EQ(a.rows()[2].rank, 2);
}

TEST(CustomerAnalysis, RowsOfDecemberAndFebruaryOfALeapYear) {
    MemoryMonths months;
    months.addSlip(2003, 12, 1, {1}, kAtSeven);
    months.addSlip(2003, 12, 28, {2}, kAtSeven); // a Sunday: opens 4週
    months.addSlip(2004, 2, 29, {4}, kAtSeven);  // a Sunday, the period's last day
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 12, 1, 2004, 2, 29), {}, {}, months);
    const Aggregation& f = a.figures();

    // 31 + 31 + 29 = 91 day rows; the first day of each month carries the month in its label, the
    // others only the day.
    EXPECT_EQ(f.days.rows(), 31 + 31 + 29); // no "30日" after February
    EXPECT_EQ(f.days.label(0), "12月1日");
    EXPECT_EQ(f.days.label(1), "2日");
    EXPECT_EQ(f.days.label(31), "1月1日");
    EXPECT_EQ(f.days.label(62), "2月1日");
    EXPECT_EQ(f.days.label(90), "29日");
    EXPECT_EQ(f.days.value(19, 0), 1);
    EXPECT_EQ(f.days.value(19, 90), 4);

    EXPECT_EQ(labels(f.months), (std::vector<std::string>{"12月", "1月", "2月"}));
    // December holds 1 + 2, January nothing, February 4.
    EXPECT_EQ(column(f.months, 19), (std::vector<std::int64_t>{3, 0, 4}));

    // Monday 1 December starts 0週; the Sunday 29 February is closed as the last week.
    ASSERT_EQ(f.weeks.rows(), 14);
    // Weeks begin on Sunday: 1–6 December is 0週, then the Sundays 7, 14, 21 and 28 December, 4
    // January through 22 February open 1週 to 12週, and 29 February opens 13週, 14 rows in all.
    EXPECT_EQ(f.weeks.label(0), "0週");
    EXPECT_EQ(f.weeks.label(13), "13週");
    EXPECT_EQ(f.weeks.value(19, 0), 1);
    EXPECT_EQ(f.weeks.value(19, 4), 2);
    EXPECT_EQ(f.weeks.value(19, 13), 4);
    // 1 + 2 + 4 persons at hour 19.
    EXPECT_EQ(f.totals[19], 7);
}

TEST(CustomerAnalysis, PeriodFromASundayStartsWithItsOwnWeek) {
    MemoryMonths months;
    months.addSlip(2003, 12, 7, {3}, kAtSeven);  // Sunday
    months.addSlip(2003, 12, 17, {5}, kAtSeven); // Wednesday
    Analysis a(AnalysisKind::Customers);
    // Starting on Sunday 7 December, 0週 runs to the 13th and the 17th falls in 1週.
    a.recalculate(period(2003, 12, 7, 2003, 12, 17), {}, {}, months);
    EXPECT_EQ(labels(a.figures().weeks), (std::vector<std::string>{"0週", "1週"}));
    EXPECT_EQ(column(a.figures().weeks, 19), (std::vector<std::int64_t>{3, 5}));
    EXPECT_EQ(a.figures().days.label(0), "7日");
}

TEST(CustomerAnalysis, SundayFilterKeepsSundayRowsAndEveryWeek) {
    MemoryMonths months;
    for (int day = 1; day <= 31; ++day)
        months.addSlip(2003, 12, day, {1}, kAtSeven);
    Filters sundays;
    // weekday 1 keeps the Sundays, which in December 2003 are the 7th, 14th, 21st and 28th.
    sundays.weekday = 1;
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), sundays, {}, months);
    const Aggregation& f = a.figures();
    EXPECT_EQ(labels(f.days), (std::vector<std::string>{"7日", "14日", "21日", "28日"}));
    EXPECT_EQ(column(f.days, 19), (std::vector<std::int64_t>{1, 1, 1, 1}));
    // Week 0 (1–6 December) has no Sunday and stays as a zero row, so the week table still has one
    // row per week.
    EXPECT_EQ(column(f.weeks, 19), (std::vector<std::int64_t>{0, 1, 1, 1, 1}));
    EXPECT_EQ(column(f.months, 19), std::vector<std::int64_t>{4});
    EXPECT_EQ(f.totals[19], 4);
}

TEST(CustomerAnalysis, RowsStopAt366WhileTotalsGoOn) {
    MemoryMonths months;
    for (int year : {2003, 2004})
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= Nissuu(year, m); ++d)
                months.addSlip(year, m, d, {1}, kAtSeven);
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 1, 1, 2004, 12, 31), {}, {}, months);
    const Aggregation& f = a.figures();
    // One person a day over 365 + 366 days gives 731 at hour 19.
    EXPECT_EQ(f.totals[19], 366 + 365);
    EXPECT_EQ(f.days.rows(), kMaxRows);
    // Day rows stop at kMaxRows, yet row 365 is 1 January 2004; month rows (24) and the week sum
    // keep every day.
    EXPECT_EQ(f.days.label(365), "1月1日");
    EXPECT_EQ(f.months.rows(), 24);
    std::int64_t weekSum = 0;
    for (std::int64_t v : column(f.weeks, 19))
        weekSum += v;
    EXPECT_EQ(weekSum, 366 + 365);
}

TEST(CustomerAnalysis, AWholeYearKeepsEveryDay) {
    MemoryMonths months;
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2004, 1, 1, 2004, 12, 31), {}, {}, months);
    // A leap year's 366 days fit under the cap, ending at 31日.
    EXPECT_EQ(a.figures().days.rows(), 366);
    EXPECT_EQ(a.figures().days.label(365), "31日");
}

TEST(CustomerAnalysis, SeriesOfAnHourByDayWeekAndMonth) {
    MemoryMonths months;
    months.addSlip(2003, 12, 2, {2}, {20, 0, 20, 30});
    months.addSlip(2003, 12, 9, {3}, {20, 0, 20, 30});
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, {}, months);
    ASSERT_EQ(a.rowKey(1), 20);
    a.buildSeries(1, LineAxis::Weeks);
    EXPECT_EQ(a.series().labels, (std::vector<std::string>{"0週", "1週", "2週", "3週", "4週"}));
    // 2 December falls in 0週 (1–6) and 9 December in 1週; December spans five weeks, the last from
    // the 28th.
    EXPECT_EQ(a.series().values, (std::vector<std::int64_t>{2, 3, 0, 0, 0}));
    EXPECT_EQ(a.keyLabel(), "20時");
    a.buildSeries(1, LineAxis::Months);
    EXPECT_EQ(a.series().values, std::vector<std::int64_t>{5});
    a.buildSeries(1, LineAxis::Days);
    EXPECT_EQ(a.series().count(), 31);
    EXPECT_EQ(a.series().values[1], 2);

    // Row 0 has no key, so the series is empty while keyLabel keeps the last key.
    a.buildSeries(0, LineAxis::Weeks); // the heading row: no key, an empty series
    EXPECT_EQ(a.series().count(), 0);
    EXPECT_EQ(a.keyLabel(), "20時");
    a.buildSeries(1, LineAxis::Days);
    // recalculate empties the series but leaves keyLabel as it was.
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, {}, months);
    EXPECT_EQ(a.series().count(), 0);
    EXPECT_EQ(a.keyLabel(), "20時");
}

TEST(MenuAnalysis, RanksEveryItemOfTheMenuLaterItemFirstOnTies) {
    MemoryMonths months;
    // Items 12 and 14 tie at 3 and the later-listed 14 comes first with shared rank 1; 13 takes
    // rank 3 and the never-ordered 15 takes rank 4 with value 0. Id 99 is in no item and appears
    // in no row.
    months.addSlip(2003, 12, 3, {1}, kAtSeven, {{12, 3}, {14, 3}, {99, 50}, {13, 1}});
    MenuCatalogue menu;
    menu.items = {menuItem(12, "生ビール"), menuItem(13, "枝豆"), menuItem(14, "焼鳥"),
                  menuItem(15, "冷奴")};
    Analysis a(AnalysisKind::Menu);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, menu, months);
    ASSERT_EQ(a.rows().size(), 4u); // id 99 is no item: never shown
    const std::vector<std::pair<std::string, int>> expected{
        {"焼鳥", 1}, {"生ビール", 1}, {"枝豆", 3}, {"冷奴", 4}};
    for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(a.rows()[p].label, expected[p].first);
        EXPECT_EQ(a.rows()[p].rank, expected[p].second);
    }
    EXPECT_EQ(a.rowKey(1), 14);
    EXPECT_EQ(a.rows()[3].value, 0);
}

TEST(MenuAnalysis, CategoryNarrowsTheTableNotTheSeries) {
    MemoryMonths months;
    months.addSlip(2003, 12, 3, {1}, kAtSeven, {{1, 2}, {2, 5}});
    MenuCatalogue menu;
    menu.items = {menuItem(1, "ビール", 7), menuItem(2, "唐揚", 8), menuItem(3, "日本酒", 7)};
    menu.categories = {{7, "飲物"}, {8, "料理"}};
    Filters drinks;
    // Choice 1 names the first category, 7, so only items 1 and 3 become rows; totals still count
    // item 2's 5.
    drinks.categoryChoice = 1;
    Analysis a(AnalysisKind::Menu);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), drinks, menu, months);
    ASSERT_EQ(a.rows().size(), 2u);
    EXPECT_EQ(a.rows()[0].label, "ビール");
    EXPECT_EQ(a.rows()[1].label, "日本酒"); // never ordered, still listed
    EXPECT_EQ(a.categoryText(), "飲物");
    a.buildSeries(1, LineAxis::Months);
    EXPECT_EQ(a.series().values, std::vector<std::int64_t>{2});
    EXPECT_EQ(a.keyLabel(), "ビール");
    // Totals are indexed by the key KeyMap assigns to a menu id, not by the id itself.
    EXPECT_EQ(a.figures().totals[KeyMap::menuIds(menu.items).keyOf(MenuId{2})], 5);
}

TEST(MenuAnalysis, ArrivalSlotAndCustomerTypeFilterTheLines) {
    MemoryMonths months;
    months.addSlip(2003, 12, 3, {1, 1}, {19, 40, 21, 0}, {{12, 3}});
    months.addSlip(2003, 12, 3, {2}, {20, 0, 21, 0}, {{12, 4}});
    months.addSlip(2003, 12, 3, {1}, {25, 30, 26, 0}, {{12, 5}});
    months.addSlip(2003, 12, 3, {3}, {19, 0, 20, 0}); // no lines: nothing
    MenuCatalogue menu;
    menu.items = {menuItem(12, "ハイボール")};
    struct Case {
        int slot, type;
        std::int64_t total;
    } cases[] = {{0, 0, 12}, {10, 0, 7}, {11, 0, 4}, {13, 0, 5}, {1, 0, 0}, {10, kCouple, 3}};
    for (const Case& c : cases) {
        Filters f;
        f.arrivalSlot = c.slot;
        f.customerType = c.type;
        Analysis a(AnalysisKind::Menu);
        a.recalculate(period(2003, 12, 1, 2003, 12, 31), f, menu, months);
        EXPECT_EQ(a.rows().at(0).value, c.total) << "slot " << c.slot << " type " << c.type;
    }
}

TEST(MenuAnalysis, SeriesKeepsTheLastItemOfAnIdAndNoMenuRanksNothing) {
    MemoryMonths months;
    months.addSlip(2003, 12, 3, {1}, kAtSeven, {{5, 2}});
    MenuCatalogue menu;
    // Id 5 appears twice; both items become rows with the 2 ordered, and the later-listed 二代目
    // ranks first.
    menu.items = {menuItem(5, "初代"), menuItem(6, "別品"), menuItem(5, "二代目")};
    Analysis a(AnalysisKind::Menu);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, menu, months);
    ASSERT_EQ(a.rows().size(), 3u);
    EXPECT_EQ(a.rows()[0].label, "二代目");
    a.buildSeries(2, LineAxis::Days); // "初代", id 5 too: the last item of id 5 is chosen
    EXPECT_EQ(a.keyLabel(), "二代目");
    EXPECT_EQ(a.series().values[2], 2);

    // With an empty menu there is nothing to rank.
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, {}, months);
    EXPECT_TRUE(a.rows().empty());
}

TEST(CustomerAnalysis, TotalsAndCellsGoPastSixteenBits) {
    MemoryMonths months;
    // Two slips of 20000 persons, the second in the vector's second place, give 40000, above
    // 32767; the totals, the day, week and month tables, the ranking and the series all hold it.
    months.addSlip(2003, 12, 2, {20000}, kAtSeven);
    months.addSlip(2003, 12, 2, {0, 20000}, kAtSeven);
    Analysis a(AnalysisKind::Customers);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, {}, months);
    const Aggregation& f = a.figures();
    EXPECT_EQ(f.totals[19], 40000);
    EXPECT_EQ(column(f.days, 19)[1], 40000);
    EXPECT_EQ(column(f.weeks, 19)[0], 40000);
    EXPECT_EQ(column(f.months, 19), std::vector<std::int64_t>{40000});
    EXPECT_EQ(a.rows().front().value, 40000);
    a.buildSeries(1, LineAxis::Weeks);
    EXPECT_EQ(a.series().values.front(), 40000);
}

TEST(MenuAnalysis, IdsUpTo32767AndQuantitiesPastSixteenBitsAreCounted) {
    MemoryMonths months;
    // Id 3001 gets 30000 on each of two days, 60000; 32767 is counted at 7. 40000 and -1 belong to
    // no item and the water item stays at 0.
    months.addSlip(2003, 12, 3, {1}, kAtSeven, {{3001, 30000}, {32767, 7}, {40000, 9}, {-1, 3}});
    months.addSlip(2003, 12, 4, {1}, kAtSeven, {{3001, 30000}});
    MenuCatalogue menu;
    menu.items = {menuItem(3001, "燗酒"), menuItem(32767, "梅酒"), menuItem(2, "水")};
    Analysis a(AnalysisKind::Menu);
    a.recalculate(period(2003, 12, 1, 2003, 12, 31), {}, menu, months);
    ASSERT_EQ(a.rows().size(), 3u); // ids that are no item's are never shown
    EXPECT_EQ(a.rows()[0].label, "燗酒");
    EXPECT_EQ(a.rows()[0].value, 60000);
    EXPECT_EQ(a.rowKey(1), 3001);
    EXPECT_EQ(a.rows()[1].label, "梅酒");
    EXPECT_EQ(a.rows()[1].value, 7);
    EXPECT_EQ(a.rowKey(2), 32767);
    a.buildSeries(1, LineAxis::Months);
    EXPECT_EQ(a.series().values, std::vector<std::int64_t>{60000});
    a.buildSeries(2, LineAxis::Days);
    EXPECT_EQ(a.series().values[2], 7);
    EXPECT_EQ(a.keyLabel(), "梅酒");
}
