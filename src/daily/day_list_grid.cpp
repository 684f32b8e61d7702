/*
 * Drives one of the daily report's line lists as a grid. Row 0 is the header, then comes one row
 * per line of the day, then an empty entry row that adds a row below itself once a party or an
 * amount is entered in it. A click puts the pick list, the amount box or, in payments only, the
 * exempt check box over the cell. Their handlers write the grid and the record reached through the
 * record callback, then call onEdited. Grid row r stands for record line r - 1, so adding or
 * removing a row also clears or shifts record lines.
 */
#include "day_list_grid.h"

#include "core/amount_sheet.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/grid/cell_editor.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/windows/message_box.h"
#include "platform/windows/widget_events.h"
#include "storage/display_format.h"
#include "storage/routines.h"

#include <QColor>
#include <QFont>
#include <QPushButton>

namespace lukana {

namespace {

// Background of the exempt cells in payments, set on each line row and on the entry row.
const QColor kExemptMark(255, 255, 0);
const QString kExempt = QStringLiteral("◎");

struct Shape {
    QString party;
    int partyWidth;
};

// Gives the header text and party column width for each list; CreditSales falls through to the
// customer header.
Shape shapeOf(DayList list) {
    switch (list) {
    case DayList::Payments:
        return {QStringLiteral("仕入先"), 1300};
    case DayList::Deposits:
    case DayList::Withdrawals:
        // Narrow enough that the window, its amounts whole, fits a 1280-pixel screen; longer
        // names are cut with "…".
        return {QStringLiteral("銀行名"), 3400};
    case DayList::CreditSales:
        break;
    }
    return {QStringLiteral("お客様名"), 1300};
}

} // namespace

// The grid, editors and button are parented to the widget passed in. exempt_ exists only for
// payments and is null otherwise, and it is handed to the cell editor as it is.
DayListGrid::DayListGrid(DayList list, AmountSheet& sheet, QWidget* parent)
    : QObject(parent), list_(list), sheet_(sheet), grid_(new platform::Grid(parent)),
      pick_(new platform::ComboBox(parent)),
      amount_(new platform::TextBox(platform::BoxKind::Figure, parent)),
      delete_(new QPushButton(QStringLiteral("削除"), parent)) {
    amount_->setMaxDigits(platform::kAmountDigits);
    if (list == DayList::Payments) {
        exempt_ = new platform::CheckBox(QString(), parent);
        exempt_->onChange([this] { exemptClicked(); });
    }
    editors_ = new platform::CellEditor(*grid_, {pick_, amount_, exempt_});
    // A line is a party or an amount typed; the exempt mark alone makes none.
    editors_->keepEntryRow({.row = [this] { return grid_->rows() - 1; },
                            .holdsValue =
                                [this](int row) {
                                    return !grid_->text(row, 0).isEmpty() ||
                                           !grid_->text(row, 1).isEmpty();
                                },
                            .drop =
                                [this](int row) {
                                    // removeLine shifts the record's lines up as well as the
                                    // grid's text.
                                    removeLine(row);
                                    // As after 削除: the entry row is current.
                                    editRow_ = grid_->rows() - 1;
                                    grid_->setCurrentCell(editRow_, editCol_);
                                }});
    grid_->onClick([this] { clicked(); });
    // Scrolling, or the focus leaving the amount editor or the pick list (a Tab away), takes
    // the editors off the cells.
    const auto hideAll = [this] {
        if (hideAllEditors)
            hideAllEditors();
    };
    grid_->onScroll(hideAll);
    platform::onFocusLost(amount_, hideAll);
    platform::onFocusLost(pick_, hideAll);
    pick_->onChange([this] { picked(); });
    amount_->onChange([this] { amountTyped(); });
    connect(delete_, &QPushButton::clicked, this, [this] { deleteLine(); });
}

void DayListGrid::setUp() {
    platform::Grid::Filling filling(*grid_);
    const bool payments = list_ == DayList::Payments;
    // The header is set up on a single row; setRows(2) below adds the empty entry row. Payments
    // gets a third column for the exempt mark.
    grid_->setRows(1);
    grid_->setCols(payments ? 3 : 2);
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    const Shape shape = shapeOf(list_);
    grid_->setColWidth(0, shape.partyWidth);
    grid_->setColElided(0, true);
    grid_->setText(0, 0, shape.party);
    // Amounts are shown as typed, the widest of them whole.
    grid_->setColWidthFitting(1, 1000, platform::toQString(plainDecimal(kWidestAmount)));
    grid_->setText(0, 1, QStringLiteral("金額"));
    if (payments) {
        grid_->setColWidth(2, 800);
        grid_->setText(0, 2, QStringLiteral("非課税"));
        QFont small = grid_->font();
        small.setPointSize(8);
        grid_->setCellFont(0, 2, small);
    }
    grid_->setRows(2);
    if (payments)
        grid_->setCellBackground(1, 2, kExemptMark);
    // Every column in view, the amount column too: its editor lies on the cell.
    grid_->setMinimumWidth(grid_->widthShowingAllColumns());
}

void DayListGrid::setPickItems(const std::vector<QString>& names, const std::vector<int>& parties) {
    // loading_ keeps picked() from taking the refill as a user's pick. Names and parties are
    // paired by position up to the shorter vector, and the list ends with nothing chosen.
    loading_ = true;
    pick_->clear();
    for (size_t k = 0; k < names.size() && k < parties.size(); ++k)
        pick_->addItem(names[k], parties[k]);
    pick_->setListIndex(-1);
    loading_ = false;
}

void DayListGrid::show(const NippouDay& day, const std::function<QString(int party)>& partyName) {
    platform::Grid::Filling filling(*grid_);
    const bool payments = list_ == DayList::Payments;
    // The count is kept within 0..kNippouLineCapacity. The grid is cut to the header, then set to
    // the header, n lines and the entry row: 3 lines give rows 1 to 3, with entry row 4 made
    // current.
    const int n = std::clamp(lineCount(day, list_), 0, kNippouLineCapacity);
    grid_->setRows(1);
    grid_->setRows(n + 2);
    for (int k = 0; k < n; ++k) {
        const int row = k + 1;
        grid_->setText(row, 0, partyName(lineParty(day, list_, k)));
        grid_->setText(row, 1, platform::toQString(plainDecimal(lineAmount(day, list_, k))));
        if (payments) {
            grid_->setText(row, 2, day.kaidasiHikazei[k] == 1 ? kExempt : QString());
            grid_->setCellBackground(row, 2, kExemptMark);
        }
    }
    if (payments)
        grid_->setCellBackground(n + 1, 2, kExemptMark);
    grid_->setCurrentCell(n + 1, 0);
    grid_->setTopRow(1);
    // Record lines from index n on are cleared, so the record holds no line that the grid does not
    // show.
    clearLinesFrom(record(), list_, n);
}

int DayListGrid::lines() const {
    // The header and the entry row are not counted: 5 rows mean 3 lines.
    return grid_->rows() - 2;
}

std::vector<double> DayListGrid::amounts() const {
    std::vector<double> out;
    // Only line rows are read; the entry row is left out.
    for (int row = 1; row <= grid_->rows() - 2; ++row)
        out.push_back(leadingNumber(grid_->text(row, 1).toStdString()));
    return out;
}

void DayListGrid::hideEditors() {
    editors_->close();
}

bool DayListGrid::isEntryRow(int row) const {
    return row == grid_->rows() - 1;
}

void DayListGrid::clicked() {
    if (hideAllEditors)
        hideAllEditors();
    editRow_ = grid_->row();
    editCol_ = grid_->col();
    if (editRow_ == 0)
        return;
    // A list holds 51 lines: the entry row after the 51st takes nothing.
    if (isEntryRow(editRow_) && lines() >= kNippouLineCapacity) {
        platform::msgBox(QStringLiteral("1日に入力できるのは51行までです。"));
        return;
    }
    const QString cell = grid_->text(editRow_, editCol_);
    if (editCol_ == 1) {
        // The stored text stays as it is, negative amounts included; an empty amount opens empty.
        editors_->place(*amount_, editRow_, 1,
                        leadingNumber(cell.toStdString()) == 0 ? QString() : cell);
    } else if (editCol_ == 0) {
        int index = -1;
        // The party id in the record, not the cell text, chooses the entry, so two parties with
        // the same name still open on the right one.
        if (!cell.isEmpty()) // the party stored for the line, not the first of that name
            index = pick_->findData(lineParty(record(), list_, editRow_ - 1));
        editors_->place(*pick_, editRow_, 0, index);
    } else if (editCol_ == 2 && exempt_) {
        // The check box opens ticked when the cell holds the mark.
        editors_->place(*exempt_, editRow_, 2, cell.isEmpty() ? 0 : 1);
    }
}

void DayListGrid::picked() {
    if (loading_)
        return;
    editRow_ = grid_->row();
    editCol_ = grid_->col();
    grid_->setCol(0);
    // No choice (the list put back by Escape on a line without a party): the line has none.
    const bool none = pick_->listIndex() < 0;
    grid_->setText(editRow_, 0, none ? QString() : pick_->currentText());
    // A cleared pick stores party 0. A party picked on the entry row adds a new entry row, while
    // clearing one keeps the row.
    setLineParty(record(), list_, editRow_ - 1, none ? 0 : pick_->currentData().toInt());
    if (isEntryRow(editRow_) && !none)
        appendEntryRow();
    grid_->setCurrentCell(editRow_, editCol_);
    if (onEdited)
        onEdited();
}

void DayListGrid::amountTyped() {
    editRow_ = grid_->row();
    editCol_ = grid_->col();
    const QString text = amount_->text();
    // The grid keeps the editor's text as typed; amounts() and total() read it with leadingNumber.
    grid_->setText(editRow_, 1, text);
    if (isEntryRow(editRow_) && !text.isEmpty())
        appendEntryRow();
    // Each change refigures the list total in the sheet.
    writeTotal();
    grid_->setCurrentCell(editRow_, editCol_);
    if (onEdited)
        onEdited();
}

void DayListGrid::exemptClicked() {
    // Acts on editRow_ as the last click left it. The record is written only for a row that maps
    // to a line slot within capacity.
    const int value = exempt_->value();
    grid_->setText(editRow_, 2, value ? kExempt : QString());
    if (editRow_ >= 1 && editRow_ - 1 < kNippouLineCapacity)
        record().kaidasiHikazei[editRow_ - 1] = value;
    if (onEdited)
        onEdited();
}

void DayListGrid::appendEntryRow() {
    const int rows = grid_->rows() + 1;
    grid_->setRows(rows);
    if (list_ == DayList::Payments)
        grid_->setCellBackground(rows - 1, 2, kExemptMark);
    // The fresh entry row carries only what is picked on screen from now on.
    clearLinesFrom(record(), list_, rows - 2);
}

double DayListGrid::total() const {
    double sum = 0;
    // Sums every row after the header, the entry row included; a non-finite sum gives 0.
    for (int row = 1; row < grid_->rows(); ++row)
        sum += leadingNumber(grid_->text(row, 1).toStdString());
    return finiteOrZero(sum);
}

void DayListGrid::writeTotal() {
    double sum = 0;
    {
        platform::Grid::Filling filling(*grid_);
        sum = total();
    }
    sheet_.write(listTotalBox(list_), plainDecimal(sum));
}

void DayListGrid::deleteLine() {
    if (hideAllEditors)
        hideAllEditors();
    const int row = grid_->row();
    // The header and the entry row cannot be deleted.
    if (row == 0 || isEntryRow(row))
        return;
    removeLine(row);
    editRow_ = grid_->rows() - 1;
    editCol_ = grid_->col();
    grid_->setCurrentCell(editRow_, editCol_);
    if (onEdited)
        onEdited();
}

void DayListGrid::removeLine(int row) {
    const int rows = grid_->rows();
    {
        platform::Grid::Filling filling(*grid_);
        moveLinesUp(record(), list_, row - 1, rows - 2);
        for (int j = row; j <= rows - 2; ++j)
            for (int col = 0; col < grid_->cols(); ++col)
                grid_->setText(j, col, grid_->text(j + 1, col));
        for (int col = 0; col < grid_->cols(); ++col) // the entry row goes empty
            grid_->setText(rows - 2, col, QString());
        grid_->setRows(rows - 1);
        clearLinesFrom(record(), list_, rows - 3);
    }
    // The total is refigured after the Filling scope has closed.
    writeTotal();
}

} // namespace lukana
