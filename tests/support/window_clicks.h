#pragma once
// Mouse clicks and keys as the window system delivers them: the window gets the press before the
// widget under the pointer does, and the focus moves as it does for the user's click.
#include <QPointF>
#include <QWidget>
#include <QWindow>

// The window system's entry for a key, which tries the window's shortcuts first, as for the user.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers, const QString& text,
                                    bool autorepeat, ushort count);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace window_clicks_detail {
// The time of the next click, far enough after the last one never to make a double click.
inline int nextClickTime() {
    static int timestamp = 1000;
    return timestamp += 1000;
}
// Presses and releases the left button at a point of a shown widget (its middle by default),
// `clicks` times in quick succession.
inline void clickRepeatedly(QWidget* widget, QPoint at, int clicks) {
    if (at.isNull())
        at = widget->rect().center();
    QWidget* top = widget->window();
    const QPointF local = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    int time = nextClickTime();
    for (int click = 0; click < clicks; ++click, time += 100) {
        qt_handleMouseEvent(top->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, time);
        qt_handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, time + 50);
    }
}
} // namespace window_clicks_detail

// Presses and releases the left button at a point of a shown widget (its middle by default).
inline void clickThroughWindow(QWidget* widget, QPoint at = {}) {
    window_clicks_detail::clickRepeatedly(widget, at, 1);
}

// A double-click there: the window system makes the second press a double-click.
inline void doubleClickThroughWindow(QWidget* widget, QPoint at = {}) {
    window_clicks_detail::clickRepeatedly(widget, at, 2);
}

// Presses and releases a key through the window: its shortcuts and mnemonics come first, as for
// the user.
inline void pressThroughWindow(QWindow* window, int key, Qt::KeyboardModifiers modifiers = {},
                               const QString& text = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(window, type, key, modifiers, text, false, 1);
}
