/*
 * Builds worst-case report content and runs every bar, pie, line and table printout on each sheet
 * in kSheets, one SCOPED_TRACE per pair. The headers carry the long customer condition line and a
 * menu condition line, the menu rows alternate a wide and a narrow 63-character name, and the hour
 * rows go past 24. Each printout is passed with a sheet to printedOn, and the recording it returns
 * is checked with textsApartOnTheSheet and piesOnTheSheet. The line charts get 42 days so their
 * labels run past one month into the next.
 */
#include "analysis/bar_printout.h"
#include "analysis/line_printout.h"
#include "analysis/pie_printout.h"
#include "analysis/table_printout.h"
#include "printout_fixture.h"
#include "sheet_layout.h"

#include <gtest/gtest.h>

using namespace printout_fixture;
using namespace sheet_layout;

namespace printout_matrix {

// 63 characters, wide and narrow.
const std::string kWideName = [] {
    // Three copies of a 21-character piece give 63 characters; each takes several bytes in UTF-8,
    // so the byte length is far above 63.
    std::string name;
    for (int i = 0; i < 3; ++i)
        name += "鶏の唐揚げ甘酢あんかけ定食大盛り特選黒毛和牛";
    return name;
}();
// Counted out, this is 63 single-byte characters, the same character count as kWideName.
const std::string kNarrowName = "Premium Single Malt Whisky Aged Twenty One Years On The Rocks W";

const ReportHeader kCustomer{kTitle, kPeriod, kLongCondition};
// Title, period line and condition line of the menu header; the condition line is long enough to
// be split over more than one printed line.
const ReportHeader kMenu{"売れ筋メニューレポート",
                         "【売れ筋メニュー2003年12月 1日～2003年12月31日 ",
                         " 曜日:全て  時間帯:全て  客層:詳細設定  男性: 0人ピタ  女性: 0人ピタ  "
                         "男児: 0人ピタ  女児: 0人ピタ  分類:全て(上位10品)】"};

// 31 rows, more than the 24 hours of a day, labelled 0時 to 30時; values fall by 3000 from 99999 to
// 9999 at h = 30, so every value has at least four digits.
std::vector<RankingRow> hours() {
    std::vector<RankingRow> rows;
    for (int h = 0; h < 31; ++h)
        rows.push_back({h + 1, std::to_string(h) + "時", 99999 - 3000 * h});
    return rows;
}

// 34 rows with the narrow name at even indexes and the wide one at odd; values fall by 2000 from
// 99999 to 33999.
std::vector<RankingRow> menus() {
    std::vector<RankingRow> rows;
    for (int i = 0; i < 34; ++i)
        rows.push_back({i + 1, i % 2 ? kWideName : kNarrowName, 99999 - 2000 * i});
    return rows;
}

// Turns each ranking row into the three text columns of a table line: rank, label and value.
std::vector<TableLine> tableOf(const std::vector<RankingRow>& rows) {
    std::vector<TableLine> lines;
    for (const RankingRow& r : rows)
        lines.push_back(
            {QString::number(r.rank), QString::fromStdString(r.label), QString::number(r.value)});
    return lines;
}

// A full page of days, and the next.
Series days(int count) {
    Series s;
    for (int i = 0; i < count; ++i) {
        // Indexes 0 to 30 are 1 to 31 December, and from index 31 the labels restart at 1月1日;
        // days(42) gives 31 December and 11 January labels. Values cycle through seven steps from
        // 100 to 322.
        s.labels.push_back(i < 31 ? "12月" + std::to_string(i + 1) + "日"
                                  : "1月" + std::to_string(i - 30) + "日");
        s.values.push_back(100 + 37 * (i % 7));
    }
    return s;
}

} // namespace printout_matrix

// Every chart and table printout on both sheet sizes in both orientations, with the long names
// of the menu analysis: each text on the sheet, clear of the others, of every rule and frame,
// of the bars and of the pie.
TEST(ChartPrintouts, EveryTextStaysOnTheSheetApartFromRulesWedgesAndEachOther) {
    using namespace printout_matrix;
    struct Printout {
        const char* name;
        std::function<void()> print;
    };
    const Printout printouts[] = {
        {"customer bar", [] { printBarChart(kCustomer, hours()); }},
        {"menu bar", [] { printBarChart(kMenu, menus()); }},
        {"customer pie", [] { printPieChart(kCustomer, hours()); }},
        {"menu pie", [] { printPieChart(kMenu, menus()); }},
        {"customer line",
         [] {
             // The key label is appended in brackets to the title, as the headline's keyTitle
             // does, lengthening the heading.
             printLineChart({kTitle + "【19時】", kPeriod, kLongCondition}, days(42));
         }},
        {"menu line",
         [] {
             printLineChart(
                 {kMenu.title + "【" + kWideName + "】", kMenu.periodLine, kMenu.conditionLine},
                 days(42));
         }},
        {"customer table", [] { printRankingTable(kCustomer, tableOf(hours()), [](bool) {}); }},
        {"menu table", [] { printRankingTable(kMenu, tableOf(menus()), [](bool) {}); }},
    };
    // Eight printouts over every sheet in kSheets; the trace names both so that a failure points
    // to one pair.
    for (const Printout& printout : printouts)
        for (const Sheet& sheet : kSheets) {
            SCOPED_TRACE(std::string(printout.name) + " on " + sheet.name);
            const PrintRecording rec = printedOn(sheet, printout.print);
            EXPECT_TRUE(textsApartOnTheSheet(rec));
            EXPECT_TRUE(piesOnTheSheet(rec));
        }
}
