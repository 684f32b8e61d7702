/*
 * Tests the printed bar chart: each test builds ranking rows, runs printBarChart through the print
 * fixtures and checks the recorded page calls in page units, where the page is 2200 wide and 3900
 * high. Rows stand 100 units apart. Each bar runs from the frame's left edge at x 600 toward x
 * 2000 in proportion to the largest value, and its label stands at x 100. The scale figures are
 * printed above and below the frame. The later tests use TestScript with a chosen printer
 * resolution and sheet, then check that label lines stay at 6 points or more, end left of the
 * frame and stand clear of one another.
 */
#include "analysis/bar_printout.h"
#include "chart_fixture.h"
#include "printout_fixture.h"

#include "platform/text/fonts.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

using namespace printout_fixture;
using lukana::platform::Orientation;

namespace {

// Records everything printBarChart prints, using the default condition line unless a test passes a
// longer one.
PrintRecording barPrintout(const std::vector<RankingRow>& rows,
                           const std::string& condition = kCondition) {
    return printed([&] { printBarChart(header(condition), rows); });
}

// The condition line's first piece: a line of the title's size below the period line.
double conditionTop() {
    // The period line stands at y 270, so the condition's first piece starts one 12-point line
    // lower on a page 3900 units high.
    return 270 + lineHeight(12, 3900);
}
// The scale figures under the frame stand a point below it.
const double kUnderFrame = 20 * 3900 / (11 * 1440.0);

// Row n's bar spans y 400+100n to 460+100n, from `end` back to the frame at x 600; for example,
// barAt(1, 2000) gives "fillbox 2000,500 600,560 255,0,0".
QString barAt(int row, double end, const char* colour = "255,0,0") {
    return QStringLiteral("fillbox %1,%2 600,%3 %4")
        .arg(end)
        .arg(400 + 100 * row)
        .arg(460 + 100 * row)
        .arg(colour);
}

} // namespace

// With a one-piece condition the bars start in row 1, so a page holds rows 1 to 33 and the 34th
// key lands in row 1 of page 2.
TEST(BarPrintout, ThirtyFourKeysTakeTwoPagesEachWithHeaderBarsAndFrame) {
    const PrintRecording rec = barPrintout(ranking(34, 10));
    EXPECT_EQ(rec.orientation, Orientation::Portrait);
    ASSERT_EQ(rec.pages.size(), 2u);
    const QStringList first = rec.page(0);
    // The page scale is set at 9 points before the header switches to 12 points for the title.
    EXPECT_EQ(first.mid(0, 3), (QStringList{"font 9", "scale 0,0 2200,3900", "font 12"}));
    for (size_t p = 0; p < 2; ++p) {
        const QStringList texts = rec.texts(p);
        EXPECT_EQ(texts.mid(0, 3), (QStringList{at(200, 100, kTitle), at(400, 270, kPeriod),
                                                at(400, conditionTop(), kCondition)}));
    }
    EXPECT_EQ(calls(rec, 0, "fillbox").size(), 33);
    EXPECT_EQ(calls(rec, 0, "fillbox")[0], barAt(1, 2000));
    EXPECT_EQ(calls(rec, 0, "fillbox")[32], barAt(33, 2000));
    EXPECT_EQ(calls(rec, 1, "fillbox"), QStringList{barAt(1, 2000)});
    // Row 1's label stands 20 below the row top of 500, and its value stands 15 below it at the
    // bar's end.
    EXPECT_TRUE(rec.texts(1).contains(at(100, 520, "34時")));
    EXPECT_TRUE(rec.texts(1).contains(at(2000, 515, " 10 ")));
    // a full page's frame ends 50 below its 33rd bar; the frame of one bar 50 below row 1
    EXPECT_TRUE(first.contains("box 600,480 2000,3810"));
    EXPECT_TRUE(rec.page(1).contains("box 600,480 2000,610"));
    // The largest value sits under the frame's right end, 20 units left of x 2000.
    EXPECT_TRUE(rec.texts(0).contains(at(1980, 3810 + kUnderFrame, " 10")));
}

// The second condition piece takes row 1, so the bars start at row 2 and only 32 fit before the
// page's frame bottom of 3810.
TEST(BarPrintout, TwoPieceConditionStartsTheBarsInRowTwoWithThirtyTwoAPage) {
    const PrintRecording rec = barPrintout(ranking(33, 4), kLongCondition);
    ASSERT_EQ(rec.pages.size(), 2u);
    const QStringList texts = rec.texts(0);
    const QStringList pieces = printPieces(kLongCondition, 45);
    EXPECT_TRUE(texts.contains(at(400, conditionTop(), pieces[0])));
    EXPECT_TRUE(texts.contains(at(400, conditionTop() + lineHeight(12, 3900), pieces[1])));
    EXPECT_EQ(calls(rec, 0, "fillbox").size(), 32);
    EXPECT_EQ(calls(rec, 0, "fillbox")[0], barAt(2, 2000));
    EXPECT_EQ(calls(rec, 1, "fillbox"), QStringList{barAt(2, 2000)});
    // The frame top moves from 480 to 580 because the bars start one row lower.
    EXPECT_TRUE(rec.page(0).contains("box 600,580 2000,3810"));
    EXPECT_TRUE(rec.page(0).contains("line 1300,590 1300,580"));
    // The three scale figures above the frame stand at y 500, each 20 left of the frame's left
    // end, middle and right end.
    for (double x : {580, 1280, 1980})
        EXPECT_EQ(texts.filter(QStringLiteral("%1,500 ").arg(x)).size(), 1) << x;
}

// Fifteen full pages hold 495 bars and the last page holds 6, so key 501 is in row 6, with its
// label at 1000+20 and the frame closing at 460+600+50.
TEST(BarPrintout, FiveHundredOneKeysFillSixteenPagesTheLastWithSixBars) {
    const PrintRecording rec = barPrintout(ranking(501, 1));
    ASSERT_EQ(rec.pages.size(), 16u);
    for (size_t p = 0; p < 15; ++p)
        EXPECT_EQ(calls(rec, p, "fillbox").size(), 33);
    EXPECT_EQ(calls(rec, 15, "fillbox").size(), 6);
    EXPECT_TRUE(rec.texts(15).contains(at(100, 1020, "501時")));
    EXPECT_TRUE(rec.page(15).contains("box 600,480 2000,1110"));
}

// Five keys that are all zero print no bars. The frame is the height one row gives, and after the
// three header lines only six zero figures remain, none of them a label.
TEST(BarPrintout, AllZeroRankingPrintsAnEmptyFrameWithSixZeroFigures) {
    const PrintRecording rec = barPrintout(ranking(5, 0));
    ASSERT_EQ(rec.pages.size(), 1u);
    EXPECT_TRUE(calls(rec, 0, "fillbox").isEmpty());
    EXPECT_TRUE(rec.page(0).contains("box 600,480 2000,610"));
    const QStringList texts = rec.texts(0).mid(3);
    EXPECT_EQ(texts.size(), 6);
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^\\d+,[\\d.]+  0$"))).size(), 6);
}

// Each case ranks `top` first and `value` second; row 2's bar ends at 600 + 1400*value/top, for
// example 600 + 1400*5/10 = 1300. The middle scale figure is top/2, printed without a zero before
// the point (" .5").
TEST(BarPrintout, BarsValuesAndScaleFollowTheLargestValue) {
    struct Case {
        std::int64_t top, value;
        double end;
        QString middle;
    };
    const Case cases[] = {
        {10, 5, 1300, " 5"}, {25, 0, 600, " 12.5"}, {7, 7, 2000, " 3.5"}, {1, 1, 2000, " .5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        const PrintRecording rec = barPrintout(ranking({c.top, c.value}));
        EXPECT_EQ(calls(rec, 0, "fillbox")[1], barAt(2, c.end));
        const QStringList texts = rec.texts(0);
        // Row 2's bar top is 600, so its value stands at y 615 at the bar's end; a zero value
        // stands on the frame's edge at x 600.
        EXPECT_TRUE(texts.contains(at(c.end, 615, QStringLiteral(" %1 ").arg(c.value))));
        // Two rows close the frame at 660+50=710; the same middle figure also appears above the
        // frame at y 400.
        EXPECT_TRUE(texts.contains(at(1280, 710 + kUnderFrame, c.middle)));
        EXPECT_TRUE(texts.contains(at(1280, 400, c.middle)));
    }
}

// The lines as their lengths cut them, in the size the length gives where the lines stand apart
// at it, else smaller, one pitch apart, at least 32 units; the next label at 9 points again.
// (Longer labels keep to 6 points: below.)
TEST(BarPrintout, LongLabelsShrinkAndSplitThenTheNextIsBackAtNinePoints) {
    // Rows 0 to 2 get labels of 16, 17 and 40 characters; row 4's default label "5時" shows the
    // size returning to 9 points after them.
    std::vector<RankingRow> rows = ranking(5, 3);
    rows[0].label = std::string(16, 'a');
    rows[1].label = std::string(17, 'b');
    rows[2].label = std::string(40, 'c');
    const PrintRecording rec = barPrintout(rows);
    const std::vector<analysis_fixtures::SizedText> texts =
        analysis_fixtures::sizedTexts(rec.pages[0]);
    struct Case {
        double top, points;
        bool partsSize; // the lines stand apart at the size the length gives
        QStringList lines;
    };
    const Case cases[] = {
        {520, 9, true, {QString(16, 'a')}},
        {590, 7, false, {QString(16, 'b'), "b"}},
        {690, 6, true, {QString(19, 'c'), QString(19, 'c'), "cc"}},
        {920, 9, true, {"5時"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        std::vector<analysis_fixtures::SizedText> lines;
        // Only label texts at x 100 within 90 units below each case's first line count, so a
        // neighbouring row's lines stay out.
        for (const auto& t : texts)
            if (t.x == 100 && t.y >= c.top && t.y < c.top + 90)
                lines.push_back(t);
        ASSERT_GE(lines.size(), std::size_t(c.lines.size()));
        // A single line has no pitch to measure, so it is given the 32-unit minimum and passes
        // that check.
        const double pitch = lines.size() > 1 ? lines[1].y - lines[0].y : 32;
        EXPECT_GE(pitch, 32);
        for (int j = 0; j < c.lines.size(); ++j) {
            EXPECT_EQ(lines[j].text, c.lines[j]);
            EXPECT_DOUBLE_EQ(lines[j].y, c.top + pitch * j);
            EXPECT_TRUE(c.partsSize ? lines[j].points == c.points : lines[j].points < c.points)
                << lines[j].points;
        }
    }
}

// The labels on a 150 dpi printer, each drawn rect, as wide as the text measured there and as
// high as a line of its font there, ends left of the frame and below the line above it.
TEST(BarPrintout, KeyLabelsEndLeftOfTheFrameOnLinesThatDoNotOverlapAt150Dpi) {
    const std::string japanese16 = "鶏の唐揚げ甘酢あんかけ定食大盛り";
    const std::vector<std::string> labels{
        japanese16,
        "WWWWWWWWWWWWWWWW",
        japanese16 + "鶏",
        "Chicken Curry Rice Special",
        "Spaghetti Carbonara with Bacon and Egg",
        japanese16 + japanese16 + "鶏の唐揚げ甘酢あ",
        japanese16 + japanese16 + japanese16 + "鶏の唐揚げ甘酢あんかけ定食大盛", // 63
    };
    std::vector<RankingRow> rows = ranking(int(labels.size()), 5);
    for (std::size_t i = 0; i < labels.size(); ++i)
        rows[i].label = labels[i];
    TestScript script;
    script.printerAt(150);
    printBarChart(header(), rows);
    ASSERT_EQ(script.printouts().size(), 1u);
    const PrintRecording rec = script.printouts()[0];
    ASSERT_EQ(rec.dotsPerInch, 150);

    // A line's height in page units: the page of 3900 units is 11 inches high.
    const QImage printer = [] {
        // A 1×1 image set to 150 dots per inch serves as the paint device, so QFontMetricsF
        // measures heights as that printer would.
        QImage device(1, 1, QImage::Format_Mono);
        device.setDotsPerMeterX(int(std::lround(150 / 0.0254)));
        device.setDotsPerMeterY(int(std::lround(150 / 0.0254)));
        return device;
    }();
    const auto lineHeight = [&](double points) {
        QFont font = lukana::platform::pageFont();
        font.setPointSizeF(points);
        // Converts a height in pixels to page units: pixels/150 gives inches, and the 11-inch page
        // is 3900 units high.
        return QFontMetricsF(font, &printer).height() / 150 * 3900 / 11;
    };

    double points = 0;
    double previousBottom = 0;
    int drawn = 0;
    // FontSize calls come before the texts they size, so `points` holds the size in force for each
    // label line that follows.
    for (const lukana::platform::PrintCall& call : rec.pages[0]) {
        if (call.op == lukana::platform::PrintOp::FontSize)
            points = call.args[0];
        if (call.op != lukana::platform::PrintOp::Text || call.args[0] != 100)
            continue;
        const double left = call.args[0], top = call.args[1];
        SCOPED_TRACE(call.text.toStdString() + " at " + std::to_string(points));
        ++drawn;
        // The recorded width is the text's measured width at this resolution, so the line must end
        // before the frame's left edge at x 600.
        EXPECT_LT(left + call.width, 600) << "the frame's left edge";
        EXPECT_GE(top, previousBottom) << "the line above";
        // The next label line must start at or below the bottom of this one, which is its top plus
        // a line at its font size.
        previousBottom = top + lineHeight(points);
    }
    EXPECT_GE(drawn, int(labels.size()));
}

// On the narrowest sheet upright and on A4 lying down, no key label is drawn below 6 points, and
// none reaches the frame: one too long for the lines its row holds keeps its first characters,
// cut with "…".
TEST(BarPrintout, LongKeyLabelsStayAtSixPointsCutAfterTheirStart) {
    // The labels mix wide CJK text, narrow Latin text and a 129-character run, so both limits come
    // into play: too long to fit at 6 points, and more lines than a row holds.
    const std::string wide =
        "鶏の唐揚げ甘酢あんかけ定食大盛り特選黒毛和牛鶏の唐揚げ甘酢あんかけ定食"
        "大盛り特選黒毛和牛鶏の唐揚げ甘酢あんかけ定食大盛り特選黒毛和牛"; // 63
    const std::vector<std::string> labels{
        wide,
        "Premium Single Malt Whisky Aged Twenty One Years On The Rocks W", // 63
        std::string(129, 'd'),
        "Spaghetti Carbonara with Bacon and Egg",
    };
    std::vector<RankingRow> rows = ranking(int(labels.size()), 5);
    for (std::size_t i = 0; i < labels.size(); ++i)
        rows[i].label = labels[i];
    // Sheets sized and turned so that page units are as short as the tests allow.
    const std::pair<lukana::platform::Sheet, Orientation> sheets[] = {
        {lukana::platform::kSheetB5, Orientation::Portrait},
        {lukana::platform::kSheetA4, Orientation::Landscape}};
    for (const auto& [sheet, orientation] : sheets) {
        SCOPED_TRACE(orientation == Orientation::Portrait ? "B5 upright" : "A4 lying");
        TestScript script;
        script.printerAt(150, sheet, orientation);
        printBarChart(header(), rows);
        ASSERT_EQ(script.printouts().size(), 1u);
        const std::vector<lukana::platform::PrintCall> page = script.printouts()[0].pages[0];
        const std::vector<PrintedLine> printed = linesAt(page, 100);
        std::vector<double> bars; // each a row's top, 20 above its bar
        for (const lukana::platform::PrintCall& call : page)
            if (call.op == lukana::platform::PrintOp::FilledBox)
                bars.push_back(call.args[1] - 20);
        ASSERT_EQ(bars.size(), labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(labels[i]);
            const double top = bars[i];
            std::vector<PrintedLine> lines;
            std::copy_if(printed.begin(), printed.end(), std::back_inserter(lines),
                         [&](const PrintedLine& l) { return l.y >= top && l.y < top + 100; });
            ASSERT_FALSE(lines.empty());
            for (const PrintedLine& line : lines) {
                EXPECT_GE(line.points, 6) << line.text.toStdString();
                EXPECT_LT(100 + line.width, 600) << line.text.toStdString();
            }
            // A cut label must still read as the label's opening characters; the CJK label and the
            // run of 'd's, at least, end with "…".
            EXPECT_TRUE(readAsTheStartOf(lines, labels[i]));
            if (i == 0 || i == 2) {
                EXPECT_TRUE(lines.back().text.endsWith(u'…')) << lines.back().text.toStdString();
            }
        }
    }
}

// At a printer's full resolution, on sheets low enough that a key label's lines at 6 points are
// higher than their pitch, each line stands clear of the one above it by half a point or more:
// lines placed a line apart touch, and on another resolution's rounding overlap.
TEST(BarPrintout, KeyLabelLinesHigherThanTheirPitchStandClearAt1200Dpi) {
    // Wide and narrow 63-character labels alternate, so every row's label splits at 6 points.
    const std::string wide =
        "鶏の唐揚げ甘酢あんかけ定食大盛り特選黒毛和牛鶏の唐揚げ甘酢あんかけ定食"
        "大盛り特選黒毛和牛鶏の唐揚げ甘酢あんかけ定食大盛り特選黒毛和牛"; // 63
    const std::string narrow = "Premium Single Malt Whisky Aged Twenty One Years On The Rocks W";
    std::vector<RankingRow> rows = ranking(4, 5);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].label = i % 2 ? narrow : wide;
    const struct {
        const char* name;
        lukana::platform::Sheet sheet;
        Orientation orientation;
    } sheets[] = {
        {"ISO B5 upright", lukana::platform::kSheetB5, Orientation::Portrait},
        {"JIS B5 upright", {(182 - 7) / 25.4, (257 - 7) / 25.4}, Orientation::Portrait},
        {"A4 lying", lukana::platform::kSheetA4, Orientation::Landscape},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.name);
        TestScript script;
        script.printerAt(1200, s.sheet, s.orientation);
        printBarChart(header(), rows);
        ASSERT_EQ(script.printouts().size(), 1u);
        const PrintRecording rec = script.printouts()[0];
        // Half a point is 10 twips; scaling by 3900 over the page height in twips gives it in page
        // units.
        const double halfPoint = 10 * 3900 / rec.pageHeightTwips();
        double previousBottom = 0;
        std::size_t lines = 0;
        for (const lukana::platform::PrintCall& call : rec.pages[0]) {
            if (call.op != lukana::platform::PrintOp::Text || call.args[0] != 100)
                continue;
            SCOPED_TRACE(call.text.toStdString());
            const double top = call.args[1];
            ++lines;
            EXPECT_GE(top - previousBottom, halfPoint);
            // The recorded height is the line's height at 1200 dpi, so the next line's gap is
            // measured from the ink box actually placed.
            previousBottom = top + call.height;
        }
        EXPECT_GT(lines, rows.size()) << "labels on several lines";
    }
}
