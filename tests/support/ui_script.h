#pragma once
// A UiScript whose surprises fail the running test.
#include "platform/controls/text_box.h"
#include "platform/script/ui_script.h"

#include <QApplication>
#include <QClipboard>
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

// A double-click into a widget as the user makes it: press, release, the second press that
// the window system makes a double-click, release.
inline void userDoubleClick(QWidget* widget) {
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    const QPointF at = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// A paste by Ctrl+V of a text no figure, date or code box takes: the box refuses it and says
// what it takes, in one message.
inline void pasteRefused(QWidget* box) {
    QApplication::clipboard()->setText(QStringLiteral("#"));
    sendKey(box, Qt::Key_V, Qt::ControlModifier);
}

// Another box refuses a paste and says so, while the focus stays where it is.
inline void anotherBoxRefusesAPaste() {
    lukana::platform::TextBox other(lukana::platform::BoxKind::Figure);
    pasteRefused(&other);
}

// The ways the user reaches a box: a click into it, or Tab from the control before it.
// messages: how many messages the way shows, each answered OK.
struct WayIntoABox {
    const char* name;
    void (*reach)(QWidget*);
    int messages = 0;
};
inline const WayIntoABox kClickOrTab[] = {{"a click", [](QWidget* b) { userClick(b); }},
                                          {"Tab", [](QWidget* b) { userTab(b); }}};
// A click into a box clicked into before and left in use in ways that leave it no more typed
// in: Enter, its own refusal's message, another box's message.
inline const WayIntoABox kClickAfterUse[] = {
    {"a click, Enter and a click",
     [](QWidget* b) {
         userClick(b);
         sendKey(b, Qt::Key_Return);
         userClick(b);
     }},
    {"a click, a refusal's message and a click",
     [](QWidget* b) {
         userClick(b);
         pasteRefused(b);
         userClick(b);
     },
     1},
    {"a click, another box's message and a click",
     [](QWidget* b) {
         userClick(b);
         anotherBoxRefusesAPaste();
         userClick(b);
     },
     1},
};
