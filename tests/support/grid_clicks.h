#pragma once
// Clicks on a grid's cells as the user makes them.
#include "platform/grid.h"

#include <QApplication>
#include <QMouseEvent>

// Presses and releases the left button at a point of a widget.
inline void clickAt(QWidget* widget, QPointF at) {
    QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Presses and releases the left button in the middle of the cell as it is drawn now.
inline void clickCell(lukana::platform::Grid& grid, int row, int col) {
    QWidget* view = grid.viewport();
    clickAt(view, grid.cellRect(row, col, view).center());
}

// Places across the middle of a mark laid over a cell, away from its square at the left: parts
// of its width.
inline constexpr double kAwayFromTheSquare[] = {0.8, 0.97};
inline QPointF acrossTheMiddle(const QWidget* box, double part) {
    return {box->width() * part, box->height() / 2.0};
}

// A click as the mouse makes it, at a point of the screen: each press goes to the control on top
// there (an editor laid over a cell, where one is, rather than the grid beneath) and gives the
// focus as a click does; its release goes where the press went.
namespace mouse_detail {
inline QWidget* controlAt(QWidget* window, QPoint global) {
    QWidget* found = window->childAt(window->mapFromGlobal(global));
    return found ? found : window;
}
inline void giveFocusAsPressed(QWidget* pressed) {
    for (QWidget* w = pressed; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
}
inline void send(QWidget* to, QEvent::Type type, QPoint global) {
    const QPointF at = to->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, at, QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}
inline QWidget* press(QWidget* window, QPoint global) {
    QWidget* pressed = controlAt(window, global);
    giveFocusAsPressed(pressed);
    send(pressed, QEvent::MouseButtonPress, global);
    return pressed;
}
inline QPoint middleOfCell(lukana::platform::Grid& grid, int row, int col) {
    QWidget* view = grid.viewport();
    return view->mapToGlobal(grid.cellRect(row, col, view).center());
}
} // namespace mouse_detail

// Presses and releases the left button in the middle of the cell, on whatever lies there now.
inline void clickOverCell(lukana::platform::Grid& grid, int row, int col) {
    using namespace mouse_detail;
    const QPoint at = middleOfCell(grid, row, col);
    QWidget* pressed = press(grid.window(), at);
    send(pressed, QEvent::MouseButtonRelease, at);
}

// A double-click in the middle of the cell: the first click places its editor, which takes the
// second press and the double-click.
inline void doubleClickOverCell(lukana::platform::Grid& grid, int row, int col) {
    using namespace mouse_detail;
    const QPoint at = middleOfCell(grid, row, col);
    clickOverCell(grid, row, col);
    QWidget* pressed = press(grid.window(), at);
    send(pressed, QEvent::MouseButtonDblClick, at);
    send(pressed, QEvent::MouseButtonRelease, at);
}
