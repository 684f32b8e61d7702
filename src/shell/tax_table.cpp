#include "tax_table.h"

#include "storage/routines.h"
#include "storage/settings.h"
#include "storage/state.h"
#include "storage/text_format.h"

#include <cmath>
#include <vector>

namespace lukana {

namespace {

double roundedRate(double rate) {
    return std::nearbyint(rate); // half to even in the default rounding mode
}

// Why the table cannot take this rate; Added when it can.
TaxAddResult rateRefusal(double rate) {
    if (rate == 0 || std::isnan(rate))
        return TaxAddResult::NoRate;
    if (rate < 0)
        return TaxAddResult::Negative;
    if (roundedRate(rate) > kIntegerMax)
        return TaxAddResult::TooLarge;
    return TaxAddResult::Added;
}

void moveEntry(int to, int from) {
    taxYear[to] = taxYear[from];
    taxMonth[to] = taxMonth[from];
    taxDay[to] = taxDay[from];
    taxRate[to] = taxRate[from];
}

// The entries dated on this calendar day, in table order; the last is the one in force from it.
std::vector<int> entriesOn(int year, int month, int day) {
    ensureTaxCapacity();
    const long long date = serialDay(year, month, day);
    std::vector<int> entries;
    for (int i = 0; i < taxCount && i < kTaxCapacity; ++i)
        if (serialDay(taxYear[i], taxMonth[i], taxDay[i]) == date)
            entries.push_back(i);
    return entries;
}

} // namespace

TaxAddResult addTaxEntry(int year, int month, int day, double rate) {
    if (const TaxAddResult refused = rateRefusal(rate); refused != TaxAddResult::Added)
        return refused;
    const double rounded = roundedRate(rate);
    ensureTaxCapacity();
    if (taxCount < 0)
        taxCount = 0;
    if (taxCount >= kTaxCapacity)
        return TaxAddResult::Full;

    const long long date = serialDay(year, month, day);
    int at = taxCount;
    for (int i = 0; i < taxCount; ++i)
        if (serialDay(taxYear[i], taxMonth[i], taxDay[i]) > date) {
            at = i;
            break;
        }
    for (int i = taxCount; i > at; --i)
        moveEntry(i, i - 1);
    taxYear[at] = year;
    taxMonth[at] = month;
    taxDay[at] = day;
    taxRate[at] = static_cast<int>(rounded);
    ++taxCount;
    return TaxAddResult::Added;
}

TaxAddResult fileTaxRate(int year, int month, int day, double rate,
                         const std::function<bool()>& replace) {
    const std::vector<int> listed = entriesOn(year, month, day);
    if (listed.empty())
        return addTaxEntry(year, month, day, rate);
    if (const TaxAddResult refused = rateRefusal(rate); refused != TaxAddResult::Added)
        return refused;
    if (holdsTaxEntry(year, month, day, rate))
        return TaxAddResult::Listed;
    if (!replace())
        return TaxAddResult::Kept;
    for (auto it = listed.rbegin(); it + 1 != listed.rend(); ++it)
        deleteTaxEntry(*it);
    taxYear[listed.front()] = year;
    taxMonth[listed.front()] = month;
    taxDay[listed.front()] = day;
    taxRate[listed.front()] = static_cast<int>(roundedRate(rate));
    return TaxAddResult::Replaced;
}

bool holdsTaxEntry(int year, int month, int day, double rate) {
    const std::vector<int> listed = entriesOn(year, month, day);
    return !listed.empty() && taxRate[listed.back()] == roundedRate(rate);
}

bool deleteTaxEntry(int index) {
    ensureTaxCapacity();
    if (index < 0 || index >= taxCount || taxCount > kTaxCapacity)
        return false;
    for (int i = index; i + 1 < taxCount; ++i)
        moveEntry(i, i + 1);
    --taxCount;
    return true;
}

std::string taxLine(int index) {
    return formatInteger(taxYear[index]) + "年" + formatInteger(taxMonth[index]) + "月" +
           formatInteger(taxDay[index]) + "日:" + formatInteger(taxRate[index]) + "％";
}

} // namespace lukana
