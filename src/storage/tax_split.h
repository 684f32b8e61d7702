#pragma once

namespace lukana {

// The part of an amount (tax included) that is not consumption tax, at rate percent.
// The quotient is formed in whole hundredths of a yen, so a whole result never comes out one
// short (110 at 10 % is 100 under either rounding). rounding 1 (taxRounding) rounds the tax up,
// that is the tax-excluded part down; any other value the other way. A tax-exempt amount, or a rate
// of -100 or below, splits nothing.
double taxExcludedAmount(double amount, int rate, int rounding, bool taxExempt);

// The rate in force on a date, 0 when the tax table has none.
int rateOn(int year, int month, int day);

// A voucher's consumption tax, the one figure every window shows and sums: none when it is
// exempt, else its stored tax where that is not 0 (typed in the voucher book), else the split of
// its amount at rate, the rate of the voucher's own day. Its tax-excluded part is the amount
// less this.
double voucherTax(double amount, double storedTax, bool taxExempt, int rate, int rounding);

} // namespace lukana
