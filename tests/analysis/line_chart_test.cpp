/*
 * Checks drawLineChart, which draws a series onto two surfaces: a figure surface that gets the
 * axes and the red line, and a texts surface that gets the same drawing plus the title, point
 * labels and value labels. It returns a LineChart holding a scroll maximum and a LineScale.
 * LineSurfaces gives both surfaces the same height and attaches a PrintRecording to each. Each
 * case then compares the recorded calls as strings such as "scale …", "line x,y x,y r,g,b" and
 * "text x,y words". The last two cases paint the surfaces and check pixels instead.
 */
#include "analysis/line_chart.h"
#include "platform/printing/surface.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace lukana;
using platform::PrintRecording;
using platform::Surface;

namespace {

// The two line surfaces at their window height, each recording what is drawn on it.
struct LineSurfaces {
    // The constructor body runs after the member initialisers, so both recordings already exist
    // when attached. They must be attached before draw for its calls to land on page 0. The height
    // of 1995 twips is one that draw leaves as it is.
    LineSurfaces() {
        for (Surface* s : {&figure, &texts})
            s->setHeightTwips(1995);
        figure.setRecording(figureCalls);
        texts.setRecording(textCalls);
    }
    // The title "【18時】" is drawn on the texts surface only, at -50,2380.
    LineChart draw(const Series& series) {
        return drawLineChart(figure, texts, series, "【18時】");
    }

    Surface figure;
    Surface texts;
    // The fixture keeps these pointers so the calls can be read back after drawing, through
    // page(0) for all calls and texts(0) for text calls alone.
    std::shared_ptr<PrintRecording> figureCalls = std::make_shared<PrintRecording>();
    std::shared_ptr<PrintRecording> textCalls = std::make_shared<PrintRecording>();
};

// Every point gets the label "1日", and there are as many labels as values.
Series seriesOf(std::vector<std::int64_t> values) {
    Series s;
    s.labels.resize(values.size(), "1日");
    s.values = std::move(values);
    return s;
}

// The colour " 255,0,0" ends each call of the joining line, so this keeps the red segments and
// nothing else.
QStringList red(const QStringList& calls) {
    return calls.filter(QStringLiteral(" 255,0,0"));
}

} // namespace

// Each point adds 600 twips to a base of 4200: 12 points give 4200 + 7200 = 11400. The scroll
// maximum stays 0 up to 12 points and then grows: 2 at 13 points, 8 at 14. The x range of the
// scale is 100 per point plus 200, so 12 points give "scale -200,2400 1400,-700".
TEST(LineChart, SurfacesGrowWithThePointsAndScrollPastTwelve) {
    struct Case {
        int points, widthTwips, scrollMaximum;
    };
    for (const Case c : {Case{0, 4200, 0}, {12, 11400, 0}, {13, 12000, 2}, {14, 12600, 8}}) {
        LineSurfaces s;
        const LineChart chart = s.draw(seriesOf(std::vector<std::int64_t>(c.points, 3)));
        EXPECT_EQ(s.figure.widthTwips(), c.widthTwips) << c.points;
        EXPECT_EQ(s.texts.widthTwips(), c.widthTwips) << c.points;
        EXPECT_EQ(s.texts.heightTwips(), 1995);
        EXPECT_EQ(chart.scrollMaximum, c.scrollMaximum) << c.points;
        // The scale holds the point count and the largest value, here 3, or 0 when there are no
        // points.
        EXPECT_EQ(chart.scale, (LineScale{c.points, c.points ? 3.0 : 0.0, 0})) << c.points;
        EXPECT_EQ(s.figureCalls->page(0).filter("scale"),
                  QStringList{QStringLiteral("scale -200,2400 %1,-700").arg(100 * c.points + 200)});
    }
}

// The third point's label stands at x = 100·2 − 10 = 190, cut into pieces drawn one under another.
// Only the texts surface gets them.
TEST(LineChart, RowLabelsStandDownwardsInPiecesUnderTheirPoint) {
    struct Case {
        const char* label;
        QStringList pieces;
    };
    // four pieces would run past the bottom: a number shares its row with its unit
    for (const Case& c : {Case{"12月1日", {"12月", "1日"}},
                          {"0週", {"0", "週"}},
                          {"10月", {"10", "月"}},
                          {"１２月", {"１", "２", "月"}},
                          {"123", {"123"}},
                          {"123週", {"123", "週"}}}) {
        LineSurfaces s;
        Series series = seriesOf({4, 8, 2});
        series.labels[2] = c.label;
        s.draw(series);
        QStringList expected;
        // Piece k stands 230 below the one before it, starting at -50: "12月" at -50 and "1日" at
        // -280.
        for (int k = 0; k < c.pieces.size(); ++k)
            expected << QStringLiteral("190,%1 %2").arg(-50 - 230 * k).arg(c.pieces[k]);
        EXPECT_EQ(s.textCalls->texts(0).filter(QRegularExpression("^190,")), expected) << c.label;
        EXPECT_TRUE(s.figureCalls->texts(0).isEmpty());
    }
}

// The top label at 2100 shows the largest value, the bottom one at 100 shows 0, and the middle one
// at 1100 shows half the largest. Each label's x is −5 − 10·(its length), so it ends left of the
// axis: "  25" (4 characters) stands at -45, and "  12.5" (6 characters) at -65. The value -2
// changes nothing in the scale.
TEST(LineChart, ValueLabelsEndLeftOfTheAxisWithTheMiddleRoundedDown) {
    struct Case {
        std::int64_t max;
        QStringList labels;
    };
    for (const Case& c : {Case{25, {"-45,2100  25", "-35,100  0", "-65,1100  12.5"}},
                          {7, {"-35,2100  7", "-35,100  0", "-55,1100  3.5"}},
                          {1, {"-35,2100  1", "-35,100  0", "-45,1100  .5"}}}) {
        LineSurfaces s;
        const LineChart chart = s.draw(seriesOf({c.max, 0, -2}));
        // The three value labels are the last texts drawn.
        EXPECT_EQ(s.textCalls->texts(0).mid(s.textCalls->texts(0).size() - 3), c.labels);
        EXPECT_EQ(chart.scale.max, double(c.max));
    }
}

// Point i stands at x = 100·i and y = value / largest · 2000: the 5 of a largest 10 gives 1000,
// and −5 gives −1000, below the axis. Both surfaces get the same segments.
TEST(LineChart, PointsJoinInRedScaledToTheLargestValue) {
    LineSurfaces s;
    s.draw(seriesOf({0, 5, 10, -5}));
    const QStringList segments{"line 0,0 100,1000 255,0,0", "line 100,1000 200,2000 255,0,0",
                               "line 200,2000 300,-1000 255,0,0"};
    EXPECT_EQ(red(s.figureCalls->page(0)), segments);
    EXPECT_EQ(red(s.textCalls->page(0)), segments);

    // A single point draws no segment. Its label's first piece "1" stands at -10,-50, and the top
    // value reads 6.
    LineSurfaces single; // one point: its label and the top value, no line
    single.draw(seriesOf({6}));
    EXPECT_TRUE(red(single.textCalls->page(0)).isEmpty());
    EXPECT_TRUE(single.textCalls->texts(0).contains("-10,-50 1"));
    EXPECT_TRUE(single.textCalls->texts(0).contains("-35,2100  6"));
}

// When no value is above zero, both surfaces get the same axes. The x axis runs 100 per point, and
// the tick at 0,1000 is the one drawn. The texts surface adds the title and three labels that all
// read 0.
TEST(LineChart, WithNothingAboveZeroOnlyTheAxesTitleAndThreeZeros) {
    for (const std::vector<std::int64_t>& values :
         {std::vector<std::int64_t>{}, {0, 0, 0}, {-3, -1, -4}}) {
        LineSurfaces s;
        const LineChart chart = s.draw(seriesOf(values));
        const QString end = QString::number(100 * values.size());
        const QStringList axes{
            "fore 0,0,255",        "width 3",      "line 0,0 0,2000", "line 0,0 " + end + ",0",
            "line 0,1000 10,1000", "fore 0,128,0", "width 2",         "font 8"};
        const QString scale =
            "scale -200,2400 " + QString::number(100 * values.size() + 200) + ",-700";
        const QStringList figure = QStringList{"fore 0,0,0", "clear", scale} + axes;
        const QStringList texts =
            QStringList{"fore 0,0,0", "clear", scale, "text -50,2380 【18時】"} + axes +
            QStringList{"text -35,2100  0", "text -35,100  0", "text -35,1100  0", "font 8"};
        EXPECT_EQ(s.figureCalls->page(0), figure);
        EXPECT_EQ(s.textCalls->page(0), texts);
        EXPECT_EQ(chart.scale, (LineScale{int(values.size()), 0, 0}));
    }
}

// These surfaces have no recording, so only the painted image is read.
TEST(LineChart, PictureHasTheLineRisingToTheTopAndTheBlueAxis) {
    Surface figure, texts;
    for (Surface* s : {&figure, &texts})
        s->setHeightTwips(1995);
    drawLineChart(figure, texts, seriesOf({0, 5, 10}), "【18時】");
    const QImage image = figure.image();
    ASSERT_EQ(image.size(), QSize(400, 133));
    // x -200..500 over 400 px, y 2400..-700 over 133 px: (200, 2000) → (228.6, 17.2)
    bool topRed = false;
    // This searches a 7-pixel square around the mapped point (228.6, 17.2) for red.
    for (int y = 14; y <= 20; ++y)
        for (int x = 225; x <= 231; ++x)
            topRed = topRed || image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(topRed);
    // Pixel row 110 maps to about 2400 − 110·3100/133 ≈ −164 units. That lies below the x axis,
    // and no value here is negative.
    for (int y = 110; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
    // (0, 1000) → (114.3, 60)
    EXPECT_EQ(image.pixelColor(114, 60), QColor(0, 0, 255));
}

// The first day of a month carries its month; its label stands whole above the bottom of the
// texts surface, as recorded and as painted.
TEST(LineChart, AMonthsFirstDayLabelStandsWholeAboveTheBottom) {
    // The whole fixture is returned so the caller can read both its recording and its painted
    // image.
    const auto drawn = [](const std::string& first) {
        auto s = std::make_unique<LineSurfaces>();
        Series series = seriesOf({4, 8, 2});
        series.labels = {first, "2日", "3日"};
        s->draw(series);
        return s;
    };
    const auto with = drawn("12月1日");
    const double rowTopAtLeast = -700 - with->texts.lineHeight(); // y grows upwards
    QString rows;
    // Only the first point's label stands at x = -10, and its rows, read in order, must join back
    // into the whole label.
    for (const platform::PrintCall& call : with->textCalls->pages[0])
        if (call.op == platform::PrintOp::Text && call.args[0] == -10) {
            EXPECT_GE(call.args[1], rowTopAtLeast) << call.text.toStdString();
            rows += call.text;
        }
    EXPECT_EQ(rows, "12月1日");

    // The same drawing with an empty first label serves as a baseline. The pixels that differ are
    // the label's ink, and their lowest row must lie above the image's last row.
    const QImage image = with->texts.image();
    const QImage without = drawn("")->texts.image();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.bottom(), image.height() - 1) << "cut at the bottom";
}
