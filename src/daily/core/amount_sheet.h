#pragma once
// The texts of the daily report's amount boxes and the cash reconciliation between them.
// Every write, typed or made by the window, removes the commas and, when the text changed,
// brings the boxes that depend on it up to date at once, each of those in turn; the window
// follows through onChanged. A box is refigured only when one of its own inputs changes, so
// a figure typed over a computed or copied box stands until then.
#include "amount_boxes.h"
#include "month_figures.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lukana {

class AmountSheet {
  public:
    // Fields besides the boxes 0..38 that onChanged names.
    static constexpr int kFixedCosts = 100;    // 今月の月間固定費
    static constexpr int kRunningProfit = 101; // 累計仮想粗利
    static constexpr int kCardSales = 102;     // the credit period's caption and figure

    std::function<void(int field)> onChanged;
    // The month's fixed costs took a committed figure and its saved days were refigured.
    std::function<void()> onMonthRefigured;

    // What the month-to-date figures read; the window renews it whenever it shows a day. The
    // month's saved days are taken as they are now.
    void setShownDay(const ShownDay& shown);
    const ShownDay& shownDay() const { return shown_; }

    const std::string& text(int box) const { return texts_.at(box); }
    double value(int box) const; // the leading number of the text; none is 0
    void write(int box, std::string_view text);
    // A day as the month holds it: every box and the fixed costs take their stored texts as
    // they are, whatever was shown before, and nothing is refigured from them.
    void show(const std::array<std::string, kAmountIndexCount>& texts, std::string_view fixedCosts);

    const std::string& fixedCostsText() const { return fixedCosts_; }
    double fixedCosts() const;
    // The figure typed: the shown day's 仮想粗利 follows it at once; the month keeps its own
    // figure until this one is committed.
    void writeFixedCosts(std::string_view text);
    // The figure typed, committed: when it differs from the month's fixed costs it becomes
    // theirs, and every saved day's 仮想粗利 is figured from it afresh, once. A figure that
    // ends as it was changes no day, whatever was typed on the way.
    void commitFixedCosts();
    // The typing dropped: the month's own figure is shown again.
    void dropFixedCosts();

    const std::string& runningProfit() const { return runningProfit_; }
    // Works out the month's 仮想粗利 to the shown day again: a shown day may write box 21
    // the text it already holds.
    void refreshRunningProfit();
    // 累計総売上: the month's sales to the shown day, worked out again from the saved days.
    void refreshSalesToDate();
    const CardSales& cardSales() const { return cardSales_; }
    void refreshCardSales();

  private:
    void follow(int box);
    void compute(int box, double value);
    void copy(int box, int from) { write(box, texts_[from]); }
    void virtualProfit();
    bool refigureMonth();
    void perGuest(int box, int divisor);
    void notify(int field) {
        if (onChanged)
            onChanged(field);
    }

    std::array<std::string, kAmountIndexCount> texts_;
    std::string fixedCosts_;
    std::string runningProfit_;
    CardSales cardSales_;
    ShownDay shown_;
    // The shown day's 仮想粗利 with its sales and paid-out texts before the fixed costs typed
    // left the month's figure: typed back to it, the day gets its own 仮想粗利 back.
    struct ProfitBeforeCosts {
        std::string profit, sales, paidOut;
    };
    std::optional<ProfitBeforeCosts> beforeCosts_;
    // Taken when the day was shown: fixed costs of 0 committed on the way leave a day that held
    // only its 仮想粗利 all zero, and it stays a saved day.
    SavedDays saved_{};
};

} // namespace lukana
