/*
 * Combo boxes whose editable text is a TextBox; CodePicker keeps each entry's code as the item
 * data, rebuilds its list without firing signals, and sends both user activations and pick() calls
 * to the one handler set by onPick.
 */
#include "code_picker.h"

#include <QSignalBlocker>

namespace lukana {

using platform::TextBox;

TextCombo::TextCombo(QWidget* parent) : ComboBox(parent), edit_(new TextBox(platform::BoxKind::Name, this)) {
    setLineEdit(edit_);
    // Enter must not add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    edit_->setStripCommas(true);
}

void TextCombo::setText(const QString& text) {
    setCurrentIndex(-1);
    edit_->setText(text);
}

CodePicker::CodePicker(QWidget* parent) : TextCombo(parent) {
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (pick_)
            pick_(row);
    });
}

void CodePicker::setEntries(const std::vector<Entry>& entries) {
    const QString shown = text();
    // Both blockers are needed: clear() and addItem fire the combo's signals, and clearing can
    // empty the text box and run its change event.
    QSignalBlocker quietList(this);
    QSignalBlocker quietText(textBox());
    clear();
    for (const Entry& e : entries)
        addItem(e.name, e.code);
    setCurrentIndex(-1);
    textBox()->setText(shown);
}

QString CodePicker::codeAt(int row) const {
    return row >= 0 && row < count() ? itemData(row).toString() : QString();
}

void CodePicker::pick(int row) {
    if (row < 0 || row >= count())
        return;
    setCurrentIndex(row);
    setEditText(itemText(row));
    // Emitting activated runs the constructor's connection, so a pick made in code reaches pick_
    // just as a user's does.
    emit activated(row);
}

} // namespace lukana
