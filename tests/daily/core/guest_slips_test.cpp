/*
 * Checks the guest slip helpers on a NippouDay: the stay worked out from arrival and departure,
 * the derived cells of each slip and of the totals row, counting and deleting slips, the quantity
 * lines each slip holds, which typed figures each field accepts, and the order summary priced from
 * the menu. The two local helpers build the inputs: times fills only the four time fields, and
 * dayOf lays slips at consecutive indexes so slipCount matches what was passed. Deleting and
 * quantity edits act on slips that were first counted with countEntrySlip.
 */
#include "daily/core/guest_slips.h"

#include <gtest/gtest.h>

using namespace lukana;

namespace {
// The array is value-initialised, so persons, amount paid and kind all stay zero.
SlipValues times(double ah, double am, double dh, double dm) {
    SlipValues v{};
    v[kSlipArrivalHour] = ah;
    v[kSlipArrivalMinute] = am;
    v[kSlipDepartureHour] = dh;
    v[kSlipDepartureMinute] = dm;
    return v;
}

// Each slip goes in at the current slipCount before it is incremented, so two slips land at
// indexes 0 and 1 with slipCount 2.
NippouDay dayOf(std::initializer_list<SlipValues> slips) {
    NippouDay day;
    for (const SlipValues& v : slips)
        day.slipValues[day.slipCount++] = v;
    return day;
}
} // namespace

TEST(GuestSlips, StayTimes) {
    struct Case {
        SlipValues v;
        std::optional<std::string> text;
    };
    // A departure earlier than the arrival counts as the next day: 23:00 to 0:30 is 90 minutes,
    // shown " 1: 30". Hours or minutes far out of range give no stay at all rather than a wrong
    // one.
    const Case cases[] = {
        {times(18, 30, 21, 15), " 2: 45"},
        {times(22, 0, 25, 0), " 3: 0"},
        {times(23, 0, 0, 30), " 1: 30"}, // past midnight without typing 24
        {times(0, 0, 49, 0), " 49: 0"},  // hours never wrap
        {times(0, 0, 0, 0), " 0: 0"},
        {times(40000, 0, 1, 0), std::nullopt},
        {times(1, 0, 1, -40000), std::nullopt},
        {times(18, 29.5, 21, 15), " 2: 45"}, // halves to even
    };
    // Whether a stay exists must agree with the case, and the text is compared only when there is
    // one.
    for (const Case& c : cases) {
        auto minutes = stayMinutes(c.v);
        ASSERT_EQ(minutes.has_value(), c.text.has_value());
        if (minutes) {
            EXPECT_EQ(stayText(*minutes), *c.text);
        }
    }
}

TEST(GuestSlips, DerivedCellsAndTotals) {
    // Arrival 4:00 and departure 0:00 wrap past midnight, giving 1200 minutes.
    SlipValues a = times(4, 0, 0, 0); // 20 hours
    a[kSlipMen] = 2;
    a[kSlipWomen] = 1;
    a[kSlipPaid] = 10000;
    a[kSlipKind] = 3;
    SlipValues b = times(18, 0, 23, 0); // 5 hours
    b[kSlipBoys] = 0.5;
    b[kSlipPaid] = 1500;
    NippouDay day = dayOf({a, b});

    // Column 0 shows the slip's number counted from 1. Columns 5 and 7 both show 3 for two men and
    // one woman. Column 15 is 10000 paid over 3 persons. Kind 3 shows 掛売 in column 16.
    EXPECT_EQ(slipCell(day, 0, 0), "1");
    EXPECT_EQ(slipCell(day, 0, 5), "3");
    EXPECT_EQ(slipCell(day, 0, 7), "3");
    EXPECT_EQ(slipCell(day, 0, 12), " 20: 0");
    EXPECT_EQ(slipCell(day, 0, 15), "@3,333.33");
    EXPECT_EQ(slipCell(day, 0, 16), "掛売");
    EXPECT_EQ(slipCell(day, 1, 3), ".5");
    EXPECT_EQ(slipCell(day, 1, 6), ".5");

    SlipValues nobody{};
    nobody[kSlipPaid] = 500;
    NippouDay empty = dayOf({nobody});
    // With no persons there is no spend per person, so nothing is divided by zero.
    EXPECT_EQ(slipCell(empty, 0, 15), std::nullopt); // the cell keeps its text

    const SlipColumnTotals t = slipColumnTotals(day);
    // The totals add the slips column by column: 3 + 0.5 persons gives 3.5, 20 + 5 hours gives "
    // 25: 0", and 11500 over 3.5 persons gives @3,285.71.
    EXPECT_EQ(totalsCell(t, 1), "2");
    EXPECT_EQ(totalsCell(t, 7), "3.5");
    EXPECT_EQ(totalsCell(t, 12), " 25: 0");
    EXPECT_EQ(totalsCell(t, 14), "11500");
    EXPECT_EQ(totalsCell(t, 15), "@3,285.71");
    // An empty day still totals its stays to zero, but has no spend per person.
    EXPECT_EQ(totalsCell(slipColumnTotals(NippouDay{}), 12), " 0: 0");
    EXPECT_EQ(totalsCell(slipColumnTotals(NippouDay{}), 15), std::nullopt);
}

TEST(GuestSlips, TheSpendPerPersonOfATwelveDigitAmountIsExact) {
    // Amounts of twelve digits keep every digit through the division: 999999999999 over 2 men
    // shows the trailing .5, and a negative amount puts its sign before the @.
    SlipValues two{};
    two[kSlipMen] = 2;
    two[kSlipPaid] = 999999999999;
    SlipValues one{};
    one[kSlipGirls] = 1;
    one[kSlipPaid] = -123456789012;
    const NippouDay day = dayOf({two, one});
    EXPECT_EQ(slipCell(day, 0, 15), "@499,999,999,999.5");
    EXPECT_EQ(slipCell(day, 1, 15), "-@123,456,789,012.");
    EXPECT_EQ(totalsCell(slipColumnTotals(day), 15), "@292,181,070,329."); // 876,543,210,987 / 3
}

TEST(GuestSlips, CountingClearsTheIndexAndStopsAt99) {
    // Values and lines left behind at the index about to be counted must be wiped by the count, so
    // a new slip never inherits them.
    NippouDay day;
    day.slipValues[0][kSlipKind] = 2; // left over under the uncounted index
    day.lineCount[0] = 1;
    day.lineMenu[0][0] = 7;
    ASSERT_TRUE(countEntrySlip(day));
    EXPECT_EQ(day.slipCount, 1);
    EXPECT_EQ(day.slipValues[0][kSlipKind], 0);
    EXPECT_EQ(day.lineCount[0], 0);
    EXPECT_EQ(day.lineMenu[0][0], 0);

    // The slip after the last free one is still counted, and then neither another entry slip nor
    // another count is allowed.
    day.slipCount = kMaxSlips - 1;
    EXPECT_TRUE(hasEntrySlip(day));
    EXPECT_TRUE(countEntrySlip(day));
    EXPECT_FALSE(hasEntrySlip(day));
    EXPECT_FALSE(countEntrySlip(day));
    EXPECT_EQ(day.slipCount, kMaxSlips);
    day.slipCount = 101; // a day holding more than the window counts
    EXPECT_FALSE(hasEntrySlip(day));
}

TEST(GuestSlips, DeletingMovesLaterSlipsWithTheirLinesAndRefusesUncountedOnes) {
    NippouDay day;
    // Slip s has s + 1 men and one line of menu 100 + s with quantity s + 1, so each slip can be
    // told apart after a shift.
    for (int s = 0; s < 3; ++s) {
        countEntrySlip(day);
        day.slipValues[s][kSlipMen] = s + 1;
        setQuantity(day, s, 100 + s, s + 1);
    }
    for (int bad : {-1, 3, 4})
        EXPECT_FALSE(deleteSlip(day, bad));
    EXPECT_EQ(day.slipCount, 3);

    ASSERT_TRUE(deleteSlip(day, 1));
    EXPECT_EQ(day.slipCount, 2);
    // Slip 2 moves down to index 1 with its line for menu 102, and the freed last index is
    // cleared.
    EXPECT_EQ(day.slipValues[1][kSlipMen], 3);
    EXPECT_EQ(quantityOf(day, 1, 102), 3);
    EXPECT_EQ(day.slipValues[2][kSlipMen], 0);
    EXPECT_EQ(day.lineCount[2], 0);

    NippouDay none;
    EXPECT_FALSE(deleteSlip(none, 0));
    EXPECT_EQ(none.slipCount, 0);
}

TEST(GuestSlips, QuantitiesAreWholeNumbersUpTo32767) {
    NippouDay day;
    countEntrySlip(day);
    struct Step {
        int menu;
        double value;
        QuantityEdit result;
        std::vector<std::pair<int, int>> lines; // menu, quantity after the step
    };
    const Step steps[] = {
        {1, 2, QuantityEdit::Stored, {{1, 2}}},
        {2, 3, QuantityEdit::Stored, {{1, 2}, {2, 3}}},
        {3, 1.5, QuantityEdit::Stored, {{1, 2}, {2, 3}, {3, 2}}},
        {1, 0.4, QuantityEdit::Removed, {{2, 3}, {3, 2}}}, // later lines move up
        {2, 32768, QuantityEdit::TooLarge, {{2, 3}, {3, 2}}},
        {2, 32767, QuantityEdit::Stored, {{2, 32767}, {3, 2}}},
        {4, 0, QuantityEdit::Unchanged, {{2, 32767}, {3, 2}}},
        {3, -1, QuantityEdit::Removed, {{2, 32767}}},
    };
    // After each step the slip's lines are read back in order, so a removed line shows the later
    // ones moving up. A typed 1.5 is stored as 2, and 0 on a menu with no line changes nothing.
    for (const Step& s : steps) {
        EXPECT_EQ(setQuantity(day, 0, s.menu, s.value), s.result);
        std::vector<std::pair<int, int>> lines;
        for (int c = 0; c < day.lineCount[0]; ++c)
            lines.push_back({day.lineMenu[0][c], day.lineQty[0][c]});
        EXPECT_EQ(lines, s.lines);
    }
    // New menus fill the slip up to kSlipLineCapacity, and one more menu is refused without adding
    // a line.
    for (int m = 100; day.lineCount[0] < kSlipLineCapacity; ++m)
        ASSERT_EQ(setQuantity(day, 0, m, 1), QuantityEdit::Stored);
    EXPECT_EQ(setQuantity(day, 0, 999, 1), QuantityEdit::TooManyLines);
    EXPECT_EQ(day.lineCount[0], kSlipLineCapacity);
}

// What a typed figure may become: a quantity is a whole number of 1 to 32767; persons, hours
// and minutes whole numbers of 0 to 32767; the amount paid any figure.
TEST(GuestSlips, WhatATypedFigureMayBecome) {
    const struct {
        double value;
        bool quantity, persons, paid;
    } cases[] = {
        {1, true, true, true},       {32767, true, true, true}, {0, false, true, true},
        {-5, false, false, true},    {2.6, false, false, true}, {0.4, false, false, true},
        {32768, false, false, true}, {-0.0, false, true, true}, {7.5, false, false, true},
        {1e300, false, false, true},
    };
    // setQuantity rounds 1.5 to 2, yet quantityTakes refuses 2.6 and 0.4, so the typed figure is
    // checked before any rounding. -0.0 passes as a person count but not as a quantity.
    for (const auto& c : cases) {
        EXPECT_EQ(quantityTakes(c.value), c.quantity) << c.value;
        for (int n : {kSlipMen, kSlipWomen, kSlipBoys, kSlipGirls, kSlipArrivalHour,
                      kSlipArrivalMinute, kSlipDepartureHour, kSlipDepartureMinute})
            EXPECT_EQ(slipTakes(n, c.value), c.persons) << c.value << " value " << n;
        EXPECT_EQ(slipTakes(kSlipPaid, c.value), c.paid) << c.value;
    }
}

TEST(GuestSlips, OrderSummaryCountsAllLinesOfListedItems) {
    // Each MenuItem carries its id, name, price and category; the lines of slip 0 refer to the
    // ids.
    std::vector<MenuItem> menus(3);
    menus[0] = {10, "ビール", 750, "", 1};
    menus[1] = {11, "枝豆", 300, "", 2};
    menus[2] = {12, "焼酎", 500, "", 1};
    const std::vector<MenuBunrui> categories{{1, "飲物"}, {2, "料理"}};
    NippouDay day;
    countEntrySlip(day);
    setQuantity(day, 0, 10, 2);
    setQuantity(day, 0, 11, 1);
    // Menu 99 is not in the list, so it adds nothing to the total or the pieces. 750 × 2 + 300 × 1
    // gives 1800 from 3 pieces.
    setQuantity(day, 0, 99, 40000 / 2); // no longer in the menu
    const OrderSummary s = orderSummary(day, 0, menus);
    EXPECT_EQ(s.total, 1800);
    EXPECT_EQ(s.pieces, 3);
    EXPECT_EQ(day.lineCount[0], 3); // the stale line stays

    // menusShown returns indexes into menus; category 0 lists every item, and a category that no
    // item carries lists none.
    EXPECT_EQ(menusShown(menus, categories, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(menusShown(menus, categories, 1), (std::vector<int>{0, 2}));
    EXPECT_EQ(menusShown(menus, categories, 2), (std::vector<int>{1}));
    EXPECT_TRUE(menusShown(menus, categories, 3).empty());
}
