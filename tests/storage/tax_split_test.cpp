#include "storage/tax_split.h"

#include <gtest/gtest.h>

using lukana::taxExcludedAmount;
using lukana::voucherTax;

namespace {

struct SplitCase {
    double amount;
    int rate;
    bool exempt;
    double roundingUp;   // taxRounding 1
    double roundingDown; // taxRounding 0
};

TEST(TaxSplit, ExactQuotientUnderBothRoundings) {
    const SplitCase cases[] = {
        {105, 5, false, 100, 100},     {100, 5, false, 95, 96},
        {-100, 5, false, -96, -95},    {110, 10, false, 100, 100},
        {220, 10, false, 200, 200},    {1080, 8, false, 1000, 1000},
        {135, 8, false, 125, 125},     {2.2, 10, false, 2, 2},
        {108, 8, false, 100, 100},     {0, 8, false, 0, 0},
        {1, 8, false, 0, 1},           {-1, 8, false, -1, 0},
        {500, 8, true, 500, 500},      {1234.6, 8, true, 1234.6, 1234.6},
        {700, 0, false, 700, 700},     {1234.6, 0, false, 1234, 1235},
        {500, -100, false, 500, 500},  {500, -150, false, 500, 500},
        {500, -50, false, 1000, 1000},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " at " << c.rate << "% exempt " << c.exempt);
        EXPECT_EQ(taxExcludedAmount(c.amount, c.rate, 1, c.exempt), c.roundingUp);
        EXPECT_EQ(taxExcludedAmount(c.amount, c.rate, 0, c.exempt), c.roundingDown);
        // Any value but 1 rounds the tax down.
        EXPECT_EQ(taxExcludedAmount(c.amount, c.rate, 7, c.exempt), c.roundingDown);
    }
}

TEST(TaxSplit, HugeAmountsStillSplit) {
    EXPECT_DOUBLE_EQ(taxExcludedAmount(1.08e17, 8, 1, false), 1e17);
    EXPECT_DOUBLE_EQ(taxExcludedAmount(-1.08e17, 8, 0, false), -1e17);
}

TEST(VoucherTax, StoredTaxElseTheSplitAndNoneWhenExempt) {
    struct Case {
        double amount, stored;
        bool exempt;
        int rate, rounding;
        double tax;
    };
    const Case cases[] = {
        {108, 8, false, 10, 0, 8},    // typed at 8 % on a 10 % day: kept
        {108, 0, false, 10, 0, 9},    // none stored: the day's rate, tax rounded down
        {108, 0, false, 10, 1, 10},   // and up
        {100, 0, false, 5, 0, 4},     // tax rounded down
        {100, 0, false, 5, 1, 5},     // tax rounded up
        {100, 150, false, 8, 0, 150}, // a stored tax above its amount is still the tax
        {-108, -8, false, 8, 0, -8},  // a typed negative tax
        {500, 24, true, 8, 0, 0},     // exempt: nothing, whatever is stored
        {500, 0, true, 8, 1, 0},      // exempt without one
        {700, 0, false, 0, 1, 0},     // no rate in force
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " stored " << c.stored << " exempt "
                                        << c.exempt << " at " << c.rate << "%");
        EXPECT_EQ(voucherTax(c.amount, c.stored, c.exempt, c.rate, c.rounding), c.tax);
    }
}

} // namespace
