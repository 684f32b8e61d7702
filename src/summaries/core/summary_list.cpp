/*
 * Collects one SummaryRow for each voucher that matches a filter, with running sums and the list's
 * totals. listSpans empties the list, loads each span's month of the department into the caller's
 * storage, and has addMonth walk the span's days, appending the matches in file order. The running
 * sums may restart at each month, but the totals run across every span.
 */
#include "summary_list.h"

#include "storage/months.h"
#include "storage/tax_split.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace lukana {

void SummaryList::clear() {
    rows_.clear();
    totals_ = {};
    restartRunningSums();
}

void SummaryList::append(const DenpyouDay& day, int j, int year, int month, int dayNumber,
                         int rate) {
    SummaryRow row;
    row.amount = day.amount[j];
    // The tax comes from voucherTax at the day's rate with taxRounding. exTax is amount minus tax,
    // so the totals keep exTax + tax = amount.
    row.tax = voucherTax(row.amount, day.tax[j], day.taxExempt[j] != 0, rate, taxRounding);
    sumAmount_ += row.amount;
    sumExTax_ += row.exTax();
    // The sums are stored after this row is added, so each row shows the sums up to and including
    // itself.
    row.sumAmount = sumAmount_;
    row.sumExTax = sumExTax_;
    row.fromId = day.fromId[j];
    row.toId = day.toId[j];
    // year is narrowed to 16 bits, month and day to 8.
    row.year = static_cast<std::int16_t>(year);
    row.fromKind = static_cast<std::int16_t>(day.fromKind[j]);
    row.toKind = static_cast<std::int16_t>(day.toKind[j]);
    row.month = static_cast<std::int8_t>(month);
    row.day = static_cast<std::int8_t>(dayNumber);
    totals_.amount += row.amount;
    totals_.exTax += row.exTax();
    totals_.tax += row.tax;
    rows_.push_back(row);
}

void SummaryList::addMonth(const VoucherFilter& filter, const DenpyouMonth& month,
                           const MonthSpan& span) {
    // Days past 31 (a closing day beyond a short month's end) hold no vouchers.
    for (int d = std::max(span.firstDay, 1); d <= std::min(span.lastDay, 31); ++d) {
        const DenpyouDay& day = month[d];
        // A day's count is kept between 0 and kDenpyouCapacity, so a bad count never reads beyond
        // the day's vouchers.
        const int count = std::clamp(day.denpyouCount, 0, kDenpyouCapacity);
        if (count == 0)
            continue;
        // The rate is looked up once per day and serves each of its vouchers.
        const int rate = rateOn(span.year, span.month, d);
        for (int j = 0; j < count; ++j)
            if (filter.voucherMatches(day, j))
                append(day, j, span.year, span.month, d, rate);
    }
}

bool loadListedMonth(const std::string& departmentName, int year, int month, DenpyouMonth& target) {
    // Clearing a whole month for a file that is not there would cost more than looking.
    std::error_code ec;
    // With the error_code form, an error counts as the file not being there, and nothing is
    // thrown.
    if (!std::filesystem::exists(denpyouPath(departmentName, year, month), ec) &&
        !std::filesystem::exists(denpyouPath(departmentName, year, month, true), ec))
        return false;
    (void)loadDenpyouMonthInto(departmentName, year, month, target);
    return true;
}

void listSpans(const std::string& departmentName, const std::vector<MonthSpan>& spans,
               const VoucherFilter& filter, bool restartEachMonth, SummaryList& list,
               DenpyouMonth& month) {
    list.clear();
    for (const MonthSpan& span : spans) {
        // The sums restart before the empty-span check, so an empty span still ends the month's
        // sums.
        if (restartEachMonth)
            list.restartRunningSums();
        if (span.firstDay > span.lastDay)
            continue;
        if (loadListedMonth(departmentName, span.year, span.month, month))
            list.addMonth(filter, month, span);
    }
}

} // namespace lukana
