#include "analysis/bar_chart.h"
#include "analysis/chart_viewport.h"
#include "chart_fixture.h"
#include "platform/text/screen_fit.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace lukana;
using namespace analysis_fixtures;

namespace {

struct BarSurfaces : RankingSurfaces {
    std::optional<int> draw(const Analysis& a) {
        return drawBarChart(figure.surface, texts.surface, a, scale);
    }
};

std::vector<std::pair<std::string, int>> items(int n, int value = 1) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back("品" + std::to_string(i), value);
    return out;
}

// The calls after the last one that matches.
QStringList after(const QStringList& calls, const QString& call) {
    return calls.mid(calls.lastIndexOf(call) + 1);
}

} // namespace

TEST(BarChart, SurfaceHeightAndScrollMaximumFollowTheNumberOfKeys) {
    struct Case {
        int keys, heightTwips, scrollMaximum;
    };
    for (const Case c : {Case{1, 2100, 0}, Case{6, 5100, 0}, Case{7, 5700, 6}}) {
        BarSurfaces s;
        EXPECT_EQ(s.draw(*menuRanking(items(c.keys))), c.scrollMaximum) << c.keys;
        EXPECT_EQ(s.texts.surface.heightTwips(), c.heightTwips);
        EXPECT_EQ(s.figure.surface.heightTwips(), c.heightTwips);
        EXPECT_EQ(s.scale, (RankingScale{c.keys, 1, 0}));
    }
    BarSurfaces s;
    EXPECT_EQ(s.draw(*customerRanking({})), 108);
    EXPECT_EQ(s.texts.surface.heightTwips(), 15900);
    EXPECT_EQ(rankingScrollMaximum(600 * 501 + 1500), 2970); // past 32767 twips of offset
}

TEST(BarChart, DrawsHeadlineFrameBarsValuesAndScaleInOrder) {
    BarSurfaces s;
    s.draw(*menuRanking({{"ビール", 57}, {"枝豆", 19}}));
    const QStringList frame{"fore 0,0,255",
                            "width 3",
                            "line 0,0 2000,0",
                            "line 0,200 2000,200",
                            "line 2000,0 2000,200",
                            "line 0,0 0,200",
                            "line 1000,10 1000,0",
                            "line 1000,200 1000,190",
                            "fore 0,0,0",
                            "width 1",
                            "font 9"};
    QStringList figure = QStringList{"clear", "scale -50,-100 2050,600"} + frame;
    figure << "fillbox 2000,20 0,80 255,0,0"
           << "fillbox 666.6666667,120 0,180 255,0,0";
    EXPECT_EQ(after(s.figure.calls(), "clear"), figure.mid(1));
    QStringList texts{"scale -850,-300 2150,400",
                      "text -800,-250 【売れ筋メニュー 2003年 12月 1日～ 2003年 12月 31日 ",
                      "text -400,-180  曜日:全て  時間帯:全て  客層:全て  分類:全て】"};
    texts << frame;
    texts << "text -830,40 ビール"
          << "fillbox 2000,20 0,80 255,0,0"
          << "text 2000,35  57 "
          << "text -830,140 枝豆"
          << "fillbox 666.6666667,120 0,180 255,0,0"
          << "text 666.6666667,135  19 "
          << "font 10"
          << "text -50,-70  0"
          << "text 950,-70  28.5"
          << "text 1950,-70  57"
          << "font 9";
    EXPECT_EQ(after(s.texts.calls(), "clear"), texts);
}

TEST(BarChart, ScaleValuesHaveNoZeroBeforeThePoint) {
    BarSurfaces s;
    s.draw(*menuRanking({{"a", 1}, {"b", 0}}));
    EXPECT_EQ(s.texts.recording->texts(0).mid(4),
              (QStringList{"-830,140 b", "0,135  0 ", "-50,-70  0", "950,-70  .5", "1950,-70  1"}));
}

TEST(BarChart, AllZeroRankingDrawsFrameHeadlineAndZeroScaleOnly) {
    BarSurfaces s;
    EXPECT_EQ(s.draw(*customerRanking({})), 108);
    const QStringList calls = after(s.texts.calls(), "clear");
    EXPECT_EQ(calls.filter("fillbox").size(), 0);
    EXPECT_EQ(calls.filter("line ").size(), 6);
    EXPECT_EQ(s.texts.recording->texts(0),
              (QStringList{"-800,-250 【集客状況 2003年 12月 1日～ 2003年 12月 31日 ",
                           "-400,-180  曜日:全て  客層:全て", "-50,-70  0", "950,-70  0",
                           "1950,-70  0"}));
    EXPECT_EQ(s.scale, (RankingScale{24, 0, 0}));
}

// The lines as their lengths cut them, each label's lines in one size no larger than its length
// gives, one pitch apart, at least 25 units; every value drawn at 9 points again.
TEST(BarChart, LongLabelsGoSmallerInPieces) {
    const std::string l16 = "一二三四五六七八九十一二三四五六";
    const std::string l17 = l16 + "七";
    const std::string l40 = l16 + l16 + "ABCDEFGH";
    BarSurfaces s;
    s.draw(*menuRanking({{l16, 3}, {l17, 2}, {l40, 1}}));
    const std::vector<SizedText> texts = sizedTexts(s.texts.recording->pages[0]);
    struct Case {
        double top, points;
        QStringList lines;
    };
    const Case cases[] = {
        {40, 9, {QString::fromStdString(l16)}},
        {120, 7, {"一二三四五六七八九十一", "二三四五六七"}},
        {220,
         6,
         {"一二三四五六七八九十一二三四", "五六一二三四五六七八九十一二", "三四五六ABCDEFGH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        std::vector<SizedText> lines;
        for (const SizedText& t : texts)
            if (t.x == -830 && t.y >= c.top && t.y < c.top + 80)
                lines.push_back(t);
        ASSERT_EQ(int(lines.size()), c.lines.size());
        const double pitch = lines.size() > 1 ? lines[1].y - lines[0].y : 25;
        EXPECT_GE(pitch, 25);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            EXPECT_EQ(lines[j].text, c.lines[int(j)]);
            EXPECT_DOUBLE_EQ(lines[j].y, c.top + pitch * double(j));
            EXPECT_EQ(lines[j].points, lines[0].points);
            EXPECT_LE(lines[j].points, c.points);
            EXPECT_GE(lines[j].points, platform::kSmallestScreenPoints);
        }
    }
    for (const SizedText& t : texts)
        EXPECT_TRUE(t.y < 0 || !t.text.endsWith(u' ') || t.points == 9) << t.text.toStdString();
}

// A value beside a bar near the largest goes behind the frame: no value text spans the frame's
// right edge, and the edge's outer half, which no bar reaches, stays as blue beside every value
// as where no value is drawn.
TEST(BarChart, ValuesOnScreenNeverCrossTheFramesRightEdge) {
    BarSurfaces s;
    s.draw(*menuRanking({{"a", 1000}, {"b", 999}, {"c", 990}, {"d", 950}, {"e", 500}}));
    const std::vector<SizedText> texts = sizedTexts(s.texts.recording->pages[0]);
    int values = 0;
    for (const SizedText& t : texts)
        if (t.y > 0 && t.x >= 0) {
            ++values;
            s.texts.surface.setFontSize(t.points);
            const double right = t.x + s.texts.surface.textWidth(t.text);
            EXPECT_TRUE(t.x >= 2000 || right <= 2000) << t.text.toStdString() << " at " << t.x;
        }
    EXPECT_EQ(values, 5);

    const QImage shown = s.texts.surface.image();
    const QRectF scale(-850, -300, 3000, 1000);
    const int edge = int(2850.0 / 3000 * shown.width());
    const auto blueAround = [&](int y) {
        QString row;
        for (int x = edge + 1; x <= edge + 3; ++x)
            row += shown.pixelColor(x, y) == QColor(0, 0, 255) ? u'#' : u'.';
        return row;
    };
    const auto pixelRow = [&](double y) { return int((y - scale.top()) / 1000 * shown.height()); };
    const QString clear = blueAround(pixelRow(450)); // beside the half-length bar
    ASSERT_TRUE(clear.contains(u'#'));
    for (int y = pixelRow(100); y < pixelRow(400); ++y)
        EXPECT_EQ(blueAround(y), clear) << "pixel row " << y;
}

// A label on several lines on screen breaks at spaces, which go with the break, and never
// inside a figure: its lines, joined again, give the label.
TEST(BarChart, KeyLabelLinesOnScreenKeepWordsAndFiguresWhole) {
    struct Case {
        std::string label;
        QString joint; // what a break takes away
    } cases[] = {
        {"Premium Single Malt Whisky 25 Years", " "},
        {"Premium 2025 Vintage Cask", " "},
        {"和風おろしハンバーグ２５０ｇセット", ""},
    };
    const auto isDigit = [](QChar c) { return c.isDigit(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BarSurfaces s;
        s.draw(*menuRanking({{c.label, 1}}));
        QStringList lines;
        for (const SizedText& t : sizedTexts(s.texts.recording->pages[0]))
            if (t.x == -830)
                lines << t.text;
        ASSERT_GT(lines.size(), 1);
        EXPECT_EQ(lines.join(c.joint), QString::fromStdString(c.label))
            << lines.join(u'|').toStdString();
        for (qsizetype j = 1; j < lines.size(); ++j)
            EXPECT_FALSE(isDigit(lines[j - 1].back()) && isDigit(lines[j].front()))
                << lines[j - 1].toStdString() << " | " << lines[j].toStdString();
    }
}

TEST(BarChart, LabelsBeyondOneHundredTwentyEightCharactersStayAtOnePoint) {
    BarSurfaces s;
    s.draw(*menuRanking({{std::string(200, 'x'), 1}}));
    EXPECT_TRUE(s.texts.calls().contains("font 1"));
    EXPECT_TRUE(s.texts.calls().filter(QRegularExpression("^font (-|0)")).isEmpty());
}

TEST(BarChart, EmptyRankingLeavesBlankSurfacesAndTheScaleAsItWas) {
    BarSurfaces s;
    s.scale = {7, 3, 0};
    s.draw(*menuRanking({{"a", 3}}));
    EXPECT_EQ(s.draw(*menuRanking({})), std::nullopt);
    EXPECT_EQ(s.scale, (RankingScale{1, 3, 0}));
    EXPECT_EQ(s.texts.calls().last(), "clear");
    EXPECT_EQ(s.figure.calls().last(), "clear");
}

TEST(BarChart, PicturesShowBarsFrameAndTextsWhereTheyBelong) {
    BarSurfaces s;
    s.draw(*customerRanking({{21, 10}, {20, 10}, {19, 5}}));
    const QImage texts = s.texts.surface.image();
    ASSERT_EQ(texts.size(), QSize(503, 1060));
    const QRectF textsScale(-850, -300, 3000, 2900);
    const QColor red(255, 0, 0), blue(0, 0, 255), white(Qt::white);
    EXPECT_EQ(colorAt(texts, textsScale, {1000, 50}), red);
    EXPECT_EQ(colorAt(texts, textsScale, {500, 250}), red);
    EXPECT_EQ(colorAt(texts, textsScale, {1500, 250}), white);
    // The zero bands hold no red right of the frame's left edge.
    for (int y = 320; y < 2380; y += 7)
        for (int x = 30; x < 2000; x += 11)
            ASSERT_NE(colorAt(texts, textsScale, {double(x), double(y)}), red) << x << "," << y;
    bool frame = false;
    for (int dx = -1; dx <= 1; ++dx)
        frame |= texts.pixelColor(int(850.0 / 3000 * 503) + dx, int(1500.0 / 2900 * 1060)) == blue;
    EXPECT_TRUE(frame);

    // "21時" hangs from its point (-830, 40), upright and unstretched.
    const QPoint at(int(20.0 / 3000 * 503), int(340.0 / 2900 * 1060));
    QRect ink;
    for (int y = at.y() - 10; y < at.y() + 30; ++y)
        for (int x = 0; x < 130; ++x)
            if (texts.pixelColor(x, y) != white)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), at.x());
    EXPECT_GE(ink.top(), at.y());
    EXPECT_LE(ink.height(), 16);

    const QImage figure = s.figure.surface.image();
    ASSERT_EQ(figure.size(), QSize(493, 1060));
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            const QColor c = figure.pixelColor(x, y);
            ASSERT_TRUE(c == white || c == red || c == blue) << x << "," << y;
        }
}

TEST(BarChart, AllFiveHundredOneBarsAreDrawnPastSixteenBitCoordinates) {
    BarSurfaces s;
    EXPECT_EQ(s.draw(*menuRanking(items(501))), 2970);
    EXPECT_EQ(s.texts.surface.heightTwips(), 302100);
    for (const RecordedSurface* surface : {&s.figure, &s.texts}) {
        const QStringList bars = after(surface->calls(), "clear").filter("fillbox");
        ASSERT_EQ(bars.size(), 501);
        EXPECT_EQ(bars.last(), "fillbox 2000,50020 0,50080 255,0,0");
    }
    const QImage texts = s.texts.surface.image();
    ASSERT_EQ(texts.size(), QSize(503, 20140));
    const QRectF textsScale(-850, -300, 3000, 50600);
    const QColor red(255, 0, 0), white(Qt::white);
    EXPECT_EQ(colorAt(texts, textsScale, {1000, 50050}), red);   // the last bar
    EXPECT_EQ(colorAt(texts, textsScale, {1000, 32750}), red);   // the bar of row 327
    EXPECT_EQ(colorAt(texts, textsScale, {1000, 50000}), white); // between the last two
}

namespace {

// The texts surface of the ranking viewport as painted, whole, its texts recorded.
QImage shownChart(const Analysis& a, const std::shared_ptr<platform::PrintRecording>& recording) {
    ChartViewport viewport(ChartViewport::rankingLayout());
    viewport.texts().setRecording(recording);
    RankingScale scale;
    drawBarChart(viewport.figure(), viewport.texts(), a, scale);
    return viewport.texts().grab().toImage();
}

// Rows [from, to) of the image with a pixel set in `ink`, in runs of rows without a gap.
std::vector<std::pair<int, int>> inkRuns(const QImage& ink, int from, int to) {
    std::vector<std::pair<int, int>> runs;
    for (int y = std::max(0, from); y < std::min(to, ink.height()); ++y) {
        bool any = false;
        for (int x = 0; x < ink.width() && !any; ++x)
            any = ink.pixelColor(x, y) != QColor(Qt::white);
        if (!any)
            continue;
        if (!runs.empty() && runs.back().second == y)
            runs.back().second = y + 1;
        else
            runs.emplace_back(y, y + 1);
    }
    return runs;
}

} // namespace

// A short chart, whose bands are narrowest, and a long one: each label last under a far larger
// first key, so that its bar is a sliver; what differs from the chart with a blank label, darker
// than half grey (the fringe of smoothed text aside), is the label's ink.
TEST(BarChart, KeyLabelsOnScreenEndLeftOfTheFrameOnLinesThatDoNotOverlap) {
    const std::string japanese16 = "鶏の唐揚げ甘酢あんかけ定食大盛り";
    const std::string labels[] = {
        japanese16,
        "WWWWWWWWWWWWWWWW",
        "Chicken Curry Rice Special",
        "Spaghetti Carbonara with Bacon and Egg",
        japanese16 + japanese16 + japanese16 + "鶏の唐揚げ甘酢あんかけ定食大盛", // 63
    };
    const QColor blue(0, 0, 255), white(Qt::white);
    for (const int others : {0, 40})
        for (const std::string& label : labels) {
            SCOPED_TRACE(label + " after " + std::to_string(others) + " keys");
            std::vector<std::pair<std::string, int>> with{{"1", 1000}}, blank{{"1", 1000}};
            for (int i = 0; i < others; ++i) {
                with.emplace_back("x" + std::to_string(i), 2);
                blank.emplace_back("x" + std::to_string(i), 2);
            }
            // the label last, below the others
            with.emplace_back(label, 1);
            blank.emplace_back("", 1);
            auto recording = std::make_shared<platform::PrintRecording>();
            const QImage shown = shownChart(*menuRanking(with), recording);
            const QImage without =
                shownChart(*menuRanking(blank), std::make_shared<platform::PrintRecording>());
            ASSERT_EQ(shown.size(), without.size());

            // The lines drawn for the label, in the last band.
            const double band = 100.0 * (others + 1);
            int lines = 0;
            for (const platform::PrintCall& call : recording->pages[0])
                lines += call.op == platform::PrintOp::Text && call.args[0] == -830 &&
                         call.args[1] >= band && call.args[1] < band + 100;
            ASSERT_GT(lines, 0);

            int frame = shown.width();
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < frame; ++x)
                    if (shown.pixelColor(x, y) == blue)
                        frame = x;
            ASSERT_LT(frame, 200);
            QImage ink(shown.size(), QImage::Format_RGB32);
            ink.fill(white);
            int inkRight = -1;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != without.pixel(x, y) &&
                        shown.pixelColor(x, y).lightness() < 128) {
                        ink.setPixelColor(x, y, Qt::black);
                        inkRight = std::max(inkRight, x);
                    }
            ASSERT_GE(inkRight, 0) << "no label drawn";
            EXPECT_LT(inkRight, frame) << "the frame's left edge";
            const auto runs = inkRuns(ink, 0, shown.height());
            EXPECT_EQ(int(runs.size()), lines) << "lines drawn apart";
        }
}

// Counts of six figures: the largest bars' values and the scale's top end on screen whole, no
// text reaching past the texts surface's right edge, where the viewport's edge would cut it
// into another figure ("509" for 509490); none crosses the frame's right edge.
TEST(BarChart, LargestCountsOnScreenAreWhole) {
    auto recording = std::make_shared<platform::PrintRecording>();
    const QImage shown = shownChart(
        *menuRanking({{"a", 509490}, {"b", 449550}, {"c", 300000}, {"d", 1000}}), recording);
    ASSERT_EQ(shown.width(), 503);
    platform::Surface measure;
    measure.setWidthTwips(7545);
    measure.setScaleBy(-850, -300, 3000, 1000);
    QStringList figures;
    for (const SizedText& t : sizedTexts(recording->pages[0])) {
        if (t.x < 0)
            continue; // the labels, the headline and the scale's bottom
        figures << t.text;
        measure.setFontSize(t.points);
        const double right = t.x + measure.textWidth(t.text.trimmed());
        EXPECT_LE(right, 2150 - measure.textWidth(QStringLiteral("0")) / 2)
            << t.text.toStdString() << " at " << t.x;
        if (t.y > 0) { // a bar's value, not the scale's above the frame
            EXPECT_TRUE(t.x >= 2000 || t.x + measure.textWidth(t.text) <= 2000)
                << t.text.toStdString() << " at " << t.x;
        }
    }
    EXPECT_EQ(figures.join(u'|').toStdString(),
              " 509490 | 449550 | 300000 | 1000 | 254745| 509490");
    // No ink in the surface's last pixels, where a figure running past would be cut.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = shown.width() - 3; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}
