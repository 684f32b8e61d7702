/*
 * Checks printLineChart, which prints a header of title, period and condition and then the series
 * as a red line over blue axes, 41 points to a page. printed() runs the print and returns the
 * PrintRecording, whose pages are compared as strings. A continuation page repeats the header and
 * draws only its own points, from x 0 again. Further cases check labels cut into downward rows,
 * the choice of labelled points on a portrait sheet, wrapped condition lines, and printing a
 * chosen page range.
 */
#include "analysis/line_printout.h"
#include "printout_fixture.h"

#include <map>

#include <gtest/gtest.h>

using namespace printout_fixture;
using lukana::platform::Orientation;

namespace {

// The key title is the fixture's title followed by "【9時】". It is printed first in the header, at
// -100,2300.
const std::string kKeyTitle = kTitle + "【9時】";

// Every point gets the same value and the label "x".
Series series(int count, std::int64_t value = 1) {
    Series s;
    for (int i = 0; i < count; ++i) {
        s.values.push_back(value);
        s.labels.push_back("x");
    }
    return s;
}

// The header is passed in the order title, period, condition.
PrintRecording linePrintout(const Series& s, const std::string& condition = kCondition) {
    return printed([&] { printLineChart({kKeyTitle, kPeriod, condition}, s); });
}

QStringList redLines(const PrintRecording& rec, size_t page) {
    return calls(rec, page, "line").filter(" 255,0,0");
}

// These are the last seven calls on a page. The x axis runs 100 per segment drawn on that page: 40
// segments give 4000, and a page with one point gives 0.
QStringList axes(double length) {
    return {"fore 0,0,255",
            "width 3",
            "line 0,0 0,2000",
            QStringLiteral("line 0,0 %1,0").arg(length),
            "line 0,1000 10,1000",
            "fore 0,0,0",
            "width 1"};
}

} // namespace

// 41 points make 40 segments. All values equal the largest, so the last segment runs at y 2000
// from 3900 to 4000. The header lines stand 100 apart, below font 12.
TEST(LinePrintout, FortyOnePointsFillOneLandscapePage) {
    const PrintRecording rec = linePrintout(series(41));
    EXPECT_EQ(rec.orientation, Orientation::Landscape);
    ASSERT_EQ(rec.pages.size(), 1u);
    const QStringList page = rec.page(0);
    EXPECT_EQ(page.mid(0, 5), (QStringList{"scale -200,2400 4000,-700", "font 12",
                                           "text -100,2300 " + QString::fromStdString(kKeyTitle),
                                           "text -50,2200 " + QString::fromStdString(kPeriod),
                                           "text -50,2100 " + QString::fromStdString(kCondition)}));
    EXPECT_EQ(page.mid(page.size() - 7), axes(4000));
    EXPECT_EQ(redLines(rec, 0).size(), 40);
    EXPECT_EQ(redLines(rec, 0).last(), "line 3900,2000 4000,2000 255,0,0");
}

// With 42 points, page 2 holds a single point. It gets no segment and an axis of length 0, but its
// label "x" still stands at -10,-50. 301 points need 8 pages, since 7·41 = 287. The last page
// holds 14 points, so 13 segments and an axis of 1300.
TEST(LinePrintout, AContinuationPageRepeatsTheHeaderAndStartsAtItsFirstPoint) {
    const PrintRecording two = linePrintout(series(42));
    ASSERT_EQ(two.pages.size(), 2u);
    EXPECT_EQ(two.texts(1), (QStringList{at(-100, 2300, kKeyTitle), at(-50, 2200, kPeriod),
                                         at(-50, 2100, kCondition), at(-10, -50, "x")}));
    EXPECT_TRUE(redLines(two, 1).isEmpty());
    EXPECT_EQ(two.page(1).mid(two.page(1).size() - 7), axes(0));

    const PrintRecording eight = linePrintout(series(301));
    ASSERT_EQ(eight.pages.size(), 8u);
    EXPECT_EQ(redLines(eight, 6).size(), 40);
    EXPECT_EQ(redLines(eight, 7).size(), 13);
    EXPECT_EQ(eight.page(7).mid(eight.page(7).size() - 7), axes(1300));
}

// Values 0, 5 and 10 against a largest 10 stand at heights 0, 1000 and 2000.
TEST(LinePrintout, PointsStandAtTheirShareOfTheLargestValue) {
    Series s = series(3);
    s.values = {0, 5, 10};
    const PrintRecording rec = linePrintout(s);
    EXPECT_EQ(redLines(rec, 0),
              (QStringList{"line 0,0 100,1000 255,0,0", "line 100,1000 200,2000 255,0,0"}));
}

// In print, every run of digits and every other character takes a row of its own, 80 below the one
// before: "12月1日" becomes four rows. An empty label prints nothing.
TEST(LinePrintout, LabelsRunDownwardWithARunOfDigitsToARow) {
    struct Case {
        std::string label;
        QStringList rows;
    };
    const Case cases[] = {{"10週", {"10", "週"}},   {"123", {"123"}},
                          {"123週", {"123", "週"}}, {"12月1日", {"12", "月", "1", "日"}},
                          {"1日", {"1", "日"}},     {"", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The first point is labelled whatever stride the labels' width asks for.
        Series s = series(2);
        s.labels[0] = c.label;
        const QStringList texts =
            linePrintout(s).texts(0).filter(QRegularExpression(QStringLiteral("^-10,")));
        QStringList expected;
        for (int k = 0; k < c.rows.size(); ++k)
            expected << at(-10, -50 - 80 * k, c.rows[k]);
        EXPECT_EQ(texts, expected);
    }
}

namespace {

// The days of January to April 2003 as the day rows label them: "1月1日", "2日", … "2月1日".
Series daysOfFourMonths() {
    // Each point's value is its day of the month. The 120 points fill three pages of 41, 41 and
    // 38.
    Series s;
    const int days[] = {31, 28, 31, 30};
    for (int month = 1; month <= 4; ++month)
        for (int day = 1; day <= days[month - 1]; ++day) {
            s.values.push_back(day);
            s.labels.push_back(day == 1 ? std::to_string(month) + "月1日"
                                        : std::to_string(day) + "日");
        }
    return s;
}

// The tops of the labels of a page by their left edge: the first label row's text and width.
std::map<double, std::pair<QString, double>> labelTops(const PrintRecording& rec, size_t page) {
    // Only text at y -50, the first row of a label, is kept, keyed by its x. The map orders the
    // labels from left to right.
    std::map<double, std::pair<QString, double>> tops;
    for (const lukana::platform::PrintCall& call : rec.pages[page])
        if (call.op == lukana::platform::PrintOp::Text && call.args[1] == -50)
            tops[call.args[0]] = {call.text, call.width};
    return tops;
}

} // namespace

// Where the labels of a portrait sheet stand at every other point only, the first of each month
// is labelled all the same, and its neighbours give way to it.
TEST(LinePrintout, EveryFirstOfAMonthIsLabelledWhereOnlySomePointsAre) {
    const Series s = daysOfFourMonths();
    TestScript script;
    script.printerAt(1200, lukana::platform::kSheetA4, Orientation::Portrait);
    printLineChart({kKeyTitle, kPeriod, kCondition}, s);
    ASSERT_EQ(script.printouts().size(), 1u);
    const PrintRecording rec = script.printouts()[0];
    ASSERT_EQ(rec.pages.size(), 3u);
    for (size_t page = 0; page < rec.pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        const auto tops = labelTops(rec, page);
        // The last page holds 120 − 82 = 38 points.
        const int points = std::min(41, s.count() - 41 * int(page));
        ASSERT_GE(tops.size(), 2u);
        // Fewer labels than points means the sheet labels only some points.
        EXPECT_LT(int(tops.size()), points); // not every point is labelled
        // Each label ends before the next one begins.
        for (auto left = tops.begin(), right = std::next(left); right != tops.end();
             ++left, ++right)
            EXPECT_LT(left->first + left->second.second, right->first)
                << right->second.first.toStdString();
        // Each "月1日" label must have its first row at x = 100·position − 10, reading the month
        // number. On page 1, "2月1日" is at position 31, so x 3090, and reads "2".
        for (int position = 0; position < points; ++position) {
            const std::string& label = s.labels[size_t(41 * page + position)];
            if (label.find("月1日") == std::string::npos)
                continue;
            SCOPED_TRACE(label);
            const auto top = tops.find(100.0 * position - 10);
            ASSERT_NE(top, tops.end());
            EXPECT_EQ(top->second.first.toStdString(), label.substr(0, label.find("月")));
        }
    }
    // The turn of the first page's month: 29日, 2月1日, 3日, 5日, where 31日 gives way.
    QStringList turn;
    // x from 2690 to 3490 covers positions 27 to 35, that is 28日 to 5日. Every other point is
    // labelled, but 31日 is dropped so that 2月1日 can stand.
    for (const auto& [x, row] : labelTops(rec, 0))
        if (x >= 2690 && x <= 3490)
            turn << row.first;
    EXPECT_EQ(turn.join(u' ').toStdString(), "29 2 3 5");
}

// Twenty zero values print the three header lines, no red segment and an x axis of length 0.
TEST(LinePrintout, AllZeroSeriesPrintsTheHeaderAndAxesOnly) {
    const PrintRecording rec = linePrintout(series(20, 0));
    ASSERT_EQ(rec.pages.size(), 1u);
    EXPECT_EQ(rec.texts(0).size(), 3);
    EXPECT_TRUE(redLines(rec, 0).isEmpty());
    EXPECT_EQ(rec.page(0).mid(rec.page(0).size() - 7), axes(0));
}

// A condition of 46 characters splits into 45 and 1. The second piece stands 100 lower, at 2000,
// the top of the plot area.
TEST(LinePrintout, ConditionPiecesRunDownIntoThePlotArea) {
    const std::string condition = std::string(46, 'x');
    const QStringList texts = linePrintout(series(1), condition).texts(0);
    EXPECT_EQ(texts.mid(2, 2),
              (QStringList{at(-50, 2100, std::string(45, 'x')), at(-50, 2000, "x")}));
}

// 330 points need 9 pages, since 8·41 = 328. The range "2-3" prints just those two pages, and each
// is the same as in the full printout.
TEST(LinePrintout, PagesTwoToThreeOfNinePrintTwoPages) {
    const PrintRecording all = linePrintout(series(330));
    ASSERT_EQ(all.pages.size(), 9u);
    TestScript script;
    script.printerPages({QPageRanges::fromString(QStringLiteral("2-3"))});
    printLineChart({kKeyTitle, kPeriod, kCondition}, series(330));
    ASSERT_EQ(script.printouts().size(), 1u);
    const PrintRecording chosen = script.printouts()[0];
    ASSERT_EQ(chosen.pages.size(), 2u);
    EXPECT_EQ(chosen.texts(0), all.texts(1));
    EXPECT_EQ(chosen.texts(1), all.texts(2));
    EXPECT_EQ(redLines(chosen, 1), redLines(all, 2));
}
