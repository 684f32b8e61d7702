#include "platform/windows/widget_events.h"

#include "platform/windows/message_box.h"

#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace lukana::platform {
namespace {

const QString kFilterName = QStringLiteral("lukana-control-events");
constexpr const char* kSilenced = "lukana-window-torn-down";

// One filter per control, child of it, so it goes with the control.
class ControlEvents : public QObject {
  public:
    explicit ControlEvents(QWidget* control) : QObject(control) {
        setObjectName(kFilterName);
        control->installEventFilter(this);
    }

    static ControlEvents* of(QWidget* control) {
        QObject* found = control->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly);
        return found ? static_cast<ControlEvents*>(found) : new ControlEvents(control);
    }

    QWidget* control() const { return static_cast<QWidget*>(parent()); }

    KeyHandler keyDown;
    FocusHandler focusLost;
    FocusHandler focusGained;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::FocusOut || type == QEvent::FocusIn) &&
            control()->window()->property(kSilenced).toBool())
            return false;
        switch (type) {
        case QEvent::KeyPress:
            if (keyDown) {
                auto* key = static_cast<QKeyEvent*>(event);
                return keyDown(key->key(), key->modifiers());
            }
            break;
        case QEvent::FocusOut: {
            // A drop-down list or context menu takes the focus only while it is open, a message
            // or other modal window only until it is answered: the control is still in use.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool modalInFront = reason == Qt::ActiveWindowFocusReason &&
                                      QApplication::activeModalWidget() &&
                                      QApplication::activeModalWidget() != control()->window();
            if (focusLost && reason != Qt::PopupFocusReason && !QApplication::activePopupWidget() &&
                !modalInFront)
                focusLost();
            break;
        }
        case QEvent::FocusIn:
            if (focusGained)
                focusGained();
            break;
        default:
            break;
        }
        return false;
    }
};

const QString kClickRuleName = QStringLiteral("lukana-click-rule");

// The click rule of one box, child of the box that takes the focus and the keys (a spin box's
// line edit takes only the clicks).
class ClickRule : public QObject {
  public:
    ClickRule(QWidget* box, QLineEdit* edit) : QObject(box), edit_(edit) {
        setObjectName(kClickRuleName);
        box->installEventFilter(this);
        if (edit != box)
            edit->installEventFilter(this);
        // A change the user made says so just before it arrives; any other is a write.
        connect(edit, &QLineEdit::textEdited, this, [this] { edited_ = true; });
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!std::exchange(edited_, false))
                typing_ = false;
        });
        watchKeys();
    }

    static ClickRule* of(const QObject* box) {
        return box->findChild<ClickRule*>(kClickRuleName, Qt::FindDirectChildrenOnly);
    }

    void keyComing(int key) {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            typing_ = false;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            break;
        default:
            // A modifier alone types nothing.
            if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock)
                begin();
            break;
        }
        seen_ = messagesShown();
    }
    // A message came since the box was last used (a refusal): what is typed next replaces the
    // text, not the end of it. Right after the message the focus may still be on its way back.
    void selectAfterMessage(bool answered) {
        // The box its window gives the keys to, though another window may be in front.
        auto* box = static_cast<QWidget*>(parent());
        if (seen_ != messagesShown() && (answered || box->window()->focusWidget() == box))
            edit_->selectAll();
    }
    void begin() {
        if (!typing()) {
            typing_ = true;
            since_ = messagesShown();
        }
        typedIn() = this;
    }
    void end() { typing_ = false; }
    // A click outside the box being typed in ends its typing as leaving the box does, though
    // the focus stays (an empty spot, a label, a frame, another window of the program).
    static void clickedAt(QWidget* clicked) {
        ClickRule* rule = typedIn();
        if (!rule || !rule->typing())
            return;
        auto* box = static_cast<QWidget*>(rule->parent());
        // The box's own menu, or a menu of the window, leaves it in use.
        if (clicked == box || box->isAncestorOf(clicked) ||
            clicked->window()->windowType() == Qt::Popup || qobject_cast<QMenuBar*>(clicked))
            return;
        rule->typing_ = false;
        if (rule->left)
            rule->left();
    }
    FocusHandler left;
    bool typing() const { return typing_ && since_ == messagesShown(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusOut:
            if (watched == parent() && movesBetweenControls(static_cast<QFocusEvent*>(event)))
                typing_ = false;
            return false;
        case QEvent::FocusIn:
            if (watched == parent() && movesBetweenControls(static_cast<QFocusEvent*>(event)))
                seen_ = messagesShown();
            return false;
        case QEvent::MouseButtonPress:
            if (watched == edit_)
                seen_ = messagesShown();
            if (watched == edit_ && isLeft(event)) {
                const bool selects = !typing() && !edit_->isReadOnly();
                begin();
                if (selects)
                    return selectWhole(event);
            }
            return false;
        case QEvent::MouseButtonDblClick:
            // Not the word the line edit would take, which leaves out a sign and a point.
            if (watched == edit_ && isLeft(event)) {
                begin();
                return selectWhole(event);
            }
            return false;
        case QEvent::MouseMove:
            // A hand that shakes while it clicks does not shrink the selection to a part.
            if (watched == edit_ && selectingClick_ &&
                (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (watched == edit_ && isLeft(event))
                selectingClick_ = false;
            return false;
        default:
            return false;
        }
    }

  private:
    // Sees every key pressed in a box before any handler of the window does, which may take it
    // (an Enter that moves on): the box knows whether it is being typed in whatever the window
    // does.
    class KeyWatch : public QObject {
      public:
        using QObject::QObject;

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (!watched->isWidgetType())
                return false;
            const QEvent::Type type = event->type();
            if (type == QEvent::KeyPress) {
                if (ClickRule* rule = ClickRule::of(watched))
                    rule->keyComing(static_cast<QKeyEvent*>(event)->key());
            } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
                clickedAt(static_cast<QWidget*>(watched));
            }
            return false;
        }
    };

    // A window behind a modal one gets no mouse events from Qt: the window system's press on
    // it is seen here, so that a click there ends the typing too.
    class BlockedWindowPress : public QAbstractNativeEventFilter {
      public:
        bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
            if (eventType != "xcb_generic_event_t" || !message)
                return false;
            const std::optional<quint32> window = pressedWindow(message);
            ClickRule* rule = typedIn();
            if (!window || !rule || !rule->typing())
                return false;
            const QWidget* typedWindow = static_cast<QWidget*>(rule->parent())->window();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != typedWindow && top->internalWinId() == *window && top->isVisible())
                    clickedAt(top);
            return false;
        }

      private:
        // The window of a press of one of the three buttons, as the X protocol lays it out: the
        // core event, or the input extension's (which Qt asks for where the server has it).
        static std::optional<quint32> pressedWindow(const void* message) {
            struct CorePress {
                quint8 responseType, button;
                quint16 sequence;
                quint32 time, root, event;
            };
            struct InputPress {
                quint8 responseType, extension;
                quint16 sequence;
                quint32 length;
                quint16 eventType, device;
                quint32 time, button, root, event;
            };
            constexpr quint8 kCorePress = 4, kGeneric = 35;
            constexpr quint16 kInputPress = 4;
            const auto isButton = [](quint32 b) { return b >= 1 && b <= 3; };
            const quint8 type = *static_cast<const quint8*>(message) & 0x7f;
            if (type == kCorePress) {
                const auto* press = static_cast<const CorePress*>(message);
                if (isButton(press->button))
                    return press->event;
            } else if (type == kGeneric) {
                const auto* press = static_cast<const InputPress*>(message);
                if (press->eventType == kInputPress && isButton(press->button))
                    return press->event;
            }
            return std::nullopt;
        }
    };

    // The box last clicked or typed into: only the box with the focus is typed in.
    static QPointer<ClickRule>& typedIn() {
        static QPointer<ClickRule> rule;
        return rule;
    }
    static void watchKeys() {
        static QPointer<KeyWatch> keyWatch;
        if (!keyWatch) {
            keyWatch = new KeyWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(keyWatch);
            static BlockedWindowPress blockedPress;
            QCoreApplication::instance()->installNativeEventFilter(&blockedPress);
        }
    }
    static bool isLeft(const QEvent* event) {
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    }
    bool selectWhole(QEvent* event) {
        edit_->selectAll();
        selectingClick_ = true;
        event->accept();
        return true;
    }

    QLineEdit* edit_;
    bool typing_ = false;         // clicked or typed in
    int since_ = 0;               // messagesShown() when the typing began
    bool selectingClick_ = false; // the button that selected the text is still down
    bool edited_ = false;         // the change under way is the user's
    int seen_ = 0;                // messagesShown() at the last key, click or focus into the box
};

QLineEdit* lineEditOf(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        return edit;
    if (qobject_cast<QAbstractSpinBox*>(box))
        return box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

} // namespace

bool movesBetweenControls(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

void selectWholeOnClick(QWidget* box) {
    QLineEdit* edit = lineEditOf(box);
    if (edit && !ClickRule::of(box))
        new ClickRule(box, edit);
}

void onClickElsewhere(QWidget* box, FocusHandler handler) {
    if (ClickRule* rule = ClickRule::of(box))
        rule->left = std::move(handler);
}

void selectAfterMessage(QWidget* box) {
    if (ClickRule* rule = ClickRule::of(box))
        rule->selectAfterMessage(false);
}

void messageAnswered(QWidget* focused) {
    if (ClickRule* rule = focused ? ClickRule::of(focused) : nullptr)
        rule->selectAfterMessage(true);
}

void endTyping(QWidget* box) {
    if (ClickRule* rule = ClickRule::of(box))
        rule->end();
}

void selectAsFirstClick(QWidget* box) {
    if (QLineEdit* edit = lineEditOf(box))
        edit->selectAll();
    if (ClickRule* rule = ClickRule::of(box))
        rule->begin();
}

void onKeyDown(QWidget* control, KeyHandler handler) {
    ControlEvents::of(control)->keyDown = std::move(handler);
}

void onFocusLost(QWidget* control, FocusHandler handler) {
    ControlEvents::of(control)->focusLost = std::move(handler);
}

void onFocusGained(QWidget* control, FocusHandler handler) {
    ControlEvents::of(control)->focusGained = std::move(handler);
}

void silenceControlEvents(QWidget* window) {
    window->setProperty(kSilenced, true);
}

} // namespace lukana::platform
