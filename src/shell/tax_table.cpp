/*
 * Keeps the tax rate table as a draft that is edited apart from the shared table in force and
 * copied into it only when saved. Entries stay in date order: a new rate goes after every entry on
 * its date or earlier, and the last entry on a date is the one in force from that day. Rates are
 * refused when zero, not a number, negative or too large, and are stored rounded to whole numbers.
 * saveTaxTable copies the draft into the shared arrays, writes the file from them, and puts back
 * the previous values when the write fails.
 */
#include "tax_table.h"

#include "storage/routines.h"
#include "storage/state.h"
#include "storage/text_format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lukana {

namespace {

// For example 2.5 gives 2, 3.5 gives 4 and 8.4 gives 8.
double roundedRate(double rate) {
    return std::nearbyint(rate); // half to even in the default rounding mode
}

// Why the table cannot take this rate; Added when it can.
TaxAddResult rateRefusal(double rate) {
    // A NaN fails every comparison, so it is caught here along with zero.
    if (rate == 0 || std::isnan(rate))
        return TaxAddResult::NoRate;
    if (rate < 0)
        return TaxAddResult::Negative;
    // The check uses the rounded rate, the value that would be stored.
    if (roundedRate(rate) > kIntegerMax)
        return TaxAddResult::TooLarge;
    return TaxAddResult::Added;
}

long long serialOf(const TaxEntry& e) {
    return serialDay(e.year, e.month, e.day);
}

// The entries dated on this calendar day, in table order; the last is the one in force from it.
std::vector<int> entriesOn(const TaxTable& table, int year, int month, int day) {
    const long long date = serialDay(year, month, day);
    std::vector<int> entries;
    for (int i = 0; i < static_cast<int>(table.entries.size()); ++i)
        if (serialOf(table.entries[static_cast<size_t>(i)]) == date)
            entries.push_back(i);
    return entries;
}

// The shared arrays are made large enough before writing; entries beyond kTaxCapacity are not
// copied.
void putInForce(const TaxTable& table) {
    ensureTaxCapacity();
    const int n = std::min(static_cast<int>(table.entries.size()), kTaxCapacity);
    for (int i = 0; i < n; ++i) {
        const TaxEntry& e = table.entries[static_cast<size_t>(i)];
        taxYear[i] = e.year;
        taxMonth[i] = e.month;
        taxDay[i] = e.day;
        taxRate[i] = e.rate;
    }
    taxCount = n;
    taxRounding = table.rounding;
    salesTiming = table.salesTiming;
}

} // namespace

TaxTable TaxTable::inForce() {
    ensureTaxCapacity();
    TaxTable table;
    // A negative count gives an empty table, and a count above capacity is cut to it.
    const int n = std::clamp(taxCount, 0, kTaxCapacity);
    for (int i = 0; i < n; ++i)
        table.entries.push_back({taxYear[i], taxMonth[i], taxDay[i], taxRate[i]});
    table.rounding = taxRounding;
    table.salesTiming = lukana::salesTiming;
    return table;
}

Status saveTaxTable(const TaxTable& table, const std::string& path) {
    // Everything the file is written from, kept whole so that a failed write leaves it exact.
    ensureTaxCapacity();
    // These are copies by value of the arrays and switches, since auto deduces non-reference
    // types.
    const auto years = taxYear, months = taxMonth, days = taxDay, rates = taxRate;
    const int count = taxCount, rounding = taxRounding, timing = salesTiming;
    putInForce(table);
    Status written = writeTaxTable(path);
    if (!written) {
        taxYear = years, taxMonth = months, taxDay = days, taxRate = rates;
        taxCount = count, taxRounding = rounding, salesTiming = timing;
    }
    return written;
}

TaxAddResult addTaxEntry(TaxTable& table, int year, int month, int day, double rate) {
    if (const TaxAddResult refused = rateRefusal(rate); refused != TaxAddResult::Added)
        return refused;
    // The rate is checked before the capacity, so a refused rate reports its own reason even in a
    // full table.
    if (static_cast<int>(table.entries.size()) >= kTaxCapacity)
        return TaxAddResult::Full;
    const long long date = serialDay(year, month, day);
    // For entries dated 2014/4/1 and 2019/10/1, a rate from 2015/1/1 goes between them, and
    // another from 2019/10/1 goes after the existing one, at the end.
    const auto at = std::find_if(table.entries.begin(), table.entries.end(),
                                 [&](const TaxEntry& e) { return serialOf(e) > date; });
    table.entries.insert(at, {year, month, day, static_cast<int>(roundedRate(rate))});
    return TaxAddResult::Added;
}

TaxAddResult fileTaxRate(TaxTable& table, int year, int month, int day, double rate,
                         const std::function<bool()>& replace) {
    const std::vector<int> listed = entriesOn(table, year, month, day);
    if (listed.empty())
        return addTaxEntry(table, year, month, day, rate);
    // The rate is checked before any question, so replace is never asked for a rate the table
    // would refuse.
    if (const TaxAddResult refused = rateRefusal(rate); refused != TaxAddResult::Added)
        return refused;
    if (holdsTaxEntry(table, year, month, day, rate))
        return TaxAddResult::Listed;
    if (!replace())
        return TaxAddResult::Kept;
    // All but the first entry on the date are removed, highest index first so the remaining
    // indices stay valid: for {3, 4, 5}, 5 and then 4 go, and 3 is overwritten.
    for (auto it = listed.rbegin(); it + 1 != listed.rend(); ++it)
        deleteTaxEntry(table, *it);
    table.entries[static_cast<size_t>(listed.front())] = {year, month, day,
                                                          static_cast<int>(roundedRate(rate))};
    return TaxAddResult::Replaced;
}

bool holdsTaxEntry(const TaxTable& table, int year, int month, int day, double rate) {
    const std::vector<int> listed = entriesOn(table, year, month, day);
    // Only the last entry on the date, the one in force, is compared, after rounding: a typed 9.5
    // rounds to 10 and matches a listed 10.
    return !listed.empty() &&
           table.entries[static_cast<size_t>(listed.back())].rate == roundedRate(rate);
}

bool deleteTaxEntry(TaxTable& table, int index) {
    // Out-of-range indices, a negative one included, change nothing.
    if (index < 0 || index >= static_cast<int>(table.entries.size()))
        return false;
    table.entries.erase(table.entries.begin() + index);
    return true;
}

std::string taxLine(const TaxTable& table, int index) {
    const TaxEntry& e = table.entries[static_cast<size_t>(index)];
    return formatInteger(e.year) + "年" + formatInteger(e.month) + "月" + formatInteger(e.day) +
           "日:" + formatInteger(e.rate) + "％";
}

} // namespace lukana
