#pragma once
// The tax table as the tax settings dialog edits it: a draft of the shared table and switches
// (taxCount, taxYear, taxMonth, taxDay, taxRate, taxRounding, salesTiming), put into force only
// where it is written to opt.dat, so that a dialog left without saving changes nothing.
#include "storage/settings.h"
#include "storage/status.h"

#include <functional>
#include <string>
#include <vector>

namespace lukana {

struct TaxTable {
    std::vector<TaxEntry> entries; // in table order
    int rounding = 0;              // taxRounding
    int salesTiming = 0;           // salesTiming

    // A copy of the table and switches in force.
    static TaxTable inForce();
    bool operator==(const TaxTable&) const = default;
};

// Puts the table into force and writes it to opt.dat at path. When the write fails the table in
// force is the one before, as the file still holds it.
Status saveTaxTable(const TaxTable& table, const std::string& path);

enum class TaxAddResult {
    Added,
    NoRate,   // the rate is empty or 0
    Negative, // a negative rate
    TooLarge, // the rounded rate does not fit the file's 16-bit field
    Full,     // the table already holds its 1001 entries
    Replaced, // the rate of a date already listed was replaced
    Kept,     // a date already listed kept its rate
    Listed,   // the list already holds this date with this rate
};

// Adds a rate applying from the given date (a calendar date). It goes before the first entry
// dated strictly later, so an entry on the date of existing ones follows them. The rate is
// rounded to a whole number, a half going to the even neighbour.
TaxAddResult addTaxEntry(TaxTable& table, int year, int month, int day, double rate);

// Files a rate as 追加 does. On a date not listed it is added as addTaxEntry adds it. On a
// date the list holds (as a calendar day) with the same rate nothing is added; with another
// rate, once the rate itself is one the table takes, replace() decides: true sets the date's
// entries to this one rate (the first keeps its place, the rest go), false keeps them.
TaxAddResult fileTaxRate(TaxTable& table, int year, int month, int day, double rate,
                         const std::function<bool()>& replace);

// Whether the entry in force from this calendar day is dated on it and holds this rate,
// rounded as addTaxEntry rounds it.
bool holdsTaxEntry(const TaxTable& table, int year, int month, int day, double rate);

// Removes entry index; false when there is no such entry.
bool deleteTaxEntry(TaxTable& table, int index);

// The list line of entry index: " 2000年 1月 1日: 5％".
std::string taxLine(const TaxTable& table, int index);

} // namespace lukana
