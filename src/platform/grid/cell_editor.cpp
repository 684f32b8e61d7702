#include "platform/grid/cell_editor.h"

#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/grid/grid.h"
#include "platform/windows/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace lukana::platform {
namespace {

// The value an editor holds: a text box's text, a list's chosen entry, a box's tick; none
// for any other control.
QVariant editorValue(const QWidget* editor) {
    if (auto* box = qobject_cast<const TextBox*>(editor))
        return box->text();
    if (auto* list = qobject_cast<const ComboBox*>(editor))
        return list->listIndex();
    if (auto* check = qobject_cast<const CheckBox*>(editor))
        return check->value();
    return {};
}

// Writes the value with the change event, as the user's edit would.
void setEditorValue(QWidget* editor, const QVariant& value) {
    if (auto* box = qobject_cast<TextBox*>(editor))
        box->setText(value.toString());
    else if (auto* list = qobject_cast<ComboBox*>(editor))
        list->setListIndex(value.toInt());
    else if (auto* check = qobject_cast<CheckBox*>(editor))
        check->setValue(value.toInt());
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Tab or Shift+Tab, not Ctrl+Tab (a tab strip's).
bool isTab(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool isBackTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
}

} // namespace

CellEditor::CellEditor(Grid& grid, std::initializer_list<QWidget*> editors)
    : QObject(&grid), grid_(&grid) {
    for (QWidget* editor : editors)
        if (editor) {
            take(editor);
            editor->hide();
        }
    // Tab in the grid itself (after Enter or Escape closed an editor) moves on too.
    grid.installEventFilter(this);
}

CellEditor::Placed& CellEditor::take(QWidget* editor) {
    if (Placed* known = placedOf(editor))
        return *known;
    editors_.push_back(std::make_unique<Placed>());
    Placed& placed = *editors_.back();
    placed.editor = editor;
    // Connected after the control's own change event, so the window's handler has run.
    const auto changed = [this, &placed] { dropIfNothingHeld(placed); };
    if (auto* box = qobject_cast<TextBox*>(editor))
        connect(box, &QLineEdit::textChanged, this, changed);
    else if (auto* list = qobject_cast<ComboBox*>(editor))
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    return placed;
}

CellEditor::Placed* CellEditor::placedOf(QObject* editor) {
    for (const auto& placed : editors_)
        if (placed->editor == editor)
            return placed.get();
    return nullptr;
}

void CellEditor::place(TextBox& editor, int row, int col, const QString& text, Focus focus) {
    loading_ = true;
    editor.setTextQuietly(text);
    loading_ = false;
    lay(editor, row, col, focus);
}

void CellEditor::place(ComboBox& editor, int row, int col, int listIndex, Focus focus) {
    loading_ = true;
    editor.setListIndexQuietly(listIndex);
    loading_ = false;
    lay(editor, row, col, focus);
}

void CellEditor::place(CheckBox& editor, int row, int col, int value, Focus focus) {
    loading_ = true;
    editor.setValueQuietly(value);
    loading_ = false;
    lay(editor, row, col, focus);
}

void CellEditor::lay(QWidget& editor, int row, int col, Focus focus) {
    if (!grid_)
        return;
    editor.setGeometry(grid_->cellRect(row, col, editor.parentWidget()));
    Placed& placed = take(&editor);
    // Installed again, it sees the keys before the window's handlers installed since.
    editor.installEventFilter(this);
    placed.row = row;
    placed.col = col;
    ++placed.placings;
    confirm(placed);
    editor.raise();
    editor.show();
    // As in a spreadsheet, what is typed replaces the text; a click or an arrow key in the
    // editor places the caret instead.
    if (auto* line = qobject_cast<QLineEdit*>(&editor))
        line->selectAll();
    grid_->afterThisClick([self = QPointer<CellEditor>(this), shown = QPointer<QWidget>(&editor)] {
        if (self && shown)
            self->takeClick(shown);
    });
    if (focus == Focus::Take)
        editor.setFocus();
}

void CellEditor::takeClick(QWidget* editor) {
    // The click on the cell is the first click into its box: a further click places the caret.
    if (auto* box = qobject_cast<TextBox*>(editor); box && box->isVisible())
        box->selectAsClicked();
    // A mark laid over the cell by this click was not under the pointer when it was pressed:
    // the click that placed it turns it over, as a later click on the mark itself does.
    auto* mark = qobject_cast<CheckBox*>(editor);
    if (mark && mark->text().isEmpty() && mark->isVisible() && mark->isEnabled())
        mark->click();
}

void CellEditor::close() {
    for (std::size_t i = 0; i < editors_.size(); ++i) // hiding one may close the others
        if (QWidget* editor = editors_[i]->editor)
            editor->hide();
}

void CellEditor::close(QWidget& editor) {
    editor.hide();
}

void CellEditor::confirm(Placed& placed) {
    if (grid_)
        placed.cellText = grid_->text(placed.row, placed.col);
    placed.value = editorValue(placed.editor);
}

void CellEditor::closeAfterKey(QWidget& editor) {
    if (grid_)
        grid_->setFocus();
    close(editor);
}

int CellEditor::placings() const {
    int sum = 0;
    for (const auto& placed : editors_)
        sum += placed->placings;
    return sum;
}

void CellEditor::tab(int row, int col, bool forward) {
    const QPointer<CellEditor> alive(this);
    const QPointer<Grid> grid = grid_;
    if (!grid)
        return;
    // The editor is left for the grid first, as for a click on another cell: the window's
    // handler of a lost focus runs as then, and what was typed stays. A draft it refuses
    // there keeps Tab on its cell, as Enter's refusal does.
    const int messages = messagesShown();
    grid->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    close();
    if (!alive || !grid || messagesShown() != messages)
        return;
    while (alive && grid && grid->tabFrom(row, col, forward)) {
        if (takesNothing_ && takesNothing_(row, col))
            continue;
        const int before = placings();
        grid->reachCell(row, col);
        if (!alive || placings() != before || messagesShown() != messages)
            return;
    }
    if (!alive || !grid)
        return;
    close();
    grid->setFocus();
    grid->leaveByTab(forward);
}

void CellEditor::dropIfNothingHeld(Placed& placed) {
    if (loading_ || !entry_.row || !placed.editor || !placed.editor->isVisible())
        return;
    const int row = placed.row;
    if (row == entry_.row() || entry_.holdsValue(row))
        return;
    const QPointer<CellEditor> alive(this);
    entry_.drop(row);
    if (!alive || !placed.editor)
        return;
    // The last record gone, the editor lies on the entry row, which a value makes a record
    // again (Escape's too). A record before it took its cell along: nothing is left to edit,
    // and the grid keeps the focus, so that what is typed next reaches no other box.
    if (row != entry_.row()) {
        if (grid_)
            grid_->setFocus();
        close();
    }
}

void CellEditor::escape(Placed& placed) {
    QWidget* shown = placed.editor;
    if (shown->isVisible() && editorValue(shown) != placed.value) {
        restoring_ = true;
        setEditorValue(shown, placed.value);
        restoring_ = false;
        if (grid_)
            grid_->setText(placed.row, placed.col, placed.cellText);
    }
    closeAfterKey(*shown);
}

void CellEditor::enter(Placed& placed, QKeyEvent* event) {
    confirm(placed);
    const int placings = placed.placings;
    const QPointer<CellEditor> alive(this);
    const QPointer<QWidget> editor = placed.editor;
    placed.passingOn = true;
    QApplication::sendEvent(editor, event);
    if (!alive || !editor)
        return;               // the window closed
    placed.passingOn = false; // kept by the owner as long as it lives
    // Taken here: the line edit's own Enter has run, and the window's, if any, above.
    event->accept();
    if (placed.placings == placings && editor->isVisible() && qobject_cast<QLineEdit*>(editor))
        closeAfterKey(*editor);
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (grid_ && watched == grid_) {
        if (!isTab(*key))
            return false;
        tab(grid_->row(), grid_->col(), !isBackTab(*key));
        return true;
    }
    Placed* placed = placedOf(watched);
    if (!placed || placed->passingOn)
        return QObject::eventFilter(watched, event);
    // A click or double-click into an editor is the box's own (text_box.h): it selects the
    // whole figure while the box is not being typed in.
    if (isEnter(key->key())) {
        enter(*placed, key);
        return true;
    }
    if (isTab(*key)) {
        confirm(*placed);
        tab(placed->row, placed->col, !isBackTab(*key));
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        escape(*placed);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lukana::platform
