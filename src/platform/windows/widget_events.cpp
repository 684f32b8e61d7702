#include "platform/windows/widget_events.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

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

} // namespace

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
