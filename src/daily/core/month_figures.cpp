/*
 * Sums the working month's stored day amounts, or sums across the credit period's two months,
 * adding the value on screen, and refigures 仮想粗利 for saved days. Every result passes through
 * finiteOrZero, so an overflow or a zero divisor shows as 0 and never as inf or nan. savedDays
 * picks the days that refigureVirtualProfit touches, so it must be taken from the month before the
 * refigure writes to it. cardSales reads both months through the pointers in ShownDay, which must
 * be set.
 */
#include "month_figures.h"

#include "storage/display_format.h"
#include "storage/routines.h"

#include <algorithm>
#include <cmath>

namespace lukana {

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

// Days 1 to day - 1 only, and never past 31. For day 1 nothing is added and the result is the
// screen value alone. For day 5 it is the stored days 1 to 4 plus shownValue.
double monthToDate(const NippouMonth& month, int index, int day, double shownValue) {
    double sum = 0;
    for (int d = 1; d < day && d <= 31; ++d)
        sum += month[d].kingaku[index];
    return finiteOrZero(sum + shownValue);
}

// Example: sales 100000, paidOut 20000, fixedCosts 300000 and monthDays 30 give 100000 - (10000 +
// 20000) = 70000. A monthDays of 0 divides into inf or nan, which finiteOrZero turns into 0.
double virtualGrossProfit(double sales, double paidOut, double fixedCosts, int monthDays) {
    return finiteOrZero(sales - (fixedCosts / monthDays + paidOut));
}

SavedDays savedDays(const NippouMonth& month, int monthDays) {
    auto nonZero = [](const auto& values) {
        return std::any_of(values.begin(), values.end(), [](auto v) { return v != 0; });
    };
    SavedDays saved{};
    for (int d = 1; d <= std::min(monthDays, 31); ++d) {
        const NippouDay& day = month[d];
        saved[d] = nonZero(day.kingaku) || nonZero(day.sentaku) || day.kaidasiCount != 0 ||
                   day.nyukinCount != 0 || day.hikidasiCount != 0 || day.urikakeCount != 0 ||
                   day.yobiCount != 0 || day.slipCount != 0;
    }
    return saved;
}

void refigureVirtualProfit(NippouMonth& month, const SavedDays& saved, double fixedCosts,
                           int monthDays) {
    for (int d = 1; d <= std::min(monthDays, 31); ++d) {
        if (!saved[d])
            continue;
        NippouDay& day = month[d];
        // Through the box's text, so that a day figured here and one stored from the screen
        // hold the same value.
        day.kingaku[21] = leadingNumber(plainDecimal(
            virtualGrossProfit(day.kingaku[7], day.kingaku[4], fixedCosts, monthDays)));
    }
}

CardSales cardSales(const ShownDay& shown, double shownValue) {
    CardSales out;
    const int c = shown.creditClosingDay;
    const int d = shown.day;
    double sum = 0;
    // Closing days 0 and 31, and any value outside 1..31, all take the month-to-date path over
    // amount index 6.
    if (c == 0 || c == 31 || c < 0 || c > 31) {
        sum = monthToDate(*shown.days, 6, d, shownValue);
        out.caption = "累計クレジット;" + Str(shown.month) + "月1日～" + Str(shown.month) + "月" +
                      Str(shown.monthDays) + "日のカード売り";
    } else {
        // Example: c = 20 and d = 25 sums days 21..31 of the month before and days 1..20 of the
        // working month. Day 25 is outside the period, so shownValue is not added. When d <= c,
        // the stored value of day d is skipped and the screen value takes its place.
        for (int k = c + 1; k <= 31; ++k)
            sum += (*shown.daysBefore)[k].kingaku[6];
        for (int k = 1; k <= c; ++k)
            if (k != d)
                sum += (*shown.days)[k].kingaku[6];
        if (d <= c)
            sum += shownValue;
        out.caption = "累計クレジット;" + Str(shown.monthBefore) + "月" + Str(c + 1) + "日～" +
                      Str(shown.month) + "月" + Str(c) + "日のカード売り";
    }
    out.total = finiteOrZero(sum);
    out.figure = Format(out.total, "###,###");
    return out;
}

} // namespace lukana
