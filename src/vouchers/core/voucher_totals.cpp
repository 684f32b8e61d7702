/*
 * Sums vouchers into VoucherTotals. The stored days of the closing period, from the month before
 * and from the shown month, are each taken at their own day's rate. The shown day's rows are taken
 * from the grid's amounts. Every voucher goes through VoucherTotals::add, which puts its amount
 * and tax-excluded part into the period total and its account title. It also adds them to the
 * supplier, paying-source and department-income totals where its parties qualify. takeShownDay
 * writes the grid's amount and tax texts back into the day record.
 */
#include "voucher_totals.h"

#include "storage/display_format.h"
#include "storage/routines.h"
#include "storage/tax_split.h"

#include <algorithm>

namespace lukana {

namespace {

Money lookup(const std::unordered_map<int, Money>& map, int id) {
    auto it = map.find(id);
    // An id with no vouchers reads as zero with and without tax.
    return it == map.end() ? Money{} : it->second;
}

void addDays(VoucherTotals& totals, const DenpyouMonth& month, DayRange days, int year,
             int monthNumber, int rounding) {
    for (int d = days.first; d <= days.last; ++d) {
        const DenpyouDay& day = month[d];
        // Empty days are skipped before their rate is looked up.
        if (day.denpyouCount <= 0)
            continue;
        const int rate = rateOn(year, monthNumber, d);
        // A stored count above the capacity is clamped, so no slot past the arrays is read.
        const int count = std::min(day.denpyouCount, kDenpyouCapacity);
        for (int j = 0; j < count; ++j) {
            const double a = day.amount[j];
            totals.add(day, j, a,
                       a - voucherTax(a, day.tax[j], day.taxExempt[j] != 0, rate, rounding));
        }
    }
}
} // namespace

void VoucherTotals::add(const DenpyouDay& day, int index, double amount, double excluded) {
    period.add(amount, excluded);
    // operator[] starts an unseen account or supplier at zero before adding.
    byAccount[day.accountId[index]].add(amount, excluded);
    if (day.toKind[index] == partyKind::kSupplier)
        bySupplier[day.toId[index]].add(amount, excluded);
    if (day.fromKind[index] == partyKind::kDepartment)
        payingSource.add(amount, excluded);
    if (day.fromKind[index] == partyKind::kIncomeSource &&
        day.toKind[index] == partyKind::kDepartment)
        departmentIncome.add(amount, excluded);
}

Money VoucherTotals::supplier(int id) const {
    return lookup(bySupplier, id);
}
Money VoucherTotals::account(int id) const {
    return lookup(byAccount, id);
}

void addStoredDays(VoucherTotals& totals, const PeriodSource& source) {
    const ClosingPeriod period = closingPeriod(source.closingDay, source.day, source.previousDays);
    // Each half is added only when its month is given and its day range is non-empty. A period
    // lying wholly in the shown month reads nothing from the month before.
    if (source.previousMonth && !period.previousMonth.empty())
        addDays(totals, *source.previousMonth, period.previousMonth, source.previousYear,
                source.previousMonthNumber, source.taxRounding);
    if (source.shownMonth && !period.shownMonth.empty())
        addDays(totals, *source.shownMonth, period.shownMonth, source.year, source.month,
                source.taxRounding);
}

std::vector<ShownRowSplit> addShownDay(VoucherTotals& totals, const DenpyouDay& day,
                                       std::span<const double> rowAmounts, int rate, int rounding) {
    // One split per row given; rows past the capacity are left at zero with nothing to clear.
    std::vector<ShownRowSplit> rows(rowAmounts.size());
    for (std::size_t k = 0; k < rowAmounts.size(); ++k) {
        if (k >= static_cast<std::size_t>(kDenpyouCapacity))
            break; // the entry row of a full day has no slot
        const int v = static_cast<int>(k);
        const double a = rowAmounts[k];
        const bool exempt = day.taxExempt[v] != 0;
        ShownRowSplit& row = rows[k];
        totals.dayTotal += a;
        row.tax = voucherTax(a, day.tax[v], exempt, rate, rounding);
        row.excluded = a - row.tax;
        // Set only for an exempt voucher that still holds a stored tax, so the caller can clear
        // it.
        row.clearStoredTax = exempt && day.tax[v] != 0;
        totals.add(day, v, a, row.excluded);
    }
    return rows;
}

void takeShownDay(DenpyouDay& day, std::span<const ShownCells> rows) {
    // Rows beyond the capacity are ignored, and the day's count becomes the number of rows taken.
    const int vouchers = std::min(static_cast<int>(rows.size()), kDenpyouCapacity);
    for (int k = 0; k < vouchers; ++k) {
        const ShownCells& cells = rows[static_cast<size_t>(k)];
        // Typed, even when it reads the same: the stored fraction goes.
        if (day.kept[k].amountTyped)
            day.amount[k] = leadingNumber(cells.amount);
        // The stored tax is kept only when it is non-zero and its cell reads exactly as Format
        // shows it; a zero tax is always replaced by the cell's number.
        if (day.tax[k] == 0 || Format(day.tax[k], "######") != cells.tax)
            day.tax[k] = leadingNumber(cells.tax);
    }
    day.denpyouCount = std::max(vouchers, 0);
}

} // namespace lukana
