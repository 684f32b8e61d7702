/*
 * Reads and edits a day's guest slips: the values on each slip, its order lines of menu id and
 * quantity, and the text for each grid column. The cell functions map a column number to a slip
 * value or a derived figure such as adults, children, stay or spend per person. totalsCell does
 * the same for sums over the slips in use. The edit functions add, delete and shift slips and
 * order lines, keep slipCount and lineCount equal to the filled entries, and zero the freed slots.
 */
#include "guest_slips.h"

#include "storage/display_format.h"

#include <algorithm>
#include <cmath>

namespace lukana {

namespace {
// Index 0 is the empty kind. Lookups search from 1, so an unknown text and an empty one both map
// to 0.
constexpr const char* kKindTexts[kKindCount] = {"", "現金", "カード", "掛売"};
constexpr int kMinutesPerDay = 1440;

// The stored value as a 16-bit whole number, halves to even; nothing outside 16 bits.
std::optional<long long> whole16(double value) {
    const double r = std::nearbyint(value);
    // The negated test also turns NaN into nullopt.
    if (!(r >= -32768 && r <= 32767))
        return std::nullopt;
    return static_cast<long long>(r);
}

void clearSlip(NippouDay& day, int slip) {
    day.slipValues[slip] = {};
    day.lineCount[slip] = 0;
    day.lineMenu[slip] = {};
    day.lineQty[slip] = {};
}

int lineOf(const NippouDay& day, int slip, int menuId) {
    // Returns the first match only; setQuantity keeps each menu on a single line.
    for (int c = 0; c < day.lineCount[slip]; ++c)
        if (day.lineMenu[slip][c] == menuId)
            return c;
    return -1;
}

// In double precision: twelve-digit amounts keep every digit.
std::string spendText(double paid, double people) {
    // Callers check that people is above 0 before calling.
    return Format(paid / people, "\\@###,###.##");
}
} // namespace

std::string kindCellText(int kind) {
    // Kinds outside 1..kKindCount-1 show empty.
    return kind >= 1 && kind < kKindCount ? kKindTexts[kind] : "";
}

int kindOfCellText(const std::string& text) {
    for (int k = 1; k < kKindCount; ++k)
        if (text == kKindTexts[k])
            return k;
    return 0;
}

double adults(const SlipValues& v) {
    return v[kSlipMen] + v[kSlipWomen];
}
double children(const SlipValues& v) {
    return v[kSlipBoys] + v[kSlipGirls];
}
double persons(const SlipValues& v) {
    return adults(v) + children(v);
}

std::optional<long long> stayMinutes(const SlipValues& v) {
    auto ah = whole16(v[kSlipArrivalHour]), am = whole16(v[kSlipArrivalMinute]);
    auto dh = whole16(v[kSlipDepartureHour]), dm = whole16(v[kSlipDepartureMinute]);
    if (!ah || !am || !dh || !dm)
        return std::nullopt;
    // Example: arrival 23:30 and departure 1:15 give 75 − 1410 = −1335, which the wrap below turns
    // into 105 minutes.
    long long stay = (*dh * 60 + *dm) - (*ah * 60 + *am);
    if (stay < 0)
        stay = (stay % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return stay;
}

std::string stayText(long long minutes) {
    // Integer division and remainder: 105 minutes gives hours 1 and minutes 45.
    return Str(double(minutes / 60)) + ":" + Str(double(minutes % 60));
}

std::optional<std::string> slipCell(const NippouDay& day, int slip, int column) {
    const SlipValues& v = day.slipValues[slip];
    switch (column) {
    case 0:
        return plainDecimal(slip + 1);
    case 1:
    case 2:
    case 3:
    case 4:
        // Columns 1–4 show slip values 0–3; columns 8–11 show values 4–7.
        return plainDecimal(v[column - 1]);
    case 5:
        return plainDecimal(adults(v));
    case 6:
        return plainDecimal(children(v));
    case 7:
        return plainDecimal(persons(v));
    case 8:
    case 9:
    case 10:
    case 11:
        return plainDecimal(v[column - 4]);
    case 12:
        if (auto stay = stayMinutes(v))
            return stayText(*stay);
        return std::nullopt;
    case 13:
        return std::string();
    case 14:
        return plainDecimal(v[kSlipPaid]);
    case 15:
        if (persons(v) > 0)
            return spendText(v[kSlipPaid], persons(v));
        return std::nullopt;
    case 16:
        return kindCellText(static_cast<int>(v[kSlipKind]));
    }
    return std::nullopt;
}

SlipColumnTotals slipColumnTotals(const NippouDay& day) {
    SlipColumnTotals t;
    // Bounded by both slipCount and the capacity, so a slipCount past the arrays reads nothing
    // beyond them.
    for (int s = 0; s < day.slipCount && s < kSlipCapacity; ++s) {
        const SlipValues& v = day.slipValues[s];
        for (int n = 0; n < 4; ++n)
            t.people[n] += v[n];
        t.adults += adults(v);
        t.children += children(v);
        t.persons += persons(v);
        // A slip whose times fall outside 16 bits adds no stay.
        if (auto stay = stayMinutes(v))
            t.stayMinutes += *stay;
        t.paid += v[kSlipPaid];
    }
    return t;
}

std::optional<std::string> totalsCell(const SlipColumnTotals& t, int column) {
    switch (column) {
    case 0:
        return std::string("合計");
    case 1:
    case 2:
    case 3:
    case 4:
        return plainDecimal(t.people[column - 1]);
    case 5:
        return plainDecimal(t.adults);
    case 6:
        return plainDecimal(t.children);
    case 7:
        return plainDecimal(t.persons);
    case 12:
        return stayText(t.stayMinutes);
    case 14:
        return plainDecimal(t.paid);
    case 15:
        if (t.persons > 0)
            return spendText(t.paid, t.persons);
        return std::nullopt;
    }
    // Other columns give an empty text, where slipCell gives nullopt.
    return std::string();
}

bool hasEntrySlip(const NippouDay& day) {
    // An entry slip exists only while slipCount is between 0 and kMaxSlips-1.
    return day.slipCount >= 0 && day.slipCount < kMaxSlips;
}

bool countEntrySlip(NippouDay& day) {
    if (!hasEntrySlip(day))
        return false;
    // Cleared before it is counted, so the slip starts blank whatever the slot held.
    clearSlip(day, day.slipCount);
    ++day.slipCount;
    return true;
}

bool slipIsEmpty(const NippouDay& day, int slip) {
    const SlipValues& v = day.slipValues[slip];
    return day.lineCount[slip] == 0 &&
           std::all_of(v.begin(), v.end(), [](double x) { return x == 0; });
}

bool deleteSlip(NippouDay& day, int slip) {
    // Refuses a slip outside those in use, or a count beyond the arrays.
    if (slip < 0 || slip >= day.slipCount || day.slipCount > kSlipCapacity)
        return false;
    for (int i = slip; i < day.slipCount - 1; ++i) {
        day.slipValues[i] = day.slipValues[i + 1];
        day.lineCount[i] = day.lineCount[i + 1];
        day.lineMenu[i] = day.lineMenu[i + 1];
        day.lineQty[i] = day.lineQty[i + 1];
    }
    --day.slipCount;
    // Clears the vacated last slot, so every slot past slipCount stays zero.
    clearSlip(day, day.slipCount);
    return true;
}

namespace {
bool wholeWithin(double value, double from, double to) {
    return value >= from && value <= to && value == std::trunc(value);
}
} // namespace

bool slipTakes(int n, double value) {
    // Paid takes any value; the others must be whole numbers from 0 to kMaxSlipCount.
    if (n == kSlipPaid)
        return true;
    return wholeWithin(value, 0, kMaxSlipCount);
}

bool quantityTakes(double value) {
    return wholeWithin(value, 1, kMaxQuantity);
}

QuantityEdit setQuantity(NippouDay& day, int slip, int menuId, double value) {
    // Rounded to nearest under the current rounding mode.
    const double q = std::nearbyint(value);
    if (q > kMaxQuantity)
        return QuantityEdit::TooLarge;
    int& count = day.lineCount[slip];
    const int c = lineOf(day, slip, menuId);
    // Below 1, and NaN too, means the line is removed.
    if (!(q >= 1)) {
        if (c < 0)
            return QuantityEdit::Unchanged;
        // Shifts later lines down to keep them packed, then zeroes the freed last slot.
        for (int i = c; i < count - 1; ++i) {
            day.lineMenu[slip][i] = day.lineMenu[slip][i + 1];
            day.lineQty[slip][i] = day.lineQty[slip][i + 1];
        }
        --count;
        day.lineMenu[slip][count] = 0;
        day.lineQty[slip][count] = 0;
        return QuantityEdit::Removed;
    }
    if (c >= 0) {
        day.lineQty[slip][c] = static_cast<int>(q);
        return QuantityEdit::Stored;
    }
    // A new line needs a free slot.
    if (count >= kSlipLineCapacity)
        return QuantityEdit::TooManyLines;
    day.lineMenu[slip][count] = menuId;
    day.lineQty[slip][count] = static_cast<int>(q);
    ++count;
    return QuantityEdit::Stored;
}

std::optional<int> quantityOf(const NippouDay& day, int slip, int menuId) {
    const int c = lineOf(day, slip, menuId);
    if (c < 0)
        return std::nullopt;
    return day.lineQty[slip][c];
}

OrderSummary orderSummary(const NippouDay& day, int slip, std::span<const MenuItem> menus) {
    OrderSummary out;
    for (const MenuItem& item : menus) {
        if (auto q = quantityOf(day, slip, item.id)) {
            // Sums quantity × price over the listed menus; a line whose menu is not in menus adds
            // nothing.
            out.total += *q * item.price;
            out.pieces += *q;
        }
    }
    return out;
}

namespace {
// Shown in whole yen, the figure has more whole digits than an amount takes.
bool passesAmountDigits(double amount) {
    static const double limit = std::pow(10.0, kAmountDigits);
    // True when the rounded magnitude reaches 10^kAmountDigits; the negated test also makes NaN
    // true.
    return !(std::round(std::fabs(amount)) < limit);
}
} // namespace

QuantityEdit setOrderQuantity(NippouDay& day, int slip, std::span<const MenuItem> menus, int menuId,
                              double value) {
    const double q = std::nearbyint(value);
    if (q > kMaxQuantity)
        return QuantityEdit::TooLarge;
    // Below 1 the line is removed, so its amount counts as 0.
    const double quantity = q >= 1 ? q : 0;
    double before = 0, after = 0;
    for (const MenuItem& item : menus) {
        const double stored = quantityOf(day, slip, item.id).value_or(0);
        before += stored * item.price;
        if (item.id != menuId) {
            after += stored * item.price;
        } else {
            const double amount = quantity * item.price;
            // An unchanged quantity is never refused for its own amount.
            if (quantity != stored && passesAmountDigits(amount))
                return QuantityEdit::AmountTooLarge;
            after += amount;
        }
    }
    // A total past the digits is refused only when it grows, so a change that lowers an oversized
    // total still goes through.
    if (passesAmountDigits(after) && std::fabs(after) > std::fabs(before))
        return QuantityEdit::AmountTooLarge;
    // Passes the raw value on; setQuantity rounds it again in the same way.
    return setQuantity(day, slip, menuId, value);
}

std::vector<int> menusShown(std::span<const MenuItem> menus, std::span<const MenuBunrui> categories,
                            int filter) {
    std::vector<int> shown;
    for (size_t i = 0; i < menus.size(); ++i) {
        // Filter 0 shows every menu. Filter k shows the menus of categories[k-1], and a filter
        // past the end of categories shows none.
        if (filter == 0 ||
            (filter - 1 < int(categories.size()) && menus[i].bunruiId == categories[filter - 1].id))
            shown.push_back(int(i));
    }
    return shown;
}

} // namespace lukana
