#pragma once
// The totals of a closing-day period: every voucher of the stored days before the shown day,
// with its own day's rate, and the shown day's rows as the screen holds them; each voucher's tax
// by the one rule of voucherTax.
#include "closing_period.h"
#include "storage/state.h"
#include "storage/tax_split.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace lukana {

// An amount with tax (incl) and without (excl).
struct Money {
    double incl = 0;
    double excl = 0;
    void add(double withTax, double withoutTax) {
        incl += withTax;
        excl += withoutTax;
    }
};

struct VoucherTotals {
    double dayTotal = 0; // the shown day's amounts
    Money period;
    std::unordered_map<int, Money> bySupplier; // paid to a supplier, by its id
    Money payingSource;                        // paid from the department or headquarters
    std::unordered_map<int, Money> byAccount;  // by account-title id, every voucher
    Money departmentIncome;                    // from kind 5 to the department

    // Adds voucher index of day with its amount and tax-excluded part where it counts.
    void add(const DenpyouDay& day, int index, double amount, double excluded);
    Money supplier(int id) const;
    Money account(int id) const;
};

// What the shown day's row shows in its tax and tax-excluded cells.
struct ShownRowSplit {
    double excluded = 0;
    double tax = 0;
    // A tax-exempt voucher's stored tax is dropped from memory.
    bool clearStoredTax = false;
};

struct PeriodSource {
    int year = 0, month = 0, day = 0; // the shown date
    int closingDay = 0;               // simeGenkin
    int taxRounding = 0;
    const DenpyouMonth* shownMonth = nullptr;
    const DenpyouMonth* previousMonth = nullptr;
    int previousYear = 0, previousMonthNumber = 0, previousDays = 0;
};

// Adds the stored days of the period, each with the rate in force on it (no rate counts as 0).
void addStoredDays(VoucherTotals& totals, const PeriodSource& source);

// Adds the shown day: rowAmounts[k] is the amount cell of grid row k + 1 (the entry row last),
// paired with voucher slot k of day, whose tax is taken at rate. A row beyond the day's slots
// takes no part.
std::vector<ShownRowSplit> addShownDay(VoucherTotals& totals, const DenpyouDay& day,
                                       std::span<const double> rowAmounts, int rate, int rounding);

// The texts of a voucher row's amount and tax cells, as the grid shows them.
struct ShownCells {
    std::string amount;
    std::string tax;
};

// Takes the shown day's voucher rows into its record, before the month is saved, the date is
// left or a voucher is deleted: the day counts the rows given (at most its capacity); a typed
// amount replaces the stored one, which otherwise keeps its fraction; the tax shown becomes the
// stored tax unless it is the stored tax as its cell shows it, so that a voucher without one
// keeps the tax of the rate in force when it was shown.
void takeShownDay(DenpyouDay& day, std::span<const ShownCells> rows);

} // namespace lukana
