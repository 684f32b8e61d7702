// Editing the voucher grid: the editor of the clicked cell, what each editor writes into the
// grid and the shown day, the Enter order, the delete and the absorption of the daily report.
#include "voucher_book_window.h"

#include "platform/grid/cell_editor.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/windows/message_box.h"
#include "platform/windows/widget_events.h"
#include "storage/display_format.h"
#include "storage/months.h"
#include "storage/routines.h"
#include "storage/state.h"
#include "vouchers/core/absorption.h"

#include <QPushButton>

#include <initializer_list>
#include <memory>

namespace lukana {

using namespace platform;

namespace {

// Shown when the clicked row lies past the day's last slot, and after an absorption that could not
// take every voucher of the daily report.
const QString kFullDayMessage = QStringLiteral("1日に入力できる伝票は401件までです。");
const QString kExemptTaxMessage = QStringLiteral("非課税の伝票には消費税を入力できません。");

// The item whose text is the cell's, none for an empty cell or a text no item has.
int itemOf(const ComboBox& editor, const QString& cellText) {
    // An empty cell returns -1 without a search, so the editor opens with no item chosen.
    return cellText.isEmpty() ? -1 : editor.findText(cellText, Qt::MatchExactly);
}

// A list laid over a cell and put back to no choice (Escape on a cell that had none): the cell's
// field goes empty. A list emptied while hidden (a refill) changes nothing.
bool choseNone(const ComboBox& editor) {
    // Both conditions are needed: a refill while hidden also leaves the index at -1, and that must
    // not clear the voucher's field.
    return editor.listIndex() < 0 && editor.isVisible();
}

// Enter moves on (the column Enter goes to from each editor's column; -1 the next row's).
bool isEnter(int key) {
    // Return and the keypad's Enter both count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void VoucherBookWindow::buildEditors() {
    // The cell editor treats the last grid row as the entry row, and asks through these callbacks
    // whether a row holds a voucher and to drop one that holds nothing.
    editors_->keepEntryRow({.row = [this] { return voucherGrid_->rows() - 1; },
                            .holdsValue = [this](int row) { return holdsVoucher(row); },
                            .drop = [this](int row) { dropVoucher(row); }});
    // Amount and tax take at most kAmountDigits digits, the width the money columns are fitted to.
    amountEditor_->setMaxDigits(kAmountDigits);
    taxEditor_->setMaxDigits(kAmountDigits);
    noteEditor_->setStripCommas(true);
    voucherGrid_->onClick([this] { onGridClicked(); });
    // Tab skips the tax cell of an exempt voucher instead of raising the refusal a click gets.
    editors_->passOverOnTab([this](int row, int col) { return isExemptTaxCell(row, col); });
    voucherGrid_->onScroll([this] { hideEditors(); });
    exemptEditor_->onChange([this] { onExemptChanged(); });
    // A choice of the entry already chosen counts too (a type chosen again clears a tick).
    entryTypeEditor_->onClick([this] { onEntryTypeChosen(); });
    fromEditor_->onClick([this] { onPartyChosen(fromEditor_, fromChoices_, true); });
    toEditor_->onClick([this] { onPartyChosen(toEditor_, toChoices_, false); });
    accountEditor_->onClick([this] { onAccountChosen(); });
    subAccountEditor_->onClick([this] { onSubAccountChosen(); });
    amountEditor_->onChange([this] { onAmountChanged(); });
    taxEditor_->onChange([this] { onTaxChanged(); });
    noteEditor_->onChange([this] { onNoteChanged(); });

    // Each pair is an editor and the column Enter moves to from it. From the entry type, Enter
    // goes through どこから, the account title, the sub-account and the note, then to the next row's
    // entry type.
    const std::pair<QWidget*, int> enterOrder[] = {
        {entryTypeEditor_, kFromCol},  {fromEditor_, kAccountCol}, {accountEditor_, kSubAccountCol},
        {subAccountEditor_, kNoteCol}, {noteEditor_, -1},          {amountEditor_, kToCol},
        {toEditor_, kAmountCol},
    };
    for (const auto& [editor, next] : enterOrder)
        onKeyDown(editor, [this, next](int key, Qt::KeyboardModifiers) {
            if (!isEnter(key))
                return false;
            // The entry row becomes a voucher by what is put into it: left empty, Enter goes
            // round it.
            const int row = voucherGrid_->row();
            if (next >= 0)
                moveTo(row, next);
            else
                moveTo(onEntryRow() ? row : row + 1, kEntryTypeCol);
            return true;
        });

    connect(deleteButton_, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(absorbButton_, &QPushButton::clicked, this, [this] { onAbsorbClicked(); });
}

DenpyouDay& VoucherBookWindow::shownDay() const {
    // The day record lives in the shared month, indexed by curDay, so the const method still hands
    // out a writable reference.
    return denpyouMonth[curDay];
}

bool VoucherBookWindow::onEntryRow() const {
    // The entry row is always the grid's last row.
    return voucherGrid_->row() == voucherGrid_->rows() - 1;
}

void VoucherBookWindow::moveTo(int row, int col) {
    voucherGrid_->setCurrentCell(row, col);
    // An editor laid over a cell out of view could not be seen while typing.
    voucherGrid_->showCell(row, col);
    onGridClicked();
}

void VoucherBookWindow::onGridClicked() {
    // Checked before lastRow_/lastCol_ are updated, so the refusal can still restore the cell that
    // was current before.
    if (refusedExemptTax())
        return;
    lastRow_ = voucherGrid_->row();
    lastCol_ = voucherGrid_->col();
    // Only one editor is open at a time: the old one closes before the new one is placed.
    hideEditors();
    placeEditor();
}

bool VoucherBookWindow::isExemptTaxCell(int row, int col) const {
    const int slot = slotOfRow(row);
    // A negative slot (a row past the day's capacity) is never an exempt tax cell.
    return col == kTaxCol && slot >= 0 && shownDay().taxExempt[slot] != 0;
}

bool VoucherBookWindow::refusedExemptTax() {
    if (!isExemptTaxCell(voucherGrid_->row(), voucherGrid_->col()))
        return false;
    // The editor open before keeps its cell: its edits must not land in the tax cell.
    voucherGrid_->setCurrentCell(lastRow_, lastCol_);
    msgBox(kExemptTaxMessage);
    // Focus returns to whichever editor is still shown.
    for (QWidget* editor : std::initializer_list<QWidget*>{
             exemptEditor_, entryTypeEditor_, fromEditor_, amountEditor_, taxEditor_, toEditor_,
             accountEditor_, subAccountEditor_, noteEditor_})
        if (editor->isVisible())
            editor->setFocus();
    return true;
}

// Placing an editor changes nothing: its value is loaded quietly.
void VoucherBookWindow::placeEditor() {
    const int row = voucherGrid_->row();
    const int col = voucherGrid_->col();
    // Row 0 is the heading, and the number and 税抜き額 columns are derived, so they get no editor.
    if (row < 1 || col == kNumberCol || col == kExcludedCol)
        return;
    const int slot = slotOfRow(row);
    // A negative slot means the row lies beyond what a day can hold.
    if (slot < 0) {
        msgBox(kFullDayMessage);
        return;
    }
    const QString cell = voucherGrid_->text(row, col);
    const DenpyouDay& day = shownDay();
    switch (col) {
    case kAmountCol:
    case kTaxCol: {
        TextBox* box = col == kAmountCol ? amountEditor_ : taxEditor_;
        // A snapshot of the voucher as the editor opens: backAsOpened compares later text with it,
        // and onAmountChanged/onTaxChanged restore kept, tax and the changed flag from it.
        opened_ = {slot,           col,           figureInCell(row, col),
                   day.kept[slot], day.tax[slot], vouchersChanged_};
        editors_->place(*box, row, col, opened_.text);
        break;
    }
    case kEntryTypeCol:
        editors_->place(*entryTypeEditor_, row, col, itemOf(*entryTypeEditor_, cell));
        break;
    case kFromCol:
    case kToCol: {
        const bool from = col == kFromCol;
        ComboBox* box = from ? fromEditor_ : toEditor_;
        std::vector<PartyChoice>& list = from ? fromChoices_ : toChoices_;
        // The party lists depend on the voucher's entry type, so they are rebuilt on every
        // opening.
        list = from ? fromChoices(day.entryType[slot]) : toChoices(day.entryType[slot]);
        QStringList texts;
        for (const PartyChoice& c : list)
            texts << platform::toQString(c.text);
        fillQuietly(*box, texts);
        editors_->place(*box, row, col, itemOf(*box, cell));
        break;
    }
    case kExemptCol:
        // A non-empty cell (the ◎ mark) opens the box ticked.
        editors_->place(*exemptEditor_, row, col, cell.isEmpty() ? 0 : 1);
        break;
    case kAccountCol:
        editors_->place(*accountEditor_, row, col, itemOf(*accountEditor_, cell));
        break;
    case kSubAccountCol:
        // The sub-account list depends on the voucher's account title.
        subAccountChoices_ = subAccountChoices(day.accountId[slot]);
        {
            QStringList texts;
            for (const SubAccountChoice& c : subAccountChoices_)
                texts << platform::toQString(c.text);
            fillQuietly(*subAccountEditor_, texts);
        }
        editors_->place(*subAccountEditor_, row, col, itemOf(*subAccountEditor_, cell));
        break;
    case kNoteCol:
        // The note also gets a snapshot, so that retyping the same text leaves the changed flag as
        // it was.
        opened_ = {slot, col, cell, day.kept[slot], day.tax[slot], vouchersChanged_};
        editors_->place(*noteEditor_, row, col, cell);
        break;
    default:
        break;
    }
}

QString VoucherBookWindow::figureInCell(int row, int col) const {
    const int slot = slotOfRow(row);
    const DenpyouDay& day = shownDay();
    // An untyped amount and a stored tax show rounded; the split tax and a typed amount are
    // what the cell shows.
    double figure = leadingNumber(voucherGrid_->text(row, col).toStdString());
    // An amount that was never typed is taken from the day record, so the editor opens with the
    // full unrounded value.
    if (col == kAmountCol && !day.kept[slot].amountTyped)
        figure = day.amount[slot];
    else if (col == kTaxCol && day.tax[slot] != 0)
        figure = day.tax[slot];
    // Zero opens the editor empty rather than with "0".
    return figure == 0 ? QString() : platform::toQString(plainDecimal(figure));
}

bool VoucherBookWindow::backAsOpened(int slot, int col, const QString& text) const {
    // Text from a different voucher or column never counts as a return to the snapshot.
    if (opened_.slot != slot || opened_.col != col)
        return false;
    // Notes must match exactly. Figures only need the same leading number, so retyping the same
    // value counts as back.
    if (col == kNoteCol)
        return text == opened_.text;
    return leadingNumber(text.toStdString()) == leadingNumber(opened_.text.toStdString());
}

// What appends a row on the entry row makes a voucher: a tax or a tick alone makes none.
bool VoucherBookWindow::holdsVoucher(int row) const {
    const int slot = slotOfRow(row);
    if (slot < 0)
        return false;
    const DenpyouDay& day = shownDay();
    // The amount is read from the grid, where a typed amount sits until storeShownDay. A tax or a
    // tick alone is deliberately left out.
    return !voucherGrid_->text(row, kAmountCol).isEmpty() || day.entryType[slot] != 0 ||
           day.fromKind[slot] != 0 || day.toKind[slot] != 0 || day.accountId[slot] != 0 ||
           day.subAccountId[slot] != 0 || !day.note[slot].empty();
}

void VoucherBookWindow::dropVoucher(int row) {
    // rows - 2 is the last voucher row, just above the entry row.
    if (row == voucherGrid_->rows() - 2) {
        dropLastVoucher(row);
        return;
    }
    removeVoucher(row);
    // With lastRow_ at 0, a following delete click does nothing.
    lastRow_ = lastCol_ = 0; // the row clicked holds the next voucher now
}

void VoucherBookWindow::dropLastVoucher(int row) {
    // Only the row just above the entry row can be dropped this way.
    if (row != voucherGrid_->rows() - 2)
        return;
    const int col = voucherGrid_->col();
    {
        Grid::Filling filling(*voucherGrid_);
        // For example, with 5 rows (heading, vouchers 1–3, entry row 4), dropping row 3 cuts the
        // grid to rows 0–2. addEntryRow then makes row 3 the entry row and clears its slot,
        // because that slot is not below the day's count.
        voucherGrid_->setRows(row);
        addEntryRow();
    }
    // The cursor stays on the same row and column, which is now the entry row.
    voucherGrid_->setCurrentCell(row, col);
    lastRow_ = row;
    lastCol_ = col;
    showTotals();
}

void VoucherBookWindow::appendOnEntryRow() {
    // Only the entry row appends, so the first thing put into it turns it into a voucher with a
    // new entry row below.
    if (onEntryRow())
        addEntryRow();
}

void VoucherBookWindow::onExemptChanged() {
    const int slot = slotOfRow(voucherGrid_->row());
    if (slot < 0)
        return;
    const int ticked = exemptEditor_->value();
    voucherGrid_->setText(voucherGrid_->row(), voucherGrid_->col(),
                          ticked ? QStringLiteral("◎") : QString());
    // The tick and the day record are changed first, and the totals then split the row with its
    // new exemption.
    setExempt(slot, ticked != 0);
    showTotals();
    vouchersChanged_ = true;
}

void VoucherBookWindow::setExempt(int slot, bool exempt) {
    DenpyouDay& day = shownDay();
    double& before = day.kept[slot].taxBeforeExempt;
    // A tax that showTotals moved aside when the voucher was ticked comes back here. For example,
    // a tax of 80 that became taxBeforeExempt 80 with tax 0 is restored to 80 when the tick is
    // removed.
    if (!exempt && day.taxExempt[slot] != 0 && day.tax[slot] == 0)
        day.tax[slot] = before;
    // Once a voucher is not exempt, nothing is kept aside any longer.
    if (!exempt)
        before = 0;
    day.taxExempt[slot] = exempt ? 1 : 0;
}

void VoucherBookWindow::onEntryTypeChosen() {
    // The month counts as changed even when the choice below is ignored.
    vouchersChanged_ = true;
    const int item = entryTypeEditor_->listIndex();
    lastRow_ = voucherGrid_->row();
    lastCol_ = voucherGrid_->col();
    const int slot = slotOfRow(lastRow_);
    // A cleared choice in a visible list goes through as "none". A -1 from a hidden refill, or a
    // row without a slot, is ignored.
    if ((item < 0 && !choseNone(*entryTypeEditor_)) || slot < 0)
        return;
    // List positions 3 and 4 tick the exempt column; every other choice, including none, clears
    // the tick.
    const bool exempt = item == 3 || item == 4;
    voucherGrid_->setText(lastRow_, kExemptCol, exempt ? QStringLiteral("◎") : QString());
    voucherGrid_->setText(lastRow_, lastCol_, entryTypeEditor_->itemText(item));
    setExempt(slot, exempt);
    // "None" is stored as 0.
    shownDay().entryType[slot] = std::max(item, 0);
    appendOnEntryRow();
    showTotals();
}

void VoucherBookWindow::onPartyChosen(ComboBox* editor, const std::vector<PartyChoice>& choices,
                                      bool from) {
    vouchersChanged_ = true;
    const int item = editor->listIndex();
    lastRow_ = voucherGrid_->row();
    lastCol_ = voucherGrid_->col();
    const int slot = slotOfRow(lastRow_);
    const bool none = choseNone(*editor);
    // An index past the current choices is rejected as well, since the list was filled from them
    // in placeEditor.
    if ((item < 0 && !none) || item >= static_cast<int>(choices.size()) || slot < 0)
        return;
    // "None" writes an empty name and the default kind and id.
    const PartyChoice chosen = none ? PartyChoice{} : choices[item];
    voucherGrid_->setText(lastRow_, lastCol_, platform::toQString(chosen.text));
    DenpyouDay& day = shownDay();
    (from ? day.fromKind : day.toKind)[slot] = chosen.kind;
    (from ? day.fromId : day.toId)[slot] = chosen.id;
    appendOnEntryRow();
    showTotals();
}

void VoucherBookWindow::onAccountChosen() {
    vouchersChanged_ = true;
    const int item = accountEditor_->listIndex();
    lastRow_ = voucherGrid_->row();
    lastCol_ = voucherGrid_->col();
    const int slot = slotOfRow(lastRow_);
    const bool none = choseNone(*accountEditor_);
    // tekiyouCount bounds both this list and tekiyouIds.
    if ((item < 0 && !none) || item >= tekiyouCount || slot < 0)
        return;
    const QString text = none ? QString() : accountEditor_->itemText(item);
    DenpyouDay& day = shownDay();
    // A different title clears the sub-account, because the sub-account list depends on the title.
    if (text != voucherGrid_->text(lastRow_, lastCol_)) {
        voucherGrid_->setText(lastRow_, kSubAccountCol, QString());
        day.subAccountId[slot] = 0;
    }
    voucherGrid_->setText(lastRow_, lastCol_, text);
    day.accountId[slot] = none ? 0 : tekiyouIds[item];
    appendOnEntryRow();
    showTotals();
}

void VoucherBookWindow::onSubAccountChosen() {
    vouchersChanged_ = true;
    const int item = subAccountEditor_->listIndex();
    lastRow_ = voucherGrid_->row();
    lastCol_ = voucherGrid_->col();
    const int slot = slotOfRow(lastRow_);
    const bool none = choseNone(*subAccountEditor_);
    if ((item < 0 && !none) || item >= static_cast<int>(subAccountChoices_.size()) || slot < 0)
        return;
    const SubAccountChoice chosen = none ? SubAccountChoice{} : subAccountChoices_[item];
    voucherGrid_->setText(lastRow_, lastCol_, platform::toQString(chosen.text));
    // A position outside tyIds stores 0, the same as none.
    shownDay().subAccountId[slot] = !none && chosen.position < tyCount ? tyIds[chosen.position] : 0;
    appendOnEntryRow();
    showTotals();
}

void VoucherBookWindow::onAmountChanged() {
    const int row = voucherGrid_->row();
    const int slot = slotOfRow(row);
    if (slot < 0)
        return;
    const QString text = amountEditor_->text();
    voucherGrid_->setText(row, voucherGrid_->col(),
                          platform::toQString(Format(text.toStdString(), "######")));
    const bool back = backAsOpened(slot, kAmountCol, text);
    // A new amount drops its own row's stored tax, and the tax kept from before it was exempt;
    // other rows keep theirs.
    DenpyouDay& day = shownDay();
    // A new amount marks itself as typed and drops the tax kept from before exemption. An amount
    // retyped as it was restores the snapshot.
    day.kept[slot] = back ? opened_.kept : VoucherKept{.taxBeforeExempt = 0, .amountTyped = true};
    // With its stored tax at 0, showTotals splits the tax from the rate again.
    day.tax[slot] = back ? opened_.tax : 0;
    showTotals();
    // A non-empty amount on the entry row makes it a voucher and appends a new entry row.
    if (onEntryRow() && !text.isEmpty())
        addEntryRow();
    // While showDay fills the grid, no change is recorded.
    if (!fillingGrid_)
        vouchersChanged_ = back ? opened_.changed : true;
}

void VoucherBookWindow::onTaxChanged() {
    const int row = voucherGrid_->row();
    const int slot = slotOfRow(row);
    if (slot < 0)
        return;
    const QString text = taxEditor_->text();
    // Returning to the opened figure restores the stored tax and the earlier changed flag, and
    // writes nothing to the grid.
    if (backAsOpened(slot, kTaxCol, text)) {
        shownDay().tax[slot] = opened_.tax;
        showTotals(); // the row as it was shown
        if (!fillingGrid_)
            vouchersChanged_ = opened_.changed;
        return;
    }
    voucherGrid_->setText(row, kTaxCol, platform::toQString(Format(text.toStdString(), "######")));
    const double tax = leadingNumber(text.toStdString());
    const double amount = leadingNumber(voucherGrid_->text(row, kAmountCol).toStdString());
    // For example, an amount of 1100 with a typed tax of 100 shows 1000 as 税抜き額.
    voucherGrid_->setText(row, kExcludedCol, platform::toQString(plainDecimal(amount - tax)));
    // The current column stays on the tax cell.
    voucherGrid_->setCol(kTaxCol);
    // The tax the cell shows is the voucher's from now on (0: none, the rate decides), and the
    // totals count it at once.
    shownDay().tax[slot] = leadingNumber(voucherGrid_->text(row, kTaxCol).toStdString());
    showTotals();
    if (!fillingGrid_)
        vouchersChanged_ = true;
}

void VoucherBookWindow::onNoteChanged() {
    lastRow_ = voucherGrid_->row();
    lastCol_ = voucherGrid_->col();
    const int slot = slotOfRow(lastRow_);
    if (slot < 0)
        return;
    const QString text = noteEditor_->text();
    voucherGrid_->setText(lastRow_, lastCol_, text);
    // The note in the day record is the text as returned by KanmaNuki.
    shownDay().note[slot] = KanmaNuki(text.toStdString());
    // A longer note widens only the last column.
    fitNoteColumn();
    appendOnEntryRow();
    // The same text as when the editor opened restores the earlier changed flag.
    vouchersChanged_ = backAsOpened(slot, kNoteCol, text) ? opened_.changed : true;
}

void VoucherBookWindow::onDeleteClicked() {
    hideEditors();
    // A lastRow_ of 0 (the heading, or the reset after a drop) means there is nothing to delete.
    if (lastRow_ < 1)
        return;
    removeVoucher(lastRow_);
}

void VoucherBookWindow::removeVoucher(int row) {
    hideEditors();
    // Typed amounts and taxes are written into the day first; otherwise the shifting and the
    // refill by showDay would lose them.
    storeShownDay();
    DenpyouDay& day = shownDay();
    const int count = day.denpyouCount;
    // A row at or past the day's count (the entry row) holds no stored voucher, so nothing shifts.
    // For example, with a count of 3, deleting row 2 copies slot 2 into slot 1 and leaves a count
    // of 2. addEntryRow later clears the stale slot 2.
    if (row - 1 < count) {
        for (int i = row - 1; i < count - 1; ++i) {
            day.toKind[i] = day.toKind[i + 1];
            day.toId[i] = day.toId[i + 1];
            day.amount[i] = day.amount[i + 1];
            day.tax[i] = day.tax[i + 1];
            day.entryType[i] = day.entryType[i + 1];
            day.fromKind[i] = day.fromKind[i + 1];
            day.fromId[i] = day.fromId[i + 1];
            day.accountId[i] = day.accountId[i + 1];
            day.subAccountId[i] = day.subAccountId[i + 1];
            day.note[i] = day.note[i + 1];
            day.taxExempt[i] = day.taxExempt[i + 1];
            day.kept[i] = day.kept[i + 1];
        }
        day.denpyouCount = count - 1;
        vouchersChanged_ = true;
    }
    // The grid is rebuilt from the day record even when nothing was removed.
    showDay();
}

void VoucherBookWindow::onAbsorbClicked() {
    // Typed figures are written into the day first, so the absorption adds to what the grid shows.
    storeShownDay();
    auto ownMonth = std::make_unique<NippouMonth>();
    double ownFixedCosts = 0;
    // This loads the shown month of the daily report for the chosen department.
    loadNippouMonthInto(busyoNames[denpyouBusyo], curYear, curMonth, *ownMonth, ownFixedCosts);
    const AbsorptionResult result =
        absorbDailyReportDay((*ownMonth)[curDay], salesTiming, shownDay());
    // The month is marked changed even when nothing was taken.
    vouchersChanged_ = true;
    showDay();
    // Vouchers the day had no room for are counted in the message.
    if (result.notTaken > 0)
        msgBox(kFullDayMessage +
               QStringLiteral("\r日報の %1 件は取り込めませんでした。").arg(result.notTaken));
}

} // namespace lukana
