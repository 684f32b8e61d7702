/*
 * Splits tax-included amounts into a tax-excluded part and consumption tax, with rates taken from
 * the tax table through Zeiritu. voucherTax computes the split only for a voucher that is not
 * exempt and has no stored tax.
 */
#include "tax_split.h"

#include "settings.h"

#include <cmath>

namespace lukana {

namespace {
// Hundredths beyond this would not fit the integer quotient.
constexpr double kLargestHundredths = 9.0e15;

// Rounds toward negative infinity where / truncates: floorDiv(-10000, 108) is -93, not -92.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

double taxExcludedAmount(double amount, int rate, int rounding, bool taxExempt) {
    if (taxExempt || rate <= -100 || !std::isfinite(amount))
        return amount;
    const double hundredths = std::round(amount * 100.0);
    const long long divisor = 100LL + rate;
    // 9e15 lies below 2^53, so hundredths up to it convert to long long exactly; past it, double
    // division is used.
    if (std::fabs(hundredths) > kLargestHundredths) {
        const double x = hundredths / static_cast<double>(divisor);
        return rounding == 1 ? std::floor(x) : std::ceil(x);
    }
    const long long a = static_cast<long long>(hundredths);
    const long long down = floorDiv(a, divisor);
    // 100 yen at 8 %: 10000 / 108 gives down 92; rounding 1 returns 92 (tax 8), any other value 93
    // (tax 7).
    if (rounding == 1 || down * divisor == a)
        return static_cast<double>(down);
    return static_cast<double>(down + 1);
}

int rateOn(int year, int month, int day) {
    return Zeiritu(year, month, day).value_or(0);
}

double voucherTax(double amount, double storedTax, bool taxExempt, int rate, int rounding) {
    // Exemption is tested first, so a stored tax never shows on an exempt voucher.
    if (taxExempt)
        return 0;
    if (storedTax != 0)
        return storedTax;
    return amount - taxExcludedAmount(amount, rate, rounding, false);
}

} // namespace lukana
