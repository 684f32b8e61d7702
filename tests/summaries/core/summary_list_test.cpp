// The rows of the period list and the monthly summary: values, texts, totals.
#include "storage/settings.h"
#include "summaries/core/summary_texts.h"
#include "summaries_fixture.h"

#include <gmock/gmock.h>

using namespace lukana;
using summaries_test::Voucher;
using ::testing::ElementsAre;

namespace {

// Each test fills list through listDay or listSpans and then reads rows back with row, as the
// texts the grids show; the row helpers need a listing first.
class SummaryListTest : public summaries_test::SummariesFixture {
  protected:
    // Lists the vouchers of one day with every filter at "全て".
    void listDay(std::initializer_list<Voucher> vouchers) {
        // All vouchers fall on 5 December 2003, inside the single span {2003, 12, 5, 5}, so rows
        // come out in the order given.
        for (const Voucher& v : vouchers)
            add(2003, 12, 5, v);
        writeMonths();
        // Every filter selection is zeroed before fromSelection reads it, so no selection left by
        // an earlier listing narrows this one.
        filterSel.fill(0);
        listSpans("本店", {{2003, 12, 5, 5}},
                  VoucherFilter::fromSelection(summaryPartyList(), kBothMatch), true, list,
                  *buffer);
    }
    // at() throws for a row past the end, so a missing row fails the test instead of reading out
    // of range.
    std::vector<std::string> row(size_t r, DateForm form = DateForm::YearMonthDay) {
        std::vector<std::string> cells;
        for (int c = 0; c < kSummaryColumns; ++c)
            cells.push_back(summaryCellText(list.rows().at(r), c, form, names()));
        return cells;
    }
    // Built on first use and kept for the rest of the test.
    const PartyNames& names() {
        if (!names_)
            names_ = std::make_unique<PartyNames>();
        return *names_;
    }
    SummaryList list;

  private:
    std::unique_ptr<PartyNames> names_;
};

TEST_F(SummaryListTest, AmountSplitsIntoStoredTaxAndTheRest) {
    listDay({{2, 0, 1, 10, 1000, 48}, {2, 0, 1, 10, 500, 0}});
    // Row 0 is 1,000 with a stored tax of 48, so 952 before tax. Columns 2, 4 and 6 run the sums:
    // row 1 adds 500 to reach 1,452 and 1,500, and its zero tax shows as the bare yen mark while
    // the running tax stays 48.
    EXPECT_THAT(row(0), ElementsAre(" 2003/ 12/ 5", "¥952", "¥952", "¥48", "¥48", "¥1,000",
                                    "¥1,000", "本店", "A酒店"));
    EXPECT_THAT(row(1), ElementsAre(" 2003/ 12/ 5", "¥500", "¥1,452", "¥", "¥48", "¥500", "¥1,500",
                                    "本店", "A酒店"));
    // The printed date keeps two digits of the year, "03", where the grid shows " 2003".
    EXPECT_EQ(printedDate(list.rows()[0], DateForm::YearMonthDay), "03/ 12/ 5");
    EXPECT_EQ(printedDate(list.rows()[0], DateForm::MonthDay), " 12/ 5");
    EXPECT_EQ(summaryCellText(list.rows()[0], 0, DateForm::MonthDay, names()), " 12/ 5");
}

// A voucher without a stored tax is split at its own day's rate, as the voucher book splits it.
TEST_F(SummaryListTest, TaxIsTheStoredOneElseTheSplitAtTheDaysRateAndNoneWhenExempt) {
    // The rate is 5 % from 1 April 1997 and 8 % from 1 April 2014, so the two spans below fall on
    // either side of the change.
    setTaxTable({{1997, 4, 1, 5}, {2014, 4, 1, 8}});
    // With rounding 0 the 100-yen voucher splits as 100 × 8 / 108 = 7.4, which is listed as 7.
    taxRounding = 0;
    add(2014, 3, 31, {2, 0, 1, 10, 1050, 0});                // 5 %: 50
    add(2014, 4, 1, {2, 0, 1, 10, 1080, 0});                 // 8 %: 80
    add(2014, 4, 1, {2, 0, 1, 10, 1080, 48});                // stored: 48
    add(2014, 4, 1, {2, 0, 1, 10, 500, 24, 1, 1, 0, "", 1}); // exempt: none
    add(2014, 4, 1, {2, 0, 1, 10, 100, 0});                  // 8 %, rounded down: 7
    writeMonths();
    filterSel.fill(0);
    listSpans("本店", {{2014, 3, 31, 31}, {2014, 4, 1, 1}},
              VoucherFilter::fromSelection(summaryPartyList(), kBothMatch), false, list, *buffer);
    std::vector<double> taxes;
    for (const SummaryRow& r : list.rows())
        taxes.push_back(r.tax);
    // The taxes add up to 50 + 80 + 48 + 0 + 7 = 185, and the amounts to 1,050 + 1,080 + 1,080 +
    // 500 + 100 = 3,810.
    EXPECT_THAT(taxes, ElementsAre(50, 80, 48, 0, 7));
    EXPECT_EQ(list.totals().tax, 185);
    EXPECT_EQ(list.totals().exTax, 3810 - 185);
    // The last row's running tax equals the total tax.
    EXPECT_EQ(list.rows().back().sumTax(), 185);
}

TEST_F(SummaryListTest, RunningSumsAddUp) {
    listDay({{2, 0, 1, 10, 500, 0}, {2, 0, 1, 10, 300, 0}});
    EXPECT_THAT(row(0), ElementsAre(" 2003/ 12/ 5", "¥500", "¥500", "¥", "¥", "¥500", "¥500",
                                    "本店", "A酒店"));
    EXPECT_THAT(row(1), ElementsAre(" 2003/ 12/ 5", "¥300", "¥800", "¥", "¥", "¥300", "¥800",
                                    "本店", "A酒店"));
}

// Every listed voucher gets its whole row, whatever the signs, and the totals add up.
TEST_F(SummaryListTest, ZeroNegativeAndOverTaxedVouchersGetWholeRowsAndTotalsAddUp) {
    listDay({{2, 0, 1, 10, 0, 0}, {2, 0, 1, 10, -200, 0}, {2, 0, 1, 10, 100, 150}});
    EXPECT_THAT(row(0), ElementsAre(" 2003/ 12/ 5", "¥", "¥", "¥", "¥", "¥", "¥", "本店", "A酒店"));
    EXPECT_THAT(row(1), ElementsAre(" 2003/ 12/ 5", "-¥200", "-¥200", "¥", "¥", "-¥200", "-¥200",
                                    "本店", "A酒店"));
    // Tax 150 on an amount of 100 leaves −50 before tax, and the running sums reach −250 before
    // tax and −100 in all.
    EXPECT_THAT(row(2), ElementsAre(" 2003/ 12/ 5", "-¥50", "-¥250", "¥150", "¥150", "¥100",
                                    "-¥100", "本店", "A酒店"));
    const SummaryTotals& t = list.totals();
    EXPECT_EQ(t.exTax, -250);
    EXPECT_EQ(t.tax, 150);
    EXPECT_EQ(t.amount, -100);
    EXPECT_EQ(t.exTax + t.tax, t.amount);
}

TEST_F(SummaryListTest, PlaceNamesByKindAndId) {
    listDay(
        {{1, -1, 2, 0, 1}, {2, 0, 4, 3, 1}, {4, 1, 2, 1, 1}, {4, 6, 0, 0, 1}, {4, 0, 1, 11, 1}});
    // Column 7 names the side a voucher comes from and column 8 the side it goes to.
    EXPECT_EQ(row(0)[7], "") << "a supplier outside the register";
    EXPECT_EQ(row(0)[8], "本店");
    EXPECT_EQ(row(1)[8], "りそな 渋谷 7654321") << "further slot 2";
    EXPECT_EQ(row(2)[7], "みずほ 新宿 1234567");
    EXPECT_EQ(row(2)[8], "本部");
    EXPECT_EQ(row(3)[7], "") << "a bank id above 5 names nothing";
    EXPECT_EQ(row(3)[8], "") << "kind 0";
    EXPECT_EQ(row(4)[7], "");
    EXPECT_EQ(row(4)[8], "B青果") << "another department's supplier is still named";
}

TEST_F(SummaryListTest, EmptyListHasYenMarksAsTotals) {
    listDay({});
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(yen(list.totals().exTax), "¥");
    EXPECT_EQ(yen(list.totals().tax), "¥");
    EXPECT_EQ(yen(list.totals().amount), "¥");
}

// Halves round away from zero, 999.4 rounds down, commas separate each three digits, and zero
// prints as the yen mark alone.
TEST_F(SummaryListTest, AmountFormTable) {
    const std::pair<double, const char*> cases[] = {
        {1234, "¥1,234"}, {-1234, "-¥1,234"},      {0, "¥"},       {0.5, "¥1"},
        {-0.5, "-¥1"},    {1e9, "¥1,000,000,000"}, {999.4, "¥999"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(yen(value), text) << value;
}

} // namespace
