#pragma once
// Clicks on a grid's cells as the user makes them.
#include "platform/grid/grid.h"
#include "support/window_clicks.h"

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

// A click in the middle of the cell as the window system delivers it: on whatever lies there
// now (an editor laid over the cell, where one is, rather than the grid beneath), which takes the
// focus as a click gives it.
inline void clickOverCell(lukana::platform::Grid& grid, int row, int col) {
    QWidget* view = grid.viewport();
    clickThroughWindow(view, grid.cellRect(row, col, view).center());
}

// A double-click there: the first click places the cell's editor, which takes the second press
// and the double-click.
inline void doubleClickOverCell(lukana::platform::Grid& grid, int row, int col) {
    QWidget* view = grid.viewport();
    doubleClickThroughWindow(view, grid.cellRect(row, col, view).center());
}
