#include "platform/windows/pending_entry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace lukana::platform {
namespace {

struct Pending {
    QPointer<QWidget> entry;
    QPointer<QWidget> area;
    std::function<bool()> commit;
    std::function<void()> discard;
    Draft draft = Draft::UsedOnLeaving;
};

std::vector<Pending>& pending() {
    static std::vector<Pending> list;
    return list;
}

std::vector<QPointer<QWidget>>& wayOuts() {
    static std::vector<QPointer<QWidget>> list;
    return list;
}

// Takes the pending entries for which `affects` holds off the list, before their commit or
// discard runs (a commit's message must not commit it again).
template <class Affects> std::vector<Pending> takeWhere(Affects affects) {
    std::vector<Pending> now;
    auto& list = pending();
    for (auto it = list.begin(); it != list.end();) {
        if (it->entry && affects(*it)) {
            now.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            it = it->entry ? it + 1 : list.erase(it);
        }
    }
    return now;
}

template <class Affects> bool commitWhere(Affects affects) {
    std::vector<Pending> now = takeWhere(affects);
    for (Pending& p : now)
        if (p.entry && !p.commit())
            return false;
    return true;
}

template <class Affects> void discardWhere(Affects affects) {
    for (Pending& p : takeWhere(affects))
        if (p.entry)
            p.discard();
}

// The widget a press is for: a window's press, which comes before the widget's own and before
// the focus moves, is for the widget under the pointer.
QWidget* pressTarget(QObject* receiver, const QMouseEvent& press) {
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver);
    auto* window = qobject_cast<QWindow*>(receiver);
    if (!window)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) {
            QWidget* child = top->childAt(press.position().toPoint());
            return child ? child : top;
        }
    return nullptr;
}

// The way out (a Cancel) that `target` is or lies in; null for any other widget.
QWidget* wayOutAt(const QWidget* target) {
    std::erase_if(wayOuts(), [](const QPointer<QWidget>& w) { return !w; });
    for (const QPointer<QWidget>& w : wayOuts())
        if (w->isEnabled() && (w == target || w->isAncestorOf(target)))
            return w;
    return nullptr;
}

// The way out pressed and not yet released.
QPointer<QWidget>& heldWayOut() {
    static QPointer<QWidget> held;
    return held;
}

// A release that clicks the way out held: over it, the button still drawn down.
bool clicksHeldWayOut(QObject* receiver, const QMouseEvent& release) {
    QWidget* held = heldWayOut();
    if (!held || receiver != held || release.button() != Qt::LeftButton)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(held);
    return held->rect().contains(release.position().toPoint()) && (!button || button->isDown());
}

class UseWatch : public QObject {
  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The window's release comes first; the button's own tells where it ended.
        if (event->type() == QEvent::MouseButtonRelease && heldWayOut() &&
            receiver->isWidgetType()) {
            if (clicksHeldWayOut(receiver, *static_cast<QMouseEvent*>(event)))
                discardPending(heldWayOut()->window());
            heldWayOut() = nullptr;
            return false;
        }
        if (pending().empty())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& press = *static_cast<QMouseEvent*>(event);
            QWidget* target = pressTarget(receiver, press);
            if (!target)
                return false;
            // A way out uses nothing typed: its click drops the typing (on the release).
            if (press.button() == Qt::LeftButton)
                if (QWidget* wayOut = wayOutAt(target)) {
                    heldWayOut() = wayOut;
                    return false;
                }
            return !commitWhere([target](const Pending& p) {
                return p.entry->window() == target->window() &&
                       !(p.area && (p.area == target || p.area->isAncestorOf(target)));
            });
        }
        case QEvent::Shortcut: {
            // Only the active window's shortcuts act.
            const QWidget* active = QApplication::activeWindow();
            if (!active)
                return false;
            if (receiver->isWidgetType() && wayOutAt(static_cast<QWidget*>(receiver))) {
                discardPending(active);
                return false;
            }
            return !commitPending(active);
        }
        default:
            return false;
        }
    }
};

void watchUses() {
    static UseWatch* watch = nullptr;
    if (!watch && qApp) {
        watch = new UseWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace

void holdPending(QWidget* entry, QWidget* area, std::function<bool()> commit,
                 std::function<void()> discard, Draft draft) {
    releasePending(entry);
    pending().push_back({entry, area, std::move(commit), std::move(discard), draft});
    watchUses();
}

void releasePending(QWidget* entry) {
    auto& list = pending();
    std::erase_if(list, [entry](const Pending& p) { return !p.entry || p.entry == entry; });
}

bool commitPending(const QWidget* window) {
    return commitWhere(
        [window](const Pending& p) { return !window || p.entry->window() == window; });
}

void discardPending(const QWidget* window) {
    discardWhere([window](const Pending& p) { return p.entry->window() == window; });
}

void discardOnLeaving(const QWidget* window) {
    discardWhere([window](const Pending& p) {
        return p.entry->window() == window && p.draft == Draft::DroppedOnLeaving;
    });
}

bool wayOutHeld(const QWidget* window) {
    return heldWayOut() && heldWayOut()->window() == window;
}

void markWayOut(QWidget* button) {
    wayOuts().push_back(button);
    watchUses();
}

} // namespace lukana::platform
