// Every printout on A4, B5 and A5, portrait and landscape, with a department and names of 63
// characters and figures of twelve to fourteen digits, recorded at 150 dpi: every text stays on
// the sheet, between its rules, clear of bars, wedges and other texts, at 6 points or larger
// wherever the sheet can hold it so, and no figure or date is cut.
#include "analysis/bar_printout.h"
#include "analysis/line_printout.h"
#include "analysis/pie_printout.h"
#include "analysis/printout_fixture.h"
#include "analysis/table_printout.h"
#include "daily/core/guest_slips.h"
#include "daily/core/sales_list.h"
#include "daily/sales_list_printout.h"
#include "daily/slip_printout.h"
#include "platform/printing/printer.h"
#include "platform/system/clock.h"
#include "storage/display_format.h"
#include "storage/routines.h"
#include "summaries/cash_book_window.h"
#include "summaries/core/summaries_fixture.h"
#include "summaries/monthly_summary_window.h"
#include "summaries/period_list_window.h"
#include "support/long_names.h"
#include "support/pdf_choice.h"
#include "support/printed_sheets.h"
#include "support/slip_day.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

using namespace lukana;
using namespace lukana::platform;
using namespace printed_sheets;

namespace {

// The list of the month of today; with longNames, from the long department to the long
// supplier, else of every party, under a title short enough for its full size.
template <class Window, bool longNames> void summary() {
    Window window;
    window.load();
    if constexpr (longNames) {
        FilterControls& filters = *window.filters();
        for (auto [list, name] :
             {std::pair{kFromParty, kLongDepartment}, std::pair{kToParty, kLongSupplier}})
            filters.lists[list]->setListIndex(
                filters.lists[list]->findText(QString::fromStdString(name)));
    }
    window.printButton()->click();
}

// A 31-day month whose every column holds the amount, every third day negative.
SalesList salesListFilled(double value) {
    auto month = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = (*month)[d];
        const double amount = d % 3 == 0 ? -value : value;
        for (int k : {7, 21, 12, 13, 16, 15, 4})
            day.kingaku[k] = amount;
        for (int supplier : {1, 2, 3}) {
            day.kaidasiSiireId[day.kaidasiCount] = supplier;
            day.kaidasiGaku[day.kaidasiCount++] = amount;
        }
    }
    return computeSalesList(*month, 31, {{1, 0}, {2, 1}, {3, 2}});
}

void salesListOf(double value) {
    printSalesList(salesListFilled(value), 2026, 12, kLongDepartment);
}

// Twelve-digit figures; the month's sums run to fourteen digits.
void salesList() {
    salesListOf(999999999999);
}

// Twelve slips of one guest each, 2.5 trillion yen apiece: the total paid has fourteen digits.
void guestSlips() {
    NippouDay day = twelveSlipsPaying(2500000000000);
    day.slipValues[1][kSlipPaid] = -123456789012;
    day.slipValues[2][kSlipPaid] = 5123456791982;
    printSlips(day, {kLongDepartment, 2026, 12, 1});
}

// 63 characters, wide and narrow.
const std::string kWideName = [] {
    std::string name;
    for (int i = 0; i < 3; ++i)
        name += "鶏の唐揚げ甘酢あんかけ定食大盛り特選黒毛和牛";
    return name;
}();
const std::string kNarrowName = "Premium Single Malt Whisky Aged Twenty One Years On The Rocks W";

const ReportHeader kCustomer{printout_fixture::kTitle, printout_fixture::kPeriod,
                             printout_fixture::kLongCondition};
const ReportHeader kMenu{"売れ筋メニューレポート",
                         "【売れ筋メニュー2003年12月 1日～2003年12月31日 ",
                         " 曜日:全て  時間帯:全て  客層:詳細設定  男性: 0人ピタ  女性: 0人ピタ  "
                         "男児: 0人ピタ  女児: 0人ピタ  分類:全て(上位10品)】"};

std::vector<RankingRow> hours() {
    std::vector<RankingRow> rows;
    for (int h = 0; h < 31; ++h)
        rows.push_back({h + 1, std::to_string(h) + "時", 99999 - 3000 * h});
    return rows;
}

std::vector<RankingRow> menus() {
    std::vector<RankingRow> rows;
    for (int i = 0; i < 34; ++i)
        rows.push_back({i + 1, i % 2 ? kWideName : kNarrowName, 99999 - 2000 * i});
    return rows;
}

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
        s.labels.push_back(i < 31 ? "12月" + std::to_string(i + 1) + "日"
                                  : "1月" + std::to_string(i - 30) + "日");
        s.values.push_back(100 + 37 * (i % 7));
    }
    return s;
}

// How the texts of a printout are checked against its rules: a table's as the boxes recorded in
// its own units, so that touching a rule on the right or below counts; a chart's, scaled and
// flipped, as the boxes its font fills on the sheet, clear of pens, bars, wedges and each other.
using TextCheck = testing::AssertionResult (*)(const PrintRecording&);

struct Printout {
    const char* name;
    void (*print)();
    TextCheck textsClear;
    QStringList whole = {}; // headings and figures that must read back as they are
    // The sheets too narrow to hold it at the least print size: there its figures and dates are
    // drawn smaller, whole and all alike.
    std::vector<std::string> tooNarrow = {};
    // The least size of any of its texts on the other sheets: the least that reads on paper.
    double least = 6;
    QStringList headings = {}; // of its columns
    QStringList names = {};    // of the vouchers, as the table draws them
};

// The tables first, then the charts. A table's figures and dates are drawn at one size.
constexpr int kTables = 5;
const Printout kPrintouts[] = {
    // Six columns of thirteen- and fourteen-digit figures leave a sheet 182 mm wide too little
    // room for two names at 6 points: ISO B5 and A5 upright get the dates with the figures on
    // one page and the dates with the names on the next.
    {"PeriodList",
     summary<PeriodListWindow, true>,
     textsClearOfRules,
     {"税抜き額", "税抜き額計", "消費税累計", "金額計", "¥15,999,999,999,994"}},
    {"MonthlySummary",
     summary<MonthlySummaryWindow, false>,
     textsClearOfRules,
     {"税抜き額", "税抜き額計", "消費税累計", "金額計", "¥15,999,999,999,994"}},
    {"CashBook",
     summary<CashBookWindow, false>,
     textsClearOfRules,
     {"差し引き額", "入金額計", "出金額計", "勘定相手", "勘定科目", "-¥15,999,999,999,994"}},
    // Ten columns of fourteen-digit sums: a portrait sheet, and ISO B5 either way, gets the
    // columns over two pages, A5 upright over three.
    {"SalesList", salesList, textsClearOfRules, {"その他雑費", "10,999,999,999,989", "上平均"}},
    {"GuestSlips",
     guestSlips,
     textsClearOfRules,
     {"大人合計", "子供合計", "合計人数", "滞在時間", "¥30,000,000,002,970", "@2,500,000,000,000"}},
    {"CustomerBar", [] { printBarChart(kCustomer, hours()); }, textsApartOnTheSheet},
    // A key label of several lines is drawn smaller than a table's texts.
    {"MenuBar", [] { printBarChart(kMenu, menus()); }, textsApartOnTheSheet},
    {"CustomerPie", [] { printPieChart(kCustomer, hours()); }, textsApartOnTheSheet},
    {"MenuPie", [] { printPieChart(kMenu, menus()); }, textsApartOnTheSheet},
    {"CustomerLine",
     [] {
         printLineChart({printout_fixture::kTitle + "【19時】", printout_fixture::kPeriod,
                         printout_fixture::kLongCondition},
                        days(42));
     },
     textsApartOnTheSheet},
    {"MenuLine",
     [] {
         printLineChart(
             {kMenu.title + "【" + kWideName + "】", kMenu.periodLine, kMenu.conditionLine},
             days(42));
     },
     textsApartOnTheSheet},
    {"CustomerTable", [] { printRankingTable(kCustomer, tableOf(hours()), [](bool) {}); },
     textsApartOnTheSheet},
    {"MenuTable", [] { printRankingTable(kMenu, tableOf(menus()), [](bool) {}); },
     textsApartOnTheSheet},
};

const std::string kNote = "月末にまとめて支払う約束の分、領収書は後日郵送で届く予定";

using Case = std::tuple<Printout, SheetChoice>;

void PrintTo(const Printout& p, std::ostream* os) {
    *os << p.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

class PrintedSheets : public summaries_test::SummariesFixture,
                      public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        SummariesFixture::SetUp();
        curYear = 2026, curMonth = 12, curDay = 1;
        kesanTuki = 3, kesanBi = 31;
        simeGenkin = 31;
        setToday(CalendarDay{2026, 12, 1});
        busyoRecs[0].name = busyoNames[0] = kLongDepartment;
        std::filesystem::create_directories(busyoFolderPath(kLongDepartment));
        siireNames[0] = kLongSupplier;
        for (double amount : amounts())
            add(2026, 12, 1, {2, 0, 1, 10, amount, amount / 10, 1, 1, 0, kNote});
        addVouchers();
        writeMonths(false, kLongDepartment);
    }
    void TearDown() override { setToday(std::nullopt); }

    // Vouchers of the month besides those of amounts().
    virtual void addVouchers() {}

    // The vouchers of the month, from the department to the long supplier.
    virtual std::vector<double> amounts() const {
        return {2999999999999.0, 2999999999999.0, 2999999999999.0, 2999999999999.0,
                2999999999999.0, 999999999999.0,  999999999999.0,  999999999999.0,
                -999999999999.0, -999999999999.0};
    }
};

} // namespace

TEST_P(PrintedSheets, KeepEveryTextApartBetweenItsRulesAndEveryFigureWhole) {
    const auto& [printout, choice] = GetParam();
    const PrintRecording recording = printedOn(choice, printout.print);
    ASSERT_EQ(recording.orientation, choice.orientation);
    EXPECT_TRUE(printout.textsClear(recording));
    EXPECT_TRUE(piesOnTheSheet(recording));
    EXPECT_TRUE(rulesContinueTheTable(recording));
    EXPECT_TRUE(figuresAndDatesWhole(recording, printout.whole));
    const bool holds = std::find(printout.tooNarrow.begin(), printout.tooNarrow.end(),
                                 choice.name) == printout.tooNarrow.end();
    EXPECT_TRUE(textsAtLeast(recording, holds ? printout.least : kSmallestWholePrintPoints));
    const bool table = std::any_of(kPrintouts, kPrintouts + kTables,
                                   [&](const auto& t) { return t.name == printout.name; });
    if (table) {
        EXPECT_TRUE(figuresAndDatesAlike(recording));
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, PrintedSheets,
                         ::testing::Combine(::testing::ValuesIn(kPrintouts),
                                            ::testing::ValuesIn(kSheetChoices)),
                         caseName);

// Five vouchers of twelve digits, whose sums keep to twelve digits as well: on the narrowest
// sheet, B5 upright, the lists and the cash book hold every text at the least print size, with
// the names of 63 characters cut after their first characters.
class TwelveDigitSheets : public PrintedSheets {
  protected:
    std::vector<double> amounts() const override { return std::vector<double>(5, 199999999999.0); }
};

TEST_P(TwelveDigitSheets, HoldEveryTextAtTheLeastPrintSize) {
    const auto& [printout, choice] = GetParam();
    const PrintRecording recording = printedOn(choice, printout.print);
    EXPECT_TRUE(printout.textsClear(recording));
    EXPECT_TRUE(figuresAndDatesWhole(recording, {"¥999,999,999,995"}));
    EXPECT_TRUE(textsAtLeast(recording, 6));
    EXPECT_TRUE(figuresAndDatesAlike(recording));
}

INSTANTIATE_TEST_SUITE_P(Printouts, TwelveDigitSheets,
                         ::testing::Combine(::testing::ValuesIn(kPrintouts, kPrintouts + 3),
                                            ::testing::Values(kSheetChoices[2])),
                         caseName);

// The table printouts printed to a PDF on B5 either way round, through the printer dialog as a
// user prints them, and read back as text: every figure and heading whole, none cut with "…".
class PdfSheets : public PrintedSheets {};

TEST_P(PdfSheets, ReadBackEveryFigureWhole) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "no pdftotext";
    const auto& [printout, choice] = GetParam();
    TempDir dir;
    const std::string path = (dir.path() / "sheet.pdf").string();
    {
        PdfChoice pdf(path, [&](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::B5));
            printer.setPageOrientation(choice.orientation == Orientation::Portrait
                                           ? QPageLayout::Portrait
                                           : QPageLayout::Landscape);
        });
        printout.print();
    }
    forgetPaperSize();
    QProcess reader;
    reader.start(pdftotext,
                 {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished());
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    for (const QString& whole : printout.whole)
        EXPECT_TRUE(text.contains(whole)) << whole.toStdString();
    static const QRegularExpression cut(QStringLiteral("[0-9]…|…[-¥@0-9]"));
    EXPECT_FALSE(text.contains(cut)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Printouts, PdfSheets,
                         ::testing::Combine(::testing::ValuesIn(kPrintouts, kPrintouts + kTables),
                                            ::testing::Values(kSheetChoices[2], kSheetChoices[3])),
                         caseName);

// Cut names keep their first four characters on the narrowest sheet.
TEST_P(TwelveDigitSheets, CutNamesAfterTheirFirstFourCharacters) {
    const auto& [printout, choice] = GetParam();
    EXPECT_TRUE(cutNamesKeep(printedOn(choice, printout.print), 4));
}

namespace {

// Five receipts, then five payments, of minus twelve digits: every figure column of the cash
// book holds a sign and twelve digits, and the balance comes back to nothing.
class TwelveDigitCashBook : public PrintedSheets {
  protected:
    std::vector<double> amounts() const override { return {}; }
    virtual double amount() const { return -199999999999.0; }
    void addVouchers() override {
        for (int i = 0; i < 5; ++i) // receipts
            add(2026, 12, 1, {1, 10, 2, 0, amount(), amount() / 10, 1, 1, 0, kNote});
        for (int i = 0; i < 5; ++i) // payments
            add(2026, 12, 1, {2, 0, 1, 10, amount(), amount() / 10, 1, 1, 0, kNote});
    }
    // Every text at the least print size or larger, clear of the rules, the figures whole.
    void expectHeldAtTheLeastPrintSize(const QStringList& figures) {
        const auto& [printout, choice] = GetParam();
        const PrintRecording recording = printedOn(choice, printout.print);
        EXPECT_TRUE(printout.textsClear(recording));
        EXPECT_TRUE(rulesContinueTheTable(recording));
        EXPECT_TRUE(figuresAndDatesWhole(recording, figures));
        EXPECT_TRUE(textsAtLeast(recording, 6));
        EXPECT_TRUE(figuresAndDatesAlike(recording));
        EXPECT_TRUE(cutNamesKeep(recording, 4));
    }
};

// The same of minus thirteen digits.
class ThirteenDigitCashBook : public TwelveDigitCashBook {
  protected:
    double amount() const override { return -1999999999999.0; }
};

} // namespace

// On every sheet the book keeps the least print size, a heading moving left in its column before
// it is drawn smaller, and its names keep their first four characters; A5 upright, too narrow for
// the whole book at that size, gets its figures and its names on pages of their own.
TEST_P(TwelveDigitCashBook, HoldsEveryTextAtTheLeastPrintSize) {
    expectHeldAtTheLeastPrintSize({"-¥999,999,999,995", "-¥199,999,999,999"});
}

// Thirteen digits in every figure column: a date moves left in its column, and then the table
// takes the sheet's blank edges beside its frame, before anything is drawn smaller than the
// least print size, so that B5 upright holds it at that size too, as it holds twelve digits.
TEST_P(ThirteenDigitCashBook, HoldsEveryTextAtTheLeastPrintSize) {
    expectHeldAtTheLeastPrintSize({"-¥9,999,999,999,995", "-¥1,999,999,999,999"});
}

INSTANTIATE_TEST_SUITE_P(Printouts, TwelveDigitCashBook,
                         ::testing::Combine(::testing::Values(kPrintouts[2]),
                                            ::testing::ValuesIn(kSheetChoices)),
                         caseName);

namespace {

const QStringList kListHeadings = {"日付", "税抜き額", "税抜き額計", "消費税", "消費税累計",
                                   "金額", "金額計",   "どこから",   "どこへ"};
const QStringList kCashBookHeadings = {"日付",       "入金額",   "入金額計", "出金額",   "出金額計",
                                       "差し引き額", "勘定相手", "勘定科目", "補助科目", "備考"};
const QStringList kSlipHeadings = {"入店", "出店", "No",       "男性",     "女性",
                                   "男児", "女児", "大人合計", "子供合計", "合計人数",
                                   "時",   "分",   "滞在時間", "ご清算",   "客単価"};
const QStringList kSalesListAmountHeadings = [] {
    QStringList headings;
    for (int j = 0; j < kSalesListAmountColumns; ++j)
        headings << QString::fromUtf8(kSalesListHeadings[j]);
    return headings;
}();
// The parties, account title and notes of OrdinarySheets' vouchers.
const QStringList kVoucherNames = {QString::fromStdString(kLongSupplier),
                                   QString::fromStdString(kLongDepartment),
                                   QStringLiteral("C商事"),
                                   QString::fromStdString(kNote),
                                   QStringLiteral("後払い"),
                                   QStringLiteral("仕入")};

void ordinarySalesList() {
    salesListOf(12345);
}

void ordinarySlips() {
    printSlips(twelveSlipsPaying(8500), {kLongDepartment, 2026, 12, 1});
}

// A table printout with its column headings and the names it draws.
Printout ordinary(const char* name, void (*print)(), const QStringList& headings,
                  const QStringList& names = {}) {
    return {name, print, textsClearOfRules, {}, {}, 6, headings, names};
}

const Printout kOrdinaryPrintouts[] = {
    ordinary("PeriodList", summary<PeriodListWindow, false>, kListHeadings, kVoucherNames),
    ordinary("MonthlySummary", summary<MonthlySummaryWindow, false>, kListHeadings, kVoucherNames),
    ordinary("CashBook", summary<CashBookWindow, false>, kCashBookHeadings, kVoucherNames),
    ordinary("GuestSlips", ordinarySlips, kSlipHeadings),
    ordinary("SalesList", ordinarySalesList, kSalesListAmountHeadings),
};

// Ordinary figures, and names of 63 characters beside short ones: every sheet leaves the
// tables room to spare.
class OrdinarySheets : public PrintedSheets {
  protected:
    std::vector<double> amounts() const override { return {}; }
    void addVouchers() override {
        add(2026, 12, 1, {2, 0, 1, 10, 123456, 12345, 1, 1, 0, kNote});
        add(2026, 12, 1, {2, 0, 1, 12, 98765, 9876, 1, 1, 0, "後払い"});
        add(2026, 12, 1, {1, 12, 2, 0, 45678, 4567, 1, 1, 0, "後払い"});
        add(2026, 12, 1, {1, 10, 2, 0, -7654, -765, 1, 1, 0, kNote});
    }
};

} // namespace

// Every heading keeps the size of the table's figures, taking room from columns that have it
// to spare, and the names of a column share one size, the long ones cut.
TEST_P(OrdinarySheets, KeepEveryHeadingAtTheTablesSizeAndTheNamesOfAColumnAlike) {
    const auto& [printout, choice] = GetParam();
    const PrintRecording recording = printedOn(choice, printout.print);
    EXPECT_TRUE(printout.textsClear(recording));
    EXPECT_TRUE(textsAtLeast(recording, 6));
    EXPECT_TRUE(figuresAndDatesAlike(recording));
    EXPECT_TRUE(drawnAtTheFiguresSize(recording, printout.headings));
    EXPECT_TRUE(smallerTextsCentredInTheirRow(recording));
    if (!printout.names.isEmpty()) {
        EXPECT_TRUE(namesOfAColumnAlike(recording, printout.names));
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, OrdinarySheets,
                         ::testing::Combine(::testing::ValuesIn(kOrdinaryPrintouts),
                                            ::testing::ValuesIn(kSheetChoices)),
                         caseName);
namespace {

// Ordinary figures and short names, but an account title wider than its column as laid out.
class UtilityCashBook : public OrdinarySheets {
  protected:
    void addVouchers() override {
        add(2026, 12, 1, {2, 0, 1, 12, 123456, 12345, 1, 13, 1, "電気代"});
        add(2026, 12, 1, {2, 0, 1, 12, 98765, 9876, 1, 13, 2, "水道代"});
        add(2026, 12, 1, {1, 12, 2, 0, 45678, 4567, 1, 1, 3, "返金"});
    }
};

} // namespace

// Names wider than their column take room from the columns that have it to spare, the other
// names', before they are drawn smaller: on every sheet each name keeps the table's size.
TEST_P(UtilityCashBook, NamesTakeRoomToSpareBeforeTheyAreDrawnSmaller) {
    const auto& [printout, choice] = GetParam();
    const PrintRecording recording = printedOn(choice, printout.print);
    EXPECT_TRUE(printout.textsClear(recording));
    EXPECT_TRUE(figuresAndDatesAlike(recording));
    EXPECT_TRUE(drawnAtTheFiguresSize(
        recording, {"水道光熱費", "仕入", "電気", "水道", "酒類", "C商事", "電気代", "返金"}));
}

INSTANTIATE_TEST_SUITE_P(Printouts, UtilityCashBook,
                         ::testing::Combine(::testing::Values(kOrdinaryPrintouts[2]),
                                            ::testing::ValuesIn(kSheetChoices)),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Printouts, ThirteenDigitCashBook,
                         ::testing::Combine(::testing::Values(kPrintouts[2]),
                                            ::testing::ValuesIn(kSheetChoices)),
                         caseName);

namespace {

// The texts of a page drawn from the top least down, left to right in each row, the rows by
// the key rowOf gives a text's top.
std::map<long, QStringList> textsByRow(const std::vector<PrintCall>& page, double least,
                                       const std::function<long(double)>& rowOf) {
    std::map<long, std::vector<std::pair<double, QString>>> placed;
    for (const PrintCall& call : page)
        if (call.op == PrintOp::Text && call.args[1] >= least)
            placed[rowOf(call.args[1])].emplace_back(call.args[0], call.text);
    std::map<long, QStringList> rows;
    for (auto& [row, texts] : placed) {
        std::sort(texts.begin(), texts.end());
        for (const auto& [x, text] : texts)
            rows[row] << text;
    }
    return rows;
}

// The texts of each row of a list's page, left to right: the headings at -1, the rows from 0
// on, the totals line after them. The title is left out.
std::map<long, QStringList> listRowsOf(const std::vector<PrintCall>& page) {
    return textsByRow(page, 150, [](double top) { return std::lround((top - 300) / 100); });
}

// A name cut with "…" is the cell of the same name whole or cut elsewhere; any other text is
// only itself.
bool sameCell(const QString& a, const QString& b) {
    const QString ellipsis = QStringLiteral("…");
    if (!a.endsWith(ellipsis) && !b.endsWith(ellipsis))
        return a == b;
    const QString stemA = a.endsWith(ellipsis) ? a.chopped(1) : a;
    const QString stemB = b.endsWith(ellipsis) ? b.chopped(1) : b;
    return stemA.startsWith(stemB) || stemB.startsWith(stemA);
}

// Each page of whole printed on two pages of halves, the same rows on both: every row of the
// first half followed by the same row of the second, without its date, is the row of whole.
testing::AssertionResult rowsSplitInHalves(const PrintRecording& whole,
                                           const PrintRecording& halves) {
    if (halves.pages.size() != 2 * whole.pages.size())
        return testing::AssertionFailure()
               << halves.pages.size() << " pages for " << whole.pages.size();
    for (size_t p = 0; p < whole.pages.size(); ++p) {
        const std::map<long, QStringList> rows = listRowsOf(whole.pages[p]);
        std::map<long, QStringList> first = listRowsOf(halves.pages[2 * p]);
        std::map<long, QStringList> second = listRowsOf(halves.pages[2 * p + 1]);
        if (first.size() != rows.size() || second.size() > rows.size())
            return testing::AssertionFailure()
                   << "page " << p + 1 << ": " << rows.size() << " rows printed as " << first.size()
                   << " and " << second.size();
        for (const auto& [row, cells] : rows) {
            QStringList joined = first[row];
            if (!second[row].isEmpty())
                joined << second[row].mid(1);
            const bool same = joined.size() == cells.size() &&
                              std::equal(cells.begin(), cells.end(), joined.begin(), sameCell) &&
                              (second[row].isEmpty() || second[row].front() == first[row].front());
            if (!same)
                return testing::AssertionFailure() << "page " << p + 1 << ", row " << row << ": "
                                                   << first[row].join(u'|').toStdString() << " / "
                                                   << second[row].join(u'|').toStdString()
                                                   << " for " << cells.join(u'|').toStdString();
        }
    }
    return testing::AssertionSuccess();
}

// The title of a page: its topmost text.
QString titleOf(const std::vector<PrintCall>& page) {
    const PrintCall* top = nullptr;
    for (const PrintCall& call : page)
        if (call.op == PrintOp::Text && (!top || call.args[1] < top->args[1]))
            top = &call;
    return top ? top->text : QString();
}

// Each sheet of pages of rows printed in parts ends its title in which part of which page it
// holds; a page printed whole says nothing of parts.
testing::AssertionResult sheetsSayWhichPart(const PrintRecording& recording, size_t parts) {
    static const std::map<size_t, QStringList> named = {
        {1, {QString()}},
        {2, {QStringLiteral("左半分"), QStringLiteral("右半分")}},
        {3, {QStringLiteral("左"), QStringLiteral("中"), QStringLiteral("右")}}};
    const size_t pages = recording.pages.size() / parts;
    for (size_t sheet = 0; sheet < recording.pages.size(); ++sheet) {
        const QString title = titleOf(recording.pages[sheet]);
        const QString which = named.at(parts)[static_cast<qsizetype>(sheet % parts)];
        const bool says = parts == 1 ? !title.contains(QStringLiteral("ページ ("))
                                     : title.endsWith(QStringLiteral("　%1/%2ページ (%3)")
                                                          .arg(sheet / parts + 1)
                                                          .arg(pages)
                                                          .arg(which));
        if (!says)
            return testing::AssertionFailure() << "sheet " << sheet + 1 << " of " << parts
                                               << " parts a page: " << title.toStdString();
    }
    return testing::AssertionSuccess();
}

// The lowest rule or box edge of a page.
double frameBottom(const std::vector<PrintCall>& page) {
    double bottom = 0;
    for (const PrintCall& call : page)
        if (call.op == PrintOp::Line || call.op == PrintOp::Box)
            bottom = std::max({bottom, call.args[1], call.args[3]});
    return bottom;
}

// The two halves of each page of rows end on one line, and on the last page each ends with
// the totals line.
testing::AssertionResult halvesEndOnOneLine(const PrintRecording& halves) {
    for (size_t p = 0; p + 1 < halves.pages.size(); p += 2) {
        const double left = frameBottom(halves.pages[p]);
        const double right = frameBottom(halves.pages[p + 1]);
        if (left != right)
            return testing::AssertionFailure() << "page " << p / 2 + 1 << ": the left half ends at "
                                               << left << ", the right at " << right;
    }
    for (size_t h : {halves.pages.size() - 2, halves.pages.size() - 1}) {
        bool totals = false;
        for (const PrintCall& call : halves.pages[h])
            totals |= call.op == PrintOp::Text && call.text == QStringLiteral("合計");
        if (!totals)
            return testing::AssertionFailure() << "no 合計 on sheet " << h + 1;
    }
    return testing::AssertionSuccess();
}

// Forty payments and five receipts of minus twelve digits, whose sums run to fourteen: two
// pages of rows.
class ListHalves : public PrintedSheets {
  protected:
    std::vector<double> amounts() const override { return {}; }
    void addVouchers() override {
        for (int i = 0; i < 40; ++i)
            add(2026, 12, 1 + i % 28,
                {2, 0, 1, 10, -999999999999.0, -99999999999.0, 1, 1, 0, kNote});
        for (int i = 0; i < 5; ++i)
            add(2026, 12, 2, {1, 10, 2, 0, -999999999999.0, -99999999999.0, 1, 1, 0, kNote});
    }
};

} // namespace

// A sheet too narrow for a list at the least print size prints each page of its rows twice,
// the dates with the first half of the columns and then with the rest, each with the title,
// its headings and the totals of its columns, at 6 points or more: every cell of the list as
// A4 lying prints it whole is printed once, in its row. Each sheet's title says which half of
// which page it holds, and the halves end on one line, the last page's each with the totals
// line.
TEST_P(ListHalves, TooNarrowForTheLeastPrintSizePrintTheirColumnsOverTwoPages) {
    const auto& [printout, choice] = GetParam();
    const PrintRecording whole = printedOn(kSheetChoices[1], printout.print);
    const PrintRecording halves = printedOn(choice, printout.print);
    ASSERT_EQ(whole.pages.size(), 2u);
    EXPECT_TRUE(textsAtLeast(whole, 6));
    EXPECT_TRUE(rowsSplitInHalves(whole, halves));
    EXPECT_TRUE(textsAtLeast(halves, 6));
    EXPECT_TRUE(printout.textsClear(halves));
    EXPECT_TRUE(rulesContinueTheTable(halves));
    EXPECT_TRUE(figuresAndDatesWhole(halves, {"-¥39,999,999,999,960"}));
    EXPECT_TRUE(figuresAndDatesAlike(halves));
    EXPECT_TRUE(cutNamesKeep(halves, 4));
    EXPECT_TRUE(sheetsSayWhichPart(whole, 1));
    EXPECT_TRUE(sheetsSayWhichPart(halves, 2));
    EXPECT_TRUE(halvesEndOnOneLine(halves));
}

// ISO B5 upright holds the cash book's five figure columns whole.
INSTANTIATE_TEST_SUITE_P(Printouts, ListHalves,
                         ::testing::Values(Case{kPrintouts[0], kSheetChoices[2]},
                                           Case{kPrintouts[0], kSheetChoices[6]},
                                           Case{kPrintouts[1], kSheetChoices[2]},
                                           Case{kPrintouts[1], kSheetChoices[6]},
                                           Case{kPrintouts[2], kSheetChoices[6]}),
                         caseName);

namespace {

// A busy month: every day 123,456,789,012 yen in each amount, from 101 groups of 999 guests;
// the month's sums have thirteen digits.
void busySalesList() {
    constexpr double kAmount = 123456789012;
    auto month = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = (*month)[d];
        for (int k : {7, 21, 4})
            day.kingaku[k] = kAmount;
        day.kingaku[12] = 101;
        day.kingaku[13] = 999;
        day.kingaku[16] = std::round(kAmount / 101);
        day.kingaku[15] = std::round(kAmount / 999);
        for (int supplier : {1, 2, 3}) {
            day.kaidasiSiireId[day.kaidasiCount] = supplier;
            day.kaidasiGaku[day.kaidasiCount++] = kAmount;
        }
    }
    printSalesList(computeSalesList(*month, 31, {{1, 0}, {2, 1}, {3, 2}}), 2026, 12,
                   kLongDepartment);
}

// The size the figures are drawn at, and how far left and right the frame reaches: the box
// drawn widest.
struct ListDrawn {
    double points = 0;
    double left = 0, right = 0;
};
ListDrawn listDrawn(const std::vector<PrintCall>& page) {
    ListDrawn drawn;
    double inForce = 10;
    for (const PrintCall& call : page) {
        if (call.op == PrintOp::FontSize)
            inForce = call.args[0];
        if (call.op == PrintOp::Text && drawn.points == 0 && readsAsFigureOrDate(call.text))
            drawn.points = inForce;
        if (call.op == PrintOp::Box) {
            const auto [left, right] = std::minmax(call.args[0], call.args[2]);
            if (right - left > drawn.right - drawn.left) {
                drawn.left = left;
                drawn.right = right;
            }
        }
    }
    return drawn;
}

} // namespace

// Lacking room, the sales list takes the sheet's blank edges beside its frame before its texts
// are drawn smaller: a busy month keeps the least print size on A4 upright on one page, its
// frame reaching past where it is laid out (60 to 4430 of 4450) and its figures smaller than
// the list's own 8 points but no smaller than 6, every figure whole, as the matrix's
// fourteen-digit sums do on JIS B5 the list's own way round.
TEST(SalesListSheets, TakeTheSheetsEdgesBeforeTheirTextsShrink) {
    const PrintRecording recording = printedOn(kSheetChoices[0], busySalesList);
    ASSERT_EQ(recording.pages.size(), 1u);
    const ListDrawn drawn = listDrawn(recording.pages[0]);
    EXPECT_GE(drawn.points, 6);
    EXPECT_LT(drawn.points, 8);
    EXPECT_TRUE(drawn.left < 60 || drawn.right > 4430) << drawn.left << " to " << drawn.right;
    EXPECT_GE(drawn.left, 0);
    EXPECT_LE(drawn.right, 4450);
    EXPECT_TRUE(textsClearOfRules(recording));
    EXPECT_TRUE(rulesContinueTheTable(recording));
    EXPECT_TRUE(figuresAndDatesWhole(recording, {"3,827,160,459,372"}));
    EXPECT_TRUE(textsAtLeast(recording, 6));
    EXPECT_TRUE(figuresAndDatesAlike(recording));
}

namespace {

// The texts of each row of a sales list page, left to right, by the top they are drawn at: the
// headings at 180, row L at L * 70 + 180.
std::map<long, QStringList> rowsOf(const std::vector<PrintCall>& page) {
    return textsByRow(page, 180, [](double top) { return std::lround(top); });
}

QStringList cellsOf(const SalesListRow& row, int first, int count) {
    QStringList cells;
    for (int j = first; j < first + count; ++j)
        if (!row[j].empty())
            cells << QString::fromStdString(row[j]);
    return cells;
}

} // namespace

// A sheet that cannot hold the list at the least print size gets the amounts up to 出金 on one
// page and the rest on a second, each with the day labels, the summary rows and its own
// headings, every cell printed once and whole, at 6 points or more: twelve digits a day and
// sums of fourteen on every sheet but A4 and JIS B5 turned, nine digits a day on B5 upright.
// A5 upright, too narrow even for half the columns, gets them over three pages, each with a
// heading. Each of those pages says in its title which part of the list it holds.
// A sheet that holds it keeps the one page.
TEST(SalesListSheets, TooNarrowForTheLeastPrintSizePrintTheirColumnsOverTwoPages) {
    const struct {
        double amount;
        const char* sheet;
        size_t pages;
    } cases[] = {
        {999999999999, "A4Landscape", 1}, {999999999999, "JisB5Landscape", 1},
        {999999999999, "B5Portrait", 2},  {999999999999, "JisB5Portrait", 2},
        {999999999999, "A4Portrait", 2},  {999999999999, "B5Landscape", 2},
        {123456789, "B5Portrait", 2},     {123456789, "JisB5Portrait", 2},
        {123456789, "A4Portrait", 1},     {12345, "B5Portrait", 1},
        {999999999999, "A5Portrait", 3},  {123456789, "A5Portrait", 2},
    };
    std::vector<QStringList> labels;
    for (int d = 1; d <= 31; ++d)
        labels.push_back({QString::fromStdString(Str(d) + weekdayName(2026, 12, d))});
    for (const char* label : kSalesListSummaryLabels)
        labels.push_back({QString::fromUtf8(label)});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " on " << c.sheet);
        const SalesList list = salesListFilled(c.amount);
        const auto choice =
            std::find_if(kSheetChoices.begin(), kSheetChoices.end(),
                         [&](const SheetChoice& s) { return s.name == std::string(c.sheet); });
        ASSERT_NE(choice, kSheetChoices.end());
        const PrintRecording recording =
            printedOn(*choice, [&] { printSalesList(list, 2026, 12, kLongDepartment); });
        ASSERT_EQ(recording.pages.size(), c.pages);
        EXPECT_TRUE(textsAtLeast(recording, 6));
        EXPECT_TRUE(textsClearOfRules(recording));
        EXPECT_TRUE(rulesContinueTheTable(recording));
        EXPECT_TRUE(figuresAndDatesWhole(recording, {}));
        EXPECT_TRUE(figuresAndDatesAlike(recording));
        EXPECT_TRUE(sheetsSayWhichPart(recording, c.pages));
        // The first column and the count of columns of each page.
        const std::vector<std::pair<int, int>> split =
            c.pages == 1   ? std::vector<std::pair<int, int>>{{0, 14}}
            : c.pages == 2 ? std::vector<std::pair<int, int>>{{0, 7}, {7, 7}}
                           : std::vector<std::pair<int, int>>{{0, 5}, {5, 4}, {9, 5}};
        for (size_t p = 0; p < c.pages; ++p) {
            SCOPED_TRACE(testing::Message() << "page " << p + 1);
            const auto [first, perPage] = split[p];
            std::map<long, QStringList> rows = rowsOf(recording.pages[p]);
            EXPECT_EQ(rows.size(), labels.size() + 1);
            QStringList headings;
            for (int j = first; j < std::min(first + perPage, kSalesListAmountColumns); ++j)
                headings << QString::fromUtf8(kSalesListHeadings[j]);
            EXPECT_EQ(rows[180], headings);
            for (size_t line = 1; line <= labels.size(); ++line) {
                const SalesListRow& row = line <= list.days.size()
                                              ? list.days[line - 1]
                                              : list.summary[line - list.days.size() - 1];
                EXPECT_EQ(rows[static_cast<long>(line) * 70 + 180],
                          labels[line - 1] + cellsOf(row, first, perPage))
                    << "row " << line;
            }
        }
    }
}

// Printed to a file on B5 upright, the list has two pages, and ページ指定 2 prints the second
// alone: the amounts from 酒類 on.
TEST(SalesListSheets, ASecondPageIsPrintedAloneWhenChosen) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "no pdftotext";
    const SalesList list = salesListFilled(999999999999);
    TempDir dir;
    auto printedPages = [&](const char* name, const QString& pages) {
        const std::string path = (dir.path() / name).string();
        {
            PdfChoice pdf(path, [&](QPrinter& printer) {
                printer.setPageSize(QPageSize(QPageSize::B5));
                printer.setPageOrientation(QPageLayout::Portrait);
                if (!pages.isEmpty()) {
                    printer.setPrintRange(QPrinter::PageRange);
                    printer.setPageRanges(QPageRanges::fromString(pages));
                }
            });
            printSalesList(list, 2026, 12, "本店");
        }
        forgetPaperSize();
        QProcess reader;
        reader.start(pdftotext, {QString::fromStdString(path), QStringLiteral("-")});
        EXPECT_TRUE(reader.waitForFinished());
        QStringList texts = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
        texts.removeLast(); // after the last page's form feed
        return texts;
    };
    const QStringList whole = printedPages("whole.pdf", {});
    ASSERT_EQ(whole.size(), 2);
    EXPECT_TRUE(whole[0].contains(QStringLiteral("総売上")));
    EXPECT_FALSE(whole[0].contains(QStringLiteral("酒類")));
    const QStringList second = printedPages("second.pdf", QStringLiteral("2"));
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0], whole[1]);
    EXPECT_TRUE(second[0].contains(QStringLiteral("酒類")));
    EXPECT_FALSE(second[0].contains(QStringLiteral("総売上")));
}
