/*
 * Lays out and fits the list and totals grids of the summary windows and the cash book.
 * SummaryRows and CashRows make a cell's text from a listing's row only when the grid asks, using
 * name tables that refresh renews. layOutGrid sets the columns, headings and base widths. The fit
 * functions widen the columns from their texts, and the show functions fill the totals row.
 */
#include "list_grids.h"

#include <algorithm>

namespace lukana {

using platform::Grid;

QString SummaryRows::text(int row, int col) const {
    // Rows outside the list, and every row before the first refresh, give empty text.
    if (row < 0 || row >= rowCount() || !names_)
        return {};
    return QString::fromStdString(
        summaryCellText(list_.rows()[static_cast<size_t>(row)], col, form_, *names_));
}

void CashRows::refresh() {
    // New tables at each recalculation pick up names changed in the registers since the last one.
    parties_ = std::make_unique<PartyNames>();
    accounts_ = std::make_unique<AccountNames>();
}

QStringList SummaryRows::partyNames() const {
    QStringList out;
    if (names_)
        for (const std::string& name : names_->all())
            out << QString::fromStdString(name);
    return out;
}

QString CashRows::text(int row, int col) const {
    // Both tables are made together in refresh, so checking parties_ covers accounts_ too.
    if (row < 0 || row >= rowCount() || !parties_)
        return {};
    return QString::fromStdString(
        cashCellText(listing_.rows()[static_cast<size_t>(row)], col, *parties_, *accounts_));
}

void layOutGrid(Grid& grid, int rows, const QStringList& headings, const std::vector<int>& widths,
                int rightAligned, const QString& widestFirst) {
    grid.setCols(static_cast<int>(widths.size()));
    grid.setRows(rows);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // Only the first column is widened for widestFirst; the others take their base width.
        grid.setColWidthFitting(c, widths[static_cast<size_t>(c)],
                                c == 0 ? widestFirst : QString());
        // The summary grids pass 9, so all nine columns are right-aligned; the cash grids pass 6,
        // so the date and the five figures are right-aligned and the name columns are not.
        if (c < rightAligned)
            grid.setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // A grid with fewer headings than columns leaves the rest blank, as the totals grids do.
        grid.setText(0, c, c < headings.size() ? headings[c] : QString());
    }
}

void layOutSummaryGrids(Grid& list, Grid& totals, const QString& fromHeading,
                        const QString& toHeading, DateForm form) {
    const std::vector<int> widths{1000, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
    // A fixed sample date, written in the chosen form, sizes the date column in both grids.
    SummaryRow latest;
    latest.year = 2000;
    latest.month = 12;
    latest.day = 28;
    const QString widestDate = QString::fromStdString(summaryDateText(latest, form));
    layOutGrid(list, 1,
               {"日付", "税抜き額", "税抜き額計", "消費税", "消費税累計", "金額", "金額計",
                fromHeading, toHeading},
               widths, 9, widestDate);
    layOutGrid(totals, 2, {"", "税抜き額合計", "", "消費税合計", "", "金額合計"}, widths, 9,
               widestDate);
    // Row 1 is the totals row; column 0 takes its label.
    totals.setText(1, 0, QStringLiteral("合計"));
}

namespace {
// What a list column shows: its heading and the texts of every row.
QStringList columnTexts(const Grid& list, const platform::GridRowSource& rows, int col) {
    // The heading is measured together with the rows.
    QStringList texts{list.text(0, col)};
    for (int r = 0; r < rows.rowCount(); ++r)
        texts << rows.text(r, col);
    return texts;
}
} // namespace

namespace {
// The last two of the nine summary columns hold the from and to parties.
constexpr int kFromCol = 7, kToCol = 8;

// Each party column's share of what a list maximised on a 1280-pixel screen leaves beside the
// other columns, the window's margins allowed for; at least the column's own width.
int partyColumnLimit(const Grid& list) {
    constexpr int kScreenPx = 1280, kWindowMarginsPx = 32;
    // Example: at 900 pixels for all columns, with each party column 100 pixels wide, othersPx is
    // 700, and each party column gets (1280 - 32 - 700) / 2 = 274 pixels, in twips, but never less
    // than 1500 twips.
    int othersPx = list.widthShowingAllColumns();
    for (int col : {kFromCol, kToCol})
        othersPx -= list.colWidth(col) / platform::kTwipsPerPixel;
    return std::max(1500, (kScreenPx - kWindowMarginsPx - othersPx) / 2 * platform::kTwipsPerPixel);
}
} // namespace

void fitSummaryGrids(Grid& list, Grid& totals, const SummaryRows& rows) {
    const QStringList names = rows.partyNames();
    // Column 0 keeps the width it was laid out with, sized to the sample date.
    for (int col = 1; col < kSummaryColumns; ++col) {
        // Figures and their totals left of the party columns, which show their longest name.
        const QStringList texts = col < kFromCol ? columnTexts(list, rows, col)
                                                       << totals.text(0, col) << totals.text(1, col)
                                                 : names;
        list.setColWidthFitting(col, 1500, texts); // the totals take the list's widths
    }
    // A long name is cut rather than push the shorter ones and the headings out of view.
    const int limit = partyColumnLimit(list);
    // The same limit holds for both party columns.
    for (int col : {kFromCol, kToCol})
        list.limitNameColumn(col, limit);
}

void showSummaryTotals(Grid& totals, const SummaryTotals& values) {
    // Columns 1, 3 and 5 hold the 税抜き額合計, 消費税合計 and 金額合計 headings.
    totals.setText(1, 1, QString::fromStdString(yen(values.exTax)));
    totals.setText(1, 3, QString::fromStdString(yen(values.tax)));
    totals.setText(1, 5, QString::fromStdString(yen(values.amount)));
}

namespace {
// Ten list widths for the ten cash headings; the totals grid has nine columns.
const std::vector<int> kCashListWidths{1000, 1450, 1450, 1450, 1450, 1450, 1450, 1450, 1450, 1450};
const std::vector<int> kCashTotalsWidths{1000, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
} // namespace

void layOutCashGrids(Grid& list, Grid& totals) {
    layOutGrid(list, 1,
               {"日付", "入金額", "入金額計", "出金額", "出金額計", "差し引き額", "勘定相手",
                "勘定科目", "補助科目", "備考"},
               kCashListWidths, 6);
    // The totals fill columns 2, 4 and 5, beneath 入金額計, 出金額計 and 差し引き額.
    layOutGrid(totals, 2, {"", "", "入金額計", "", "出金額計", "差し引き額"}, kCashTotalsWidths, 6);
}

void fitCashGrids(Grid& list, const CashRows& rows) {
    for (int c = 0; c < static_cast<int>(kCashListWidths.size()); ++c) {
        // Each column starts again from its base width, so widths shrink when the longer texts are
        // gone.
        list.setColWidthFitting(c, kCashListWidths[static_cast<size_t>(c)],
                                columnTexts(list, rows, c));
        list.fitColWidthToTexts(c, list.colWidth(c)); // and the totals beneath
    }
}

void showCashTotals(Grid& totals, const CashListing& listing) {
    totals.setText(1, 2, QString::fromStdString(yen(listing.receiptsTotal())));
    totals.setText(1, 4, QString::fromStdString(yen(listing.paymentsTotal())));
    // Example: receipts of 50000 and payments of 30000 give 20000; payments above receipts give a
    // negative figure.
    totals.setText(1, 5,
                   QString::fromStdString(yen(listing.receiptsTotal() - listing.paymentsTotal())));
}

} // namespace lukana
