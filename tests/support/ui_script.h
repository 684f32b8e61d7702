#pragma once
// A UiScript whose surprises fail the running test.
#include "platform/ui_script.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

class TestScript : public lukana::platform::UiScript {
  public:
    TestScript() : UiScript([](const QString& what) { ADD_FAILURE() << what.toStdString(); }) {}
};

// Types text into a widget key by key, as the user would.
inline void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Presses and releases a key in a widget, as the user would (Escape, Enter, Tab, an arrow,
// Ctrl+Z).
inline void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(widget, &event);
    }
}

// A mouse click on a row of a list, as the user makes it (the row scrolled into view first).
inline void clickListRow(QListWidget* list, int row,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    list->scrollToItem(list->item(row));
    const QPointF at = list->visualItemRect(list->item(row)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          modifiers);
        QApplication::sendEvent(list->viewport(), &event);
    }
}

// A click into a widget as the user makes it: the application hands the focus to a widget that
// takes it by a click before the press reaches it. shake: how far the hand moves while the
// button is down.
inline void userClick(QWidget* widget, QPointF at, qreal shake = 0) {
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    const QPointF moved = at + QPointF(shake, 0);
    const struct {
        QEvent::Type type;
        QPointF where;
        Qt::MouseButtons held;
    } steps[] = {{QEvent::MouseButtonPress, at, Qt::LeftButton},
                 {QEvent::MouseMove, moved, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, moved, Qt::NoButton}};
    for (const auto& s : steps) {
        if (s.type == QEvent::MouseMove && shake == 0)
            continue;
        QMouseEvent event(s.type, s.where, widget->mapToGlobal(s.where),
                          s.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, s.held,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// A click into the middle of a widget.
inline void userClick(QWidget* widget) {
    userClick(widget, QRectF(widget->rect()).center());
}

// Keys pressed one after another, each as the user presses it.
inline void sendKeys(QWidget* widget, std::initializer_list<QKeyCombination> keys) {
    for (QKeyCombination k : keys)
        sendKey(widget, k.key(), k.keyboardModifiers());
}

// Tab into a widget from the control before it that Tab reaches.
inline void userTab(QWidget* widget) {
    QWidget* before = widget->previousInFocusChain();
    while (before != widget && !((before->focusPolicy() & Qt::TabFocus) && before->isVisible() &&
                                 before->isEnabled() && !before->focusProxy()))
        before = before->previousInFocusChain();
    before->setFocus(Qt::TabFocusReason);
    sendKey(before, Qt::Key_Tab);
}

// The ways the user reaches a box: a click into it, or Tab from the control before it.
struct WayIntoABox {
    const char* name;
    void (*reach)(QWidget*);
};
inline const WayIntoABox kClickOrTab[] = {{"a click", [](QWidget* b) { userClick(b); }},
                                          {"Tab", [](QWidget* b) { userTab(b); }}};
