#include "analysis/core/analysis.h"
#include "analysis/core/headline.h"
#include "month_fixture.h"

#include <gtest/gtest.h>

using namespace lukana;

TEST(Headline, TitlesAndPeriodLines) {
    const AnalysisPeriod p{2003, 11, 15, 2003, 12, 10};
    EXPECT_EQ(periodLine(AnalysisKind::Customers, p),
              "【集客状況 2003年 11月 15日～ 2003年 12月 10日 ");
    EXPECT_EQ(periodLine(AnalysisKind::Menu, {2003, 12, 1, 2003, 12, 31}),
              "【売れ筋メニュー 2003年 12月 1日～ 2003年 12月 31日 ");
    EXPECT_EQ(reportTitle(AnalysisKind::Customers), "集客状況レポート");
    EXPECT_EQ(reportTitle(AnalysisKind::Menu), "売れ筋メニューレポート");
    EXPECT_EQ(keyTitle("0時"), "【0時】");
}

TEST(Headline, ConditionLines) {
    Filters all;
    EXPECT_EQ(conditionLine(AnalysisKind::Customers, all, "全て", true), " 曜日:全て  客層:全て");
    EXPECT_EQ(conditionLine(AnalysisKind::Menu, all, "全て", true),
              " 曜日:全て  時間帯:全て  客層:全て  分類:全て】");

    Filters f;
    f.weekday = 6;
    f.arrivalSlot = 10;
    f.customerType = kMenGroup;
    f.detailCounts = {2, 1, 0, 0}; // not the detailed type: no counts written
    EXPECT_EQ(conditionLine(AnalysisKind::Menu, f, "飲物", true),
              " 曜日:金曜日  時間帯: 18時～ 20時  客層:男性グループ  分類:飲物】");

    Filters detailed;
    detailed.customerType = kDetailed;
    detailed.detailCounts = {2, 0, 0, 0};
    detailed.detailModes = {kAtLeast, kExactly, kExactly, kExactly};
    const std::string line = conditionLine(AnalysisKind::Customers, detailed, "", true);
    EXPECT_EQ(line, " 曜日:全て  客層:詳細設定  男性: 2人以上  女性: 0人ピタ  男児: 0人ピタ  "
                    "女児: 0人ピタ");
    EXPECT_EQ(conditionLine(AnalysisKind::Customers, detailed, "", false),
              " 曜日:全て  客層:詳細設定");
    EXPECT_EQ(conditionLine(AnalysisKind::Menu, detailed, "全て", true),
              " 曜日:全て  時間帯:全て  客層:詳細設定  男性: 2人以上  女性: 0人ピタ  男児: "
              "0人ピタ  女児: 0人ピタ  分類:全て】");
}

TEST(Headline, SplitsByCharactersNotBytes) {
    const auto repeat = [](const std::string& piece, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += piece;
        return s;
    };
    struct Case {
        int chars;
        std::vector<std::size_t> lineChars;
    } cases[] = {{45, {45}}, {46, {45, 1}}, {100, {45, 45, 10}}, {55, {45, 10}}, {1, {1}}};
    for (const Case& c : cases) {
        const auto lines = splitByCharacters(repeat("曜", c.chars));
        ASSERT_EQ(lines.size(), c.lineChars.size()) << c.chars;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], repeat("曜", static_cast<int>(c.lineChars[i]))) << c.chars;
    }
    const auto mixed = splitByCharacters(repeat("a曜", 30));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[1], repeat("曜a", 7) + "曜");

    // The 55 characters of a customer condition line with the detailed condition.
    Filters detailed;
    detailed.customerType = kDetailed;
    const auto printed =
        splitByCharacters(conditionLine(AnalysisKind::Customers, detailed, "", true));
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], " 曜日:全て  客層:詳細設定  男性: 0人ピタ  女性: 0人ピタ  男児: 0人ピタ");
    EXPECT_EQ(printed[1], "  女児: 0人ピタ");
}

TEST(Headline, ChartLabelsShrinkAndWrapByTheirSixteenCharacterPieces) {
    const auto repeat = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "曜";
        return s;
    };
    struct Case {
        int chars;
        int lineBase;
        int points;
        std::vector<int> lineChars;
    } cases[] = {
        {0, 16, 9, {0}},                   // an empty label is one empty line
        {16, 16, 9, {16}},                 // one piece stays whole
        {17, 16, 7, {16, 1}},              // two pieces: 7 points, lines of the base
        {17, 11, 7, {11, 6}},              // the screen's bar chart cuts shorter
        {40, 16, 6, {19, 19, 2}},          // three pieces: three characters a line more
        {112, 16, 2, {31, 31, 31, 19}},    // seven pieces
        {113, 11, 1, {29, 29, 29, 26}},    // eight pieces: the smallest size
        {200, 16, 1, {49, 49, 49, 49, 4}}, // never below 1 point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        const ChartLabelLines shaped = chartLabelLines(repeat(c.chars), c.lineBase);
        EXPECT_EQ(shaped.points, c.points);
        EXPECT_EQ(shaped.wrapped(), c.lineChars.size() > 1);
        ASSERT_EQ(shaped.lines.size(), c.lineChars.size());
        for (std::size_t i = 0; i < shaped.lines.size(); ++i)
            EXPECT_EQ(shaped.lines[i], repeat(c.lineChars[i]));
    }
}

// Latin words stay whole where they fit, a space goes with its break, and a run of digits is
// never split, also one longer than a line; Japanese text still breaks between any characters.
TEST(Headline, ChartLabelLinesBreakAtSpacesAndKeepFiguresWhole) {
    struct Case {
        std::string label;
        int lineBase;
        std::vector<std::string> lines;
    } cases[] = {
        {"Premium Single Malt Whisky 25 Years", 11, {"Premium Single", "Malt Whisky 25", "Years"}},
        {"Premium Single Malt Whisky 25 Years", 16, {"Premium Single Malt", "Whisky 25 Years"}},
        {"ABCDEFGHIJ12345678XY", 11, {"ABCDEFGHIJ", "12345678XY"}}, // a word longer than a line
        {"12345678901234567", 11, {"12345678901234567"}},
        {"和風おろしハンバーグ２５０ｇセット", 11, {"和風おろしハンバーグ", "２５０ｇセット"}},
        {"一二三四五六七八九十一二三四五六七", 11, {"一二三四五六七八九十一", "二三四五六七"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ChartLabelLines shaped =
            chartLabelLines(c.label, c.lineBase, LabelBreaks::BetweenWords);
        EXPECT_EQ(shaped.lines, c.lines);
    }
}

TEST(Headline, AnalysisKeepsTheFiltersOfItsCalculation) {
    analysis_fixtures::MemoryMonths months;
    Filters detailed;
    detailed.customerType = kDetailed;
    detailed.detailCounts = {2, 0, 0, 0};
    Analysis a(AnalysisKind::Customers);
    a.recalculate({2003, 12, 1, 2003, 12, 31}, detailed, {}, months);
    EXPECT_EQ(a.periodLine(), "【集客状況 2003年 12月 1日～ 2003年 12月 31日 ");
    EXPECT_EQ(a.conditionLine(true), " 曜日:全て  客層:詳細設定  男性: 2人ピタ  女性: 0人ピタ  "
                                     "男児: 0人ピタ  女児: 0人ピタ");
    EXPECT_EQ(a.categoryText(), "全て");
}

// A figure kept whole behind a label never ends a line: the line before it ends before it, or,
// where it starts a line, it stands whole on that line, longer than the others.
TEST(Headline, AChartLabelKeepsItsFigureWholeOnOneLine) {
    struct Case {
        std::string label;
        std::size_t whole;
        LabelBreaks breaks;
        std::vector<std::string> lines;
    } cases[] = {
        {"自家製ぬか漬け盛り合わせ; 299700",
         8,
         LabelBreaks::AnyCharacter,
         {"自家製ぬか漬け盛り合わせ", "; 299700"}},
        {"生ビール中ジョッキ; 449550",
         8,
         LabelBreaks::AnyCharacter,
         {"生ビール中ジョッキ", "; 449550"}},
        // A line of nineteen characters falls two digits before the figure's end.
        {"牛ほほ肉の赤ワイン煮込み濃厚デミグラスとバターライス添えソースで; 509490",
         8,
         LabelBreaks::AnyCharacter,
         {"牛ほほ肉の赤ワイン煮込み濃厚デミグラス", "とバターライス添えソースで", "; 509490"}},
        // Longer than a line: whole on the line it starts.
        {"aaaaaaaaaaaaaaaaaaa; 12345678901234567890",
         22,
         LabelBreaks::AnyCharacter,
         {"aaaaaaaaaaaaaaaaaaa", "; 12345678901234567890"}},
        // Nothing kept whole: the digits still stay together, not so "; ".
        {"自家製ぬか漬け盛り合わせ; 299700",
         0,
         LabelBreaks::AnyCharacter,
         {"自家製ぬか漬け盛り合わせ; ", "299700"}},
        // Between words the blank goes with the break.
        {"Smoked Salmon Plate; 299700",
         8,
         LabelBreaks::BetweenWords,
         {"Smoked Salmon", "Plate; 299700"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ChartLabelLines shaped = chartLabelLines(c.label, 16, c.breaks, c.whole);
        EXPECT_EQ(shaped.lines, c.lines);
        EXPECT_EQ(shaped.whole(), c.label.substr(c.label.size() - c.whole));
    }
}

// A run of digits is never cut between printed pieces or a chart label's lines: it starts the
// next, or, starting one, stays whole on it.
TEST(Headline, PiecesAndLabelLinesNeverCutARunOfDigits) {
    Filters filters;
    const std::string condition = conditionLine(
        AnalysisKind::Menu, filters, "季節のおつまみ盛り合わせ特選品", false, "(上位10品)");
    struct Case {
        std::string text;
        int perLine;
        std::vector<std::string> pieces;
    } cases[] = {
        {condition,
         45,
         {" 曜日:全て  時間帯:全て  客層:全て  分類:季節のおつまみ盛り合わせ特選品(上位",
          "10品)】"}},
        {"ab1234567", 4, {"ab", "1234567"}}, // a run longer than a piece: whole
        {"12345678cd", 4, {"12345678", "cd"}},
        {"１２３４５", 3, {"１２３４５"}}, // full-width digits too
        {"ab12cd", 3, {"ab", "12c", "d"}},
        {"abcdef", 3, {"abc", "def"}},
        {"", 3, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitByCharacters(c.text, c.perLine), c.pieces);
    }
    // A name with a figure in it, on the lines of a chart label.
    const ChartLabelLines shaped = chartLabelLines("ハイボールジョッキ大サイズ特350ml; 12", 16);
    EXPECT_EQ(shaped.lines,
              (std::vector<std::string>{"ハイボールジョッキ大サイズ特", "350ml; 12"}));
}
