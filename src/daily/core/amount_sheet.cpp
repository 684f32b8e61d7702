/*
 * Holds the amount texts and works out the boxes that depend on them. write strips commas with
 * KanmaNuki, stores the text only if it changed, notifies, and then follow recomputes the boxes
 * fed by it. Each compute goes back through write, so a chain runs on until a box's text stays the
 * same. show loads a stored day without any follow. The typed fixed costs drive the shown day's
 * box 21 through writeFixedCosts, and commitFixedCosts refigures the saved days through
 * refigureMonth.
 */
#include "amount_sheet.h"

#include "storage/display_format.h"
#include "storage/routines.h"

namespace lukana {

void AmountSheet::setShownDay(const ShownDay& shown) {
    shown_ = shown;
    // With no month days the saved set stays empty.
    saved_ = shown.days ? savedDays(*shown.days, shown.monthDays) : SavedDays{};
}

double AmountSheet::value(int box) const {
    return leadingNumber(texts_.at(box));
}

double AmountSheet::fixedCosts() const {
    return leadingNumber(fixedCosts_);
}

void AmountSheet::write(int box, std::string_view text) {
    std::string clean = KanmaNuki(text);
    std::string& current = texts_.at(box);
    // An unchanged text stops here, which ends any chain of follow that reaches a box already
    // holding its result.
    if (clean == current)
        return;
    current = std::move(clean);
    notify(box);
    follow(box);
}

void AmountSheet::show(const std::array<std::string, kAmountIndexCount>& texts,
                       std::string_view fixedCosts) {
    // No follow is run: stored texts are taken as they are.
    for (int box : kAmountBoxes)
        texts_[box] = KanmaNuki(texts[box]);
    fixedCosts_ = KanmaNuki(fixedCosts);
    // A newly shown day forgets the profit remembered for the typed fixed costs.
    beforeCosts_.reset();
    for (int box : kAmountBoxes)
        notify(box);
    notify(kFixedCosts);
}

void AmountSheet::writeFixedCosts(std::string_view text) {
    std::string clean = KanmaNuki(text);
    if (clean == fixedCosts_)
        return;
    fixedCosts_ = std::move(clean);
    notify(kFixedCosts);
    // With no days in the month there is no 仮想粗利 to refigure.
    if (shown_.monthDays <= 0)
        return;
    // Taken only at the first typed change, so later keystrokes keep the day's original profit,
    // sales and paid-out texts.
    if (!beforeCosts_)
        beforeCosts_ = ProfitBeforeCosts{texts_[21], texts_[7], texts_[4]};
    const bool monthsOwn =
        shown_.monthFixedCosts && finiteOrZero(fixedCosts()) == *shown_.monthFixedCosts;
    // Typed back to the month's figure with sales (7) and paid-out (4) unchanged, the day gets its
    // remembered 仮想粗利 text back rather than a recomputed one.
    if (monthsOwn && beforeCosts_->sales == texts_[7] && beforeCosts_->paidOut == texts_[4])
        write(21, beforeCosts_->profit);
    else
        virtualProfit();
    if (monthsOwn)
        beforeCosts_.reset();
}

void AmountSheet::commitFixedCosts() {
    // When the figure equals the month's, nothing is refigured and the remembered profit is kept.
    if (!refigureMonth())
        return;
    beforeCosts_.reset();
    refreshRunningProfit();
    if (onMonthRefigured)
        onMonthRefigured();
}

void AmountSheet::dropFixedCosts() {
    if (shown_.monthFixedCosts)
        writeFixedCosts(plainDecimal(*shown_.monthFixedCosts));
}

// The fixed costs are one figure for the whole month: the days saved before follow a committed
// change, so that the month to date, the file and the sales list never mix two figures.
bool AmountSheet::refigureMonth() {
    if (!shown_.days || !shown_.monthFixedCosts)
        return false;
    const double costs = finiteOrZero(fixedCosts());
    if (costs == *shown_.monthFixedCosts)
        return false;
    *shown_.monthFixedCosts = costs;
    refigureVirtualProfit(*shown_.days, saved_, costs, shown_.monthDays);
    return true;
}

void AmountSheet::compute(int box, double value) {
    // Goes through write, so the computed box's own dependents follow in turn.
    write(box, plainDecimal(finiteOrZero(value)));
}

void AmountSheet::virtualProfit() {
    compute(21, virtualGrossProfit(value(7), value(4), fixedCosts(), shown_.monthDays));
}

// Spend per guest or per group; 0 while there is no one to divide by.
void AmountSheet::perGuest(int box, int divisor) {
    const double d = value(divisor);
    // Example: sales of 12000 over 4 guests writes 3000; with 0 guests it writes 0.
    compute(box, d > 0 ? value(7) / d : 0);
}

void AmountSheet::refreshCardSales() {
    if (!shown_.days || !shown_.daysBefore)
        return;
    cardSales_ = lukana::cardSales(shown_, value(6));
    notify(kCardSales);
}

void AmountSheet::refreshSalesToDate() {
    if (shown_.days)
        compute(22, monthToDate(*shown_.days, 7, shown_.day, value(7)));
}

void AmountSheet::refreshRunningProfit() {
    if (!shown_.days)
        return;
    runningProfit_ = Format(monthToDate(*shown_.days, 21, shown_.day, value(21)), "###,###");
    notify(kRunningProfit);
}

void AmountSheet::follow(int box) {
    switch (box) {
    case 0:
    case 2:
    case 3:
        // Paid-out (4) is 0 + 2 + 3. For example 1000, 200 and 0 give 1200, which the case for 4
        // then copies to 10 and uses to refigure 仮想粗利.
        compute(4, value(0) + value(2) + value(3));
        break;
    case 4:
        copy(10, 4);
        if (shown_.monthDays >= 1)
            virtualProfit();
        break;
    case 5:
    case 6:
    case 37:
        compute(7, value(5) + value(6) + value(37));
        if (box == 5) // 現金売上 of the register is a copy of the sales box alone
            copy(9, 5);
        break;
    case 7:
        if (shown_.monthDays > 0)
            virtualProfit();
        perGuest(16, 12);
        perGuest(15, 13);
        refreshSalesToDate();
        refreshCardSales();
        if (shown_.monthDays >= 1)
            virtualProfit();
        break;
    case 8:
    case 9:
        compute(11, value(8) + value(9));
        break;
    case 10:
    case 11:
    case 27:
        // Example: 5000 + 300 − 1200 = 4100 in box 31, which in turn feeds box 28.
        compute(31, value(11) + value(27) - value(10));
        break;
    case 12:
        perGuest(16, 12);
        break;
    case 13:
        perGuest(15, 13);
        break;
    case 21:
        refreshRunningProfit();
        break;
    case 25:
    case 26:
    case 34:
    case 35:
    case 36:
    case 38:
        compute(27, value(25) + value(34) + value(35) + value(36) + value(38) - value(26));
        if (box == 26) // スタート金 is what went into the register, nothing else
            copy(8, 26);
        break;
    case 29:
    case 30:
    case 32:
        compute(33, value(29) + value(30) + value(32));
        break;
    case 31:
    case 33:
        // A change to any input of 31 or 33 reaches this case through their own cases.
        compute(28, value(31) - value(33));
        break;
    default:
        break;
    }
}

} // namespace lukana
