#include "cell_editor.h"

#include "check_box.h"
#include "combo_box.h"
#include "grid.h"
#include "text_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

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

} // namespace

CellEditor::CellEditor(QWidget* editor) : QObject(editor) {}

CellEditor& CellEditor::of(QWidget* editor) {
    for (QObject* child : editor->children())
        if (auto* found = dynamic_cast<CellEditor*>(child))
            return *found;
    return *new CellEditor(editor);
}

void CellEditor::placedOn(Grid* grid, int row, int col) {
    // Installed again, it sees the keys before the window's handlers installed since.
    editor()->installEventFilter(this);
    grid_ = grid;
    row_ = row;
    col_ = col;
    ++placings_;
    focusLeft_ = false;
    confirm();
}

bool CellEditor::isFigure() const {
    auto* box = qobject_cast<const TextBox*>(editor());
    return box && box->kind() == BoxKind::Figure;
}

void CellEditor::confirm() {
    if (grid_)
        cellText_ = grid_->text(row_, col_);
    value_ = editorValue(editor());
}

void CellEditor::close() {
    if (grid_)
        grid_->setFocus();
    editor()->hide();
}

void CellEditor::escape() {
    QWidget* shown = editor();
    if (shown->isVisible() && editorValue(shown) != value_) {
        if (grid_)
            grid_->restoringEditor_ = true;
        setEditorValue(shown, value_);
        if (grid_) {
            grid_->restoringEditor_ = false;
            grid_->setText(row_, col_, cellText_);
        }
    }
    close();
}

void CellEditor::enter(QKeyEvent* event) {
    confirm();
    const int placings = placings_;
    const QPointer<CellEditor> alive(this);
    passingOn_ = true;
    QApplication::sendEvent(editor(), event);
    if (!alive)
        return; // the window closed
    passingOn_ = false;
    // Taken here: the line edit's own Enter has run, and the window's, if any, above.
    event->accept();
    if (placings_ == placings && editor()->isVisible() && qobject_cast<QLineEdit*>(editor()))
        close();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (passingOn_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key->key())) {
            enter(key);
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Before the window's own key handling, which may move on and place it again.
            confirm();
        } else if (key->key() == Qt::Key_Escape) {
            escape();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Not for a message in front or the user in another program: back, the editor is
        // still being typed into.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            focusLeft_ = true;
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isFigure() &&
            std::exchange(focusLeft_, false)) {
            auto* box = static_cast<TextBox*>(editor());
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (isFigure()) {
            static_cast<TextBox*>(editor())->selectAll();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lukana::platform
