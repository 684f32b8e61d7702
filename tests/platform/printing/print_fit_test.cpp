// A table text is drawn whole at its column's size when it fits, smaller when it does not,
// and, a name, cut with an ellipsis when even the smallest size is too wide, where a figure is
// drawn smaller still; the column's size is in force again afterwards.
#include "platform/printing/print_fit.h"
#include "platform/printing/print_recording.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace lukana::platform;

namespace {

struct Drawn {
    PrintCall text;
    double points = 0; // the size it was drawn in
    double pointsAfter = 0;
};

// Draws one text between the rules at 1000 and rule (1250 unless told) of a landscape page
// 3200 wide, 8 points.
Drawn draw(const QString& text, bool rightAligned, double rule = 1250,
           PrintedText kind = PrintedText::Name) {
    auto recording = std::make_shared<PrintRecording>();
    recording->orientation = lukana::platform::Orientation::Landscape;
    RecordingPageWriter page(recording);
    page.setScale({0, 0}, {3200, 4000});
    page.setFontSize(8);
    if (rightAligned)
        textBetweenRules(page, 1000, rule, 300, text, 8);
    else
        textBeforeNextRule(page, 1020, rule, 300, text, 8, kind);
    Drawn drawn;
    for (const PrintCall& call : recording->pages[0]) {
        if (call.op == PrintOp::FontSize)
            (drawn.text.text.isEmpty() ? drawn.points : drawn.pointsAfter) = call.args[0];
        if (call.op == PrintOp::Text)
            drawn.text = call;
    }
    if (drawn.pointsAfter == 0)
        drawn.pointsAfter = drawn.points;
    return drawn;
}

} // namespace

TEST(PrintFit, ATextKeepsBetweenTheRulesOfItsColumn) {
    const QString figure = QStringLiteral("-¥99,999,999");
    const QString wide = QStringLiteral("-¥99,999,999,999");
    const QString widest = QStringLiteral("-¥999,999,999,999,999,999,999,999,999");
    const QString name = QStringLiteral("酒のやまだ");
    const QString longer = QStringLiteral("有限会社 酒のやまだ");
    enum Size { Own, Smaller, BelowTheLeast };
    struct Case {
        QString text;
        bool rightAligned;
        Size size;
        QString start, end; // of the text drawn
    } cases[] = {
        {figure, true, Own, figure, figure},
        {wide, true, Smaller, wide, wide},
        // A figure is never cut on paper: it is drawn smaller than the least size instead.
        {widest, true, BelowTheLeast, widest, widest},
        {name, false, Own, name, name},
        {longer, false, Smaller, longer, longer},
        // A cut name keeps its start.
        {QStringLiteral("ナショナル・オーストラリア・バンク・リミテッド 本店"), false, Smaller,
         QStringLiteral("ナショナル"), QStringLiteral("…")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Drawn d = draw(c.text, c.rightAligned);
        const double left = d.text.args[0], right = left + d.text.width;
        EXPECT_GT(left, 1000);
        EXPECT_LT(right, 1250);
        EXPECT_TRUE(d.text.text.startsWith(c.start)) << d.text.text.toStdString();
        EXPECT_TRUE(d.text.text.endsWith(c.end)) << d.text.text.toStdString();
        EXPECT_EQ(d.points < 8, c.size != Own);
        EXPECT_EQ(d.points < kSmallestPrintPoints, c.size == BelowTheLeast);
        EXPECT_GE(d.points, kSmallestWholePrintPoints);
        EXPECT_EQ(d.pointsAfter, 8);
    }
}

// A figure too wide for its column at the least size is drawn smaller still, whole, sign and
// yen mark included, so that it never reads as another figure; a date or label drawn before
// the next rule as a whole text too, where a name is cut.
TEST(PrintFit, AFigureOrDateTooWideAtTheLeastSizeIsDrawnWholeSmallerStill) {
    struct Case {
        QString text;
        bool rightAligned;
        PrintedText kind;
        bool whole;
    } cases[] = {
        {QStringLiteral("-¥123,456,789,012,345,678,901"), true, PrintedText::Whole, true},
        {QStringLiteral("¥123,456,789,012,345,678,901"), true, PrintedText::Whole, true},
        {QStringLiteral("-@123,456,789,012,345,678.25"), true, PrintedText::Whole, true},
        {QStringLiteral("2026/12/01 2026/12/31 2027/01/01"), false, PrintedText::Whole, true},
        {QStringLiteral("2026/12/01 2026/12/31 2027/01/01"), false, PrintedText::Name, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Drawn d = draw(c.text, c.rightAligned, 1200, c.kind);
        EXPECT_EQ(d.text.text == c.text, c.whole) << d.text.text.toStdString();
        EXPECT_GT(d.text.args[0], 1000);
        EXPECT_LT(d.text.args[0] + d.text.width, 1200);
        EXPECT_EQ(d.pointsAfter, 8);
    }
}

// However narrow the column, a text prints at least the ellipsis: a blank on paper reads as
// zero. A column too narrow for a figure at any legible size draws "…" for it too.
TEST(PrintFit, AColumnTooNarrowForADigitStillDrawsTheEllipsis) {
    struct Case {
        QString text;
        bool rightAligned;
        double rule;
        QString expect; // the text drawn
    } cases[] = {
        {QStringLiteral("-¥999,999,999"), true, 1012, QStringLiteral("…")},
        {QStringLiteral("5"), true, 1003, QStringLiteral("…")},
        {QStringLiteral("酒のやまだ"), false, 1030, QStringLiteral("…")},
        // Room for the figure below the least size: drawn whole.
        {QStringLiteral("-¥999,999,999"), true, 1060, QStringLiteral("-¥999,999,999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " before " + std::to_string(c.rule));
        const Drawn d = draw(c.text, c.rightAligned, c.rule);
        EXPECT_EQ(d.text.text, c.expect);
        EXPECT_LE(d.points, kSmallestPrintPoints);
        EXPECT_EQ(d.pointsAfter, 8);
    }
}

namespace {

struct DrawnHeading {
    PrintCall text;
    double points = 12; // the size it was drawn in
    double pointsAfter = 12;
};

// Draws a heading from 500 to 3120 across a landscape page 3200 wide, at 12 points.
DrawnHeading drawHeading(const Heading& heading) {
    auto recording = std::make_shared<PrintRecording>();
    recording->orientation = Orientation::Landscape;
    RecordingPageWriter page(recording);
    page.setScale({0, 0}, {3200, 4000});
    page.setFontSize(12);
    headingBefore(page, 500, 3120, 50, heading, 12);
    DrawnHeading drawn;
    bool texted = false;
    for (const PrintCall& call : recording->pages[0]) {
        if (call.op == PrintOp::FontSize && call.args[0] != 12 && !texted)
            drawn.points = call.args[0];
        if (call.op == PrintOp::FontSize)
            drawn.pointsAfter = call.args[0];
        if (call.op == PrintOp::Text) {
            drawn.text = call;
            texted = true;
        }
    }
    return drawn;
}

QString repeated(const QString& text, int times) {
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

// A heading too wide for its room is drawn smaller, and at the least size its names are cut,
// the longest first and each keeping its start, while its dates and page counts stay whole.
TEST(PrintFit, AHeadingKeepsItsDatesWholeAndGivesWayWithItsNames) {
    const QString date = QStringLiteral("  ：  2026 年  12 月 11 日の詳細日報 1/ 1");
    const QString shortName = QStringLiteral("本店");
    const QString longName = repeated(QStringLiteral("東京中央卸売市場"), 8); // 64 characters
    const QString longest = repeated(QStringLiteral("東京中央卸売市場"), 16);
    const QString longer = repeated(QStringLiteral("ナショナル・オーストラリア"), 8);
    struct Case {
        Heading heading;
        bool smaller;
        QStringList drawn; // the texts drawn, in order, with nothing between them
    } cases[] = {
        {{{shortName, HeadingPart::Name}, {date}}, false, {shortName, date}},
        {{{repeated(shortName, 20), HeadingPart::Name}, {date}},
         true,
         {repeated(shortName, 20), date}},
        // One long name is cut; the words between and after it stay whole.
        {{{longest, HeadingPart::Name}, {date}},
         true,
         {QStringLiteral("東京中央卸売市場東京"), QStringLiteral("…") + date}},
        // Two long names share the room; a short one stays whole.
        {{{QStringLiteral("全て"), HeadingPart::Name},
          {QStringLiteral("；")},
          {longName, HeadingPart::Name},
          {QStringLiteral("から")},
          {longer, HeadingPart::Name},
          {QStringLiteral("へ")}},
         true,
         {QStringLiteral("全て；東京中央卸売市場"), QStringLiteral("…から"),
          QStringLiteral("ナショナル"), QStringLiteral("…へ")}},
    };
    for (const Case& c : cases) {
        QString all;
        for (const HeadingPart& part : c.heading)
            all += part.text;
        SCOPED_TRACE(all.toStdString());
        const DrawnHeading d = drawHeading(c.heading);
        const QString text = d.text.text;
        EXPECT_EQ(d.text.args[0], 500);
        EXPECT_LE(d.text.args[0] + d.text.width, 3120);
        EXPECT_EQ(d.points < 12, c.smaller);
        EXPECT_GE(d.points, kSmallestPrintPoints);
        EXPECT_EQ(d.pointsAfter, 12);
        qsizetype at = 0;
        for (const QString& piece : c.drawn) {
            const qsizetype found = text.indexOf(piece, at);
            ASSERT_TRUE(found >= 0 && (at == 0 ? found == 0 : found >= at))
                << piece.toStdString() << " in " << text.toStdString();
            at = found + piece.size();
        }
        EXPECT_EQ(at, text.size()) << text.toStdString();
    }
}

// A table keeps its columns where every text fits them; else each column gets what its whole
// texts need, the room taken first from the columns with room to spare, then from names cut
// anyway, then from the headings, then from names that fit, cut no shorter than their least;
// and no column gives below that for another. A heading wider than its column takes room to
// spare and room of names cut anyway, never of names that fit.
TEST(PrintFit, ColumnsTakeTheRoomTheirTextsNeedFromRoomToSpareFirst) {
    struct Case {
        const char* what;
        std::vector<TableColumn> columns;
        std::optional<std::vector<double>> widths;
    } cases[] = {
        {"everything fits", {{100, 80}, {200, 0, 150, 50}}, std::vector<double>{100, 200}},
        {"room to spare first, then the names",
         {{100, 160}, {100, 60}, {200, 0, 190, 50}},
         std::vector<double>{160, 60, 180}},
        {"names by what each can give",
         {{100, 160}, {200, 0, 300, 50}, {80, 0, 300, 50}},
         std::vector<double>{160, 150, 70}},
        {"a name column keeps its whole texts", {{100, 160}, {100, 70, 300, 50}}, std::nullopt},
        {"no room at the least", {{100, 200}, {100, 300}, {100, 0, 300, 50}}, std::nullopt},
        {"a heading takes room to spare",
         {{100, 60, 0, 0, 130}, {200, 50}},
         std::vector<double>{130, 170}},
        {"a heading takes from names cut anyway",
         {{100, 60, 0, 0, 130}, {200, 0, 300, 50}, {200, 0, 200, 50}},
         std::vector<double>{130, 170, 200}},
        {"a heading beside names that fit is drawn smaller",
         {{100, 60, 0, 0, 130}, {200, 0, 200, 50}},
         std::vector<double>{100, 200}},
        {"figures take from a heading before names that fit",
         {{100, 160}, {100, 50, 0, 0, 90}, {200, 0, 200, 50}},
         std::vector<double>{160, 50, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::vector<double>> widths = fittedColumnWidths(c.columns);
        ASSERT_EQ(widths.has_value(), c.widths.has_value());
        if (!widths)
            continue;
        ASSERT_EQ(widths->size(), c.widths->size());
        for (size_t i = 0; i < widths->size(); ++i)
            EXPECT_NEAR((*widths)[i], (*c.widths)[i], 1e-9) << i;
    }
}

namespace {

// A table across a landscape page 3200 wide at 8 points: a column of counts under a short
// heading, six of wide figures, one of names.
struct FittedTable {
    PrintedTable table{{0, 200, 620, 1040, 1460, 1880, 2300, 2720, 3200}, 8};
    std::shared_ptr<PrintRecording> recording = std::make_shared<PrintRecording>();
    RecordingPageWriter page{recording};
};

} // namespace

// Where the page lacks room for a table's figures at its size, every column still gets what
// its own texts need at one smaller size for the whole table, a column of short counts and its
// heading as much as the wide figures; a name is cut only after its first characters.
TEST(PrintFit, ATableTooNarrowForItsFiguresDrawsThemAllAtOneSmallerSize) {
    const QString count = QStringLiteral("10"), heading = QStringLiteral("組数");
    const QString figure = QStringLiteral("-¥999,999,999,999,999,999,999");
    const QString name = QStringLiteral("株式会社東京中央卸売市場酒類食品部門おもてなし本店");
    FittedTable t;
    t.recording->orientation = Orientation::Landscape;
    t.page.setScale({0, 0}, {3200, 4000});
    t.table.headingFrom(0, heading);
    t.table.figureBefore(200, count);
    for (double rule : {620, 1040, 1460, 1880, 2300, 2720}) {
        t.table.headingFrom(rule - 400, QStringLiteral("税抜き額計"));
        t.table.figureBefore(rule, figure);
    }
    t.table.nameFrom(2730, name);
    t.table.fit(t.page);

    auto width = [&](const QString& text, double size) {
        t.page.setFontSize(size);
        return t.page.textWidth(text) + t.page.textWidth(QStringLiteral("0")) / 2;
    };
    const double points = t.table.points();
    EXPECT_LT(points, 8);
    EXPECT_GE(points, kSmallestPrintPoints);
    const std::vector<double>& rules = t.table.rules();
    ASSERT_EQ(rules.size(), 9u);
    EXPECT_EQ(rules.front(), 0);
    EXPECT_NEAR(rules.back(), 3200, 1e-6);
    EXPECT_GE(rules[1] - rules[0], width(heading, kSmallestPrintPoints));
    EXPECT_GE(rules[1] - rules[0], width(count, points));
    for (size_t c = 1; c <= 6; ++c)
        EXPECT_GE(rules[c + 1] - rules[c], width(figure, points)) << c;
    EXPECT_GE(rules[8] - rules[7] + 1e-9, width(QStringLiteral("株式会社…"), kSmallestPrintPoints));
    EXPECT_LT(rules[8] - rules[7], width(name, kSmallestPrintPoints));
}

namespace {

// A table 3200 wide on a landscape page at 8 points, its columns given.
struct PageTable {
    PageTable(std::vector<double> rules) : table(std::move(rules), 8) {
        recording->orientation = Orientation::Landscape;
        page.setScale({0, 0}, {3200, 4000});
        page.setFontSize(8);
    }
    double width(const QString& text, double size) {
        page.setFontSize(size);
        const double w = page.textWidth(text);
        page.setFontSize(table.points());
        return w;
    }
    std::shared_ptr<PrintRecording> recording = std::make_shared<PrintRecording>();
    RecordingPageWriter page{recording};
    PrintedTable table;
};

} // namespace

// A table of a figure and a name, too narrow to hold the figure at its size: the figure takes
// the room of the name, which keeps its first four characters at the least size. Where that
// leaves the name room for one to three of them the whole table is drawn smaller.
TEST(PrintFit, ACutNameKeepsItsFirstFourCharacters) {
    const QString name = QStringLiteral("株式会社東京中央卸売市場酒類食品部門");
    const QString figure = QStringLiteral("-¥999,999,999,999");
    struct Case {
        int room;     // characters of the name, with "…", beside the figure at the least size
        bool smaller; // the table drawn below the least size
    } cases[] = {{1, true}, {2, true}, {3, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        PageTable measure({0, 3200});
        const double margins = measure.width(QStringLiteral("0"), 6) / 2;
        // A little more than the characters: not a further one.
        const double width = measure.width(figure, 6) + margins + 10 +
                             measure.width(name.left(c.room) + QStringLiteral("…"), 6) + margins +
                             measure.width(QStringLiteral("株"), 6) / 4;
        PageTable t({0, 10, width});
        t.table.figureBefore(10, figure);
        t.table.nameFrom(20, name);
        t.table.fit(t.page);
        EXPECT_EQ(t.table.points() < kSmallestPrintPoints, c.smaller) << t.table.points();
        nameBeforeNextRule(t.page, t.table.place(20), t.table.rules()[2], 300, name,
                           t.table.points(), t.table.namePoints(20));
        QString drawn;
        for (const PrintCall& call : t.recording->pages[0])
            if (call.op == PrintOp::Text)
                drawn = call.text;
        EXPECT_TRUE(drawn.startsWith(QStringLiteral("株式会社"))) << drawn.toStdString();
        EXPECT_TRUE(drawn.endsWith(QStringLiteral("…"))) << drawn.toStdString();
    }
}

// A heading too wide for its place moves left, a quarter digit clear of its column's rule, and
// is drawn smaller only where it does not fit even there; a heading that fits stays.
TEST(PrintFit, AHeadingMovesLeftInItsColumnBeforeItIsDrawnSmaller) {
    const QString heading = QStringLiteral("補助科目");
    struct Case {
        double at;   // the heading's left edge, in a column from 0 to 600 beside one of names
        double room; // of the column, in widths of the heading at the table's size
        bool moves;
    } cases[] = {
        {50, 2, false},
        {50, 1.05, true},
        {0, 1.05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        SCOPED_TRACE(c.room);
        PageTable measure({0, 3200});
        const double w = measure.width(heading, 8) + measure.width(QStringLiteral("0"), 8) / 2;
        const double right = w * c.room;
        // The names beside it fit their column whole and give no room.
        const QString name = QStringLiteral("仕入");
        PageTable t({0, right, right + measure.width(name, 8) * 2});
        t.table.headingFrom(c.at, heading);
        t.table.nameFrom(right + 10, name);
        t.table.fit(t.page);
        EXPECT_EQ(t.table.points(), 8);
        EXPECT_NEAR(t.table.rules()[1], right, 1e-6);
        const double placed = t.table.headingPlace(c.at);
        EXPECT_EQ(placed < c.at, c.moves);
        EXPECT_GE(placed, 0);
        EXPECT_LE(placed + measure.width(heading, 8),
                  right - measure.width(QStringLiteral("0"), 8) / 4);
    }
}

// A column of dates beside one of figures that has no room to spare, on a sheet with blank
// edges beside the table: lacking room, the dates first move left in their column; only where
// that is not enough does the table take the sheet's edges, and only without them are its
// texts drawn smaller.
TEST(PrintFit, ATableLackingRoomMovesItsDatesLeftBeforeItTakesTheSheetsEdges) {
    const QString date = QStringLiteral("12月31日(水)");
    const QString figure = QStringLiteral("-¥999,999,999,999");
    constexpr double kLeft = 400, kInset = 100;
    struct Case {
        double room; // of the dates' column beyond the date and its margins
        bool moves;
        bool grows;
    } cases[] = {
        {kInset + 40, false, false}, // fits where it stands
        {kInset / 2, true, false},   // fits moved left
        {-40, true, true},           // needs the edges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        PageTable measure({0, 3200});
        const double margins = measure.width(QStringLiteral("0"), 8) / 2;
        const double dates = kLeft + measure.width(date, 8) + margins + c.room;
        // The figures' column holds its figure with a hair to spare: it gives no room.
        const double right = dates + measure.width(figure, 8) + margins + 1;
        for (const bool edges : {true, false}) {
            SCOPED_TRACE(edges);
            PageTable t({kLeft, dates, right});
            t.table.wholeFrom(kLeft + kInset, date);
            t.table.figureBefore(right, figure);
            if (edges)
                t.table.mayGrowTo(0, 3200);
            t.table.fit(t.page);
            if (c.grows && !edges) {
                EXPECT_LT(t.table.points(), 8);
                continue;
            }
            EXPECT_EQ(t.table.points(), 8);
            const std::vector<double>& rules = t.table.rules();
            ASSERT_EQ(rules.size(), 3u);
            EXPECT_EQ(rules.front() < kLeft || rules.back() > right + 1e-6, c.grows);
            EXPECT_GE(rules.front(), 0);
            EXPECT_LE(rules.back(), 3200);
            const double placed = t.table.wholePlace(kLeft + kInset);
            EXPECT_EQ(placed < t.table.place(kLeft + kInset), c.moves);
            EXPECT_GE(placed, rules[0] + margins / 2 - 1e-6);
            EXPECT_LE(placed + measure.width(date, 8), rules[1] - margins / 2 + 1e-6);
        }
    }
}

// A figure given to end short of its column's right rule keeps that distance from it once the
// column is fitted, so that a column widened for it holds it at the table's size; as laid out
// it ends where it was given.
TEST(PrintFit, AFigureEndingShortOfItsRuleKeepsThatDistanceInAWidenedColumn) {
    const QString figure = QStringLiteral("10,999,999,999,989");
    for (const bool widened : {false, true}) {
        SCOPED_TRACE(widened);
        PageTable measure({0, 3200});
        const double margins = measure.width(QStringLiteral("0"), 8) / 2;
        const double need = measure.width(figure, 8) + margins;
        // The figures' column as laid out: its figure ends 50 before its right rule.
        const double right = 1000 + (widened ? need / 2 : need + 100) + 50;
        PageTable t({0, 1000, right, 3200});
        t.table.figureBefore(right - 50, figure);
        t.table.fit(t.page);
        ASSERT_EQ(t.table.points(), 8);
        const std::vector<double>& rules = t.table.rules();
        ASSERT_EQ(rules.size(), 4u);
        EXPECT_EQ(rules[2] > right + 1e-6, widened);
        EXPECT_NEAR(t.table.figureRule(right - 50), rules[2] - 50, 1e-9);
        EXPECT_GE(t.table.figureRule(right - 50) - rules[1], need - 1e-6);
    }
}
