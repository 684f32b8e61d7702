#pragma once
// Mouse clicks as the window system delivers them: the window gets the press before the
// widget under the pointer does, and the focus moves as it does for the user's click.
#include <QPointF>
#include <QWidget>
#include <QWindow>

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

// Presses and releases the left button at a point of a shown widget (its middle by default).
inline void clickThroughWindow(QWidget* widget, QPoint at = {}) {
    static int timestamp = 1000;
    if (at.isNull())
        at = widget->rect().center();
    QWidget* top = widget->window();
    const QPointF local = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    timestamp += 1000; // never a double click
    qt_handleMouseEvent(top->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 50);
}
