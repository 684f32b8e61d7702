// The table printouts on A4 and B5, portrait and landscape, with a department of 63 characters,
// long party names and figures of twelve to fourteen digits, recorded at 150 dpi: every text
// stays on the sheet and between its rules, and no figure or date is cut.
#include "daily/core/guest_slips.h"
#include "daily/core/sales_list.h"
#include "daily/sales_list_printout.h"
#include "daily/slip_printout.h"
#include "platform/clock.h"
#include "summaries/cash_book_window.h"
#include "summaries/core/summaries_fixture.h"
#include "summaries/monthly_summary_window.h"
#include "summaries/period_list_window.h"
#include "support/long_names.h"
#include "support/printed_sheets.h"
#include "support/slip_day.h"
#include "support/ui_script.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

using namespace lukana;
using namespace lukana::platform;
using namespace printed_sheets;

namespace {

// Runs one printout on a printer of 150 dpi with the sheet chosen in the dialog.
PrintRecording printedOn(const SheetChoice& choice, const std::function<void()>& print) {
    TestScript script;
    script.printerAt(150, choice.sheet, choice.orientation);
    print();
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(script.printouts().size(), 1u);
    return script.printouts().empty() ? PrintRecording() : script.printouts()[0];
}

// The list of the month of today; with longNames, from the long department to the long
// supplier, else of every party, under a title short enough for its full size.
template <class Window, bool longNames> PrintRecording summary(const SheetChoice& choice) {
    Window window;
    window.load();
    if constexpr (longNames) {
        FilterControls& filters = *window.filters();
        for (auto [list, name] :
             {std::pair{kFromParty, kLongDepartment}, std::pair{kToParty, kLongSupplier}})
            filters.lists[list]->setListIndex(
                filters.lists[list]->findText(QString::fromStdString(name)));
    }
    return printedOn(choice, [&] { window.printButton()->click(); });
}

// A 31-day month whose every column holds twelve-digit figures of either sign; the month's
// sums run to fourteen digits.
PrintRecording salesList(const SheetChoice& choice) {
    auto month = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = (*month)[d];
        const double amount = d % 3 == 0 ? -999999999999 : 999999999999;
        for (int k : {7, 21, 12, 13, 16, 15, 4})
            day.kingaku[k] = amount;
        for (int supplier : {1, 2, 3}) {
            day.kaidasiSiireId[day.kaidasiCount] = supplier;
            day.kaidasiGaku[day.kaidasiCount++] = amount;
        }
    }
    const SalesList list = computeSalesList(*month, 31, {{1, 0}, {2, 1}, {3, 2}});
    return printedOn(choice, [&] { printSalesList(list, 2026, 12, kLongDepartment); });
}

// Twelve slips of one guest each, 2.5 trillion yen apiece: the total paid has fourteen digits.
PrintRecording guestSlips(const SheetChoice& choice) {
    NippouDay day = twelveSlipsPaying(2500000000000);
    day.slipValues[1][kSlipPaid] = -123456789012;
    day.slipValues[2][kSlipPaid] = 5123456791982;
    return printedOn(choice, [&] { printSlips(day, {kLongDepartment, 2026, 12, 1}); });
}

struct Printout {
    const char* name;
    PrintRecording (*print)(const SheetChoice&);
    QStringList whole; // headings and figures that must read back as they are
    // The least size of its figures on any of the sheets: the least print size where other
    // columns have the room to give them.
    double figurePoints = kSmallestPrintPoints;
};

const Printout kPrintouts[] = {
    {"PeriodList",
     summary<PeriodListWindow, true>,
     {"税抜き額", "税抜き額計", "消費税累計", "金額計", "¥15,999,999,999,994"}},
    {"MonthlySummary",
     summary<MonthlySummaryWindow, false>,
     {"税抜き額", "税抜き額計", "消費税累計", "金額計", "¥15,999,999,999,994"}},
    {"CashBook",
     summary<CashBookWindow, false>,
     {"差し引き額", "入金額計", "出金額計", "勘定相手", "勘定科目", "-¥15,999,999,999,994"}},
    // Fourteen figure columns alike: on a narrow sheet they are drawn smaller than the least
    // size, with what room the shares and the empty last column give them.
    {"SalesList",
     salesList,
     {"その他雑費", "10,999,999,999,989", "上平均"},
     kSmallestWholePrintPoints},
    {"GuestSlips",
     guestSlips,
     {"大人合計", "子供合計", "合計人数", "滞在時間", "¥30,000,000,002,970", "@2,500,000,000,000"}},
};

using Case = std::tuple<Printout, SheetChoice>;

void PrintTo(const Printout& p, std::ostream* os) {
    *os << p.name;
}

class TableSheets : public summaries_test::SummariesFixture,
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
        const std::string note = "月末にまとめて支払う約束の分、領収書は後日郵送で届く予定";
        for (double amount :
             {2999999999999.0, 2999999999999.0, 2999999999999.0, 2999999999999.0, 2999999999999.0,
              999999999999.0, 999999999999.0, 999999999999.0, -999999999999.0, -999999999999.0})
            add(2026, 12, 1, {2, 0, 1, 10, amount, amount / 10, 1, 1, 0, note});
        writeMonths(false, kLongDepartment);
    }
    void TearDown() override { setToday(std::nullopt); }
};

} // namespace

TEST_P(TableSheets, KeepEveryTextBetweenItsRulesAndEveryFigureWhole) {
    const auto& [printout, choice] = GetParam();
    const PrintRecording recording = printout.print(choice);
    ASSERT_EQ(recording.orientation, choice.orientation);
    EXPECT_TRUE(textsClearOfRules(recording));
    EXPECT_TRUE(rulesContinueTheTable(recording));
    EXPECT_TRUE(figuresAndDatesWhole(recording, printout.whole));
    EXPECT_TRUE(figuresAndDatesAtLeast(recording, printout.figurePoints));
}

INSTANTIATE_TEST_SUITE_P(Printouts, TableSheets,
                         ::testing::Combine(::testing::ValuesIn(kPrintouts),
                                            ::testing::ValuesIn(kSheetChoices)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });
