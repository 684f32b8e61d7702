#include "platform/controls/scroll_bar.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace lukana::platform {

namespace {

constexpr int kRepeatMs = 50; // a held arrow's step interval

bool leftButtonDown() {
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    connect(this, &QScrollBar::valueChanged, this, [this] { changed(); });
}

// A press of an arrow starts its repeat before the first step, so every step runs here with
// the repeat on.
void ScrollBar::changed() {
    if (!handler_)
        return;
    const SliderAction held = repeatAction();
    if (held != SliderNoAction)
        setRepeatAction(SliderNoAction); // no step behind a window the handler opens
    handler_();
    if (held == SliderNoAction)
        return;
    if (leftButtonDown())
        setRepeatAction(held, kRepeatMs, kRepeatMs);
    else
        endPress();
}

void ScrollBar::endPress() {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), mapToGlobal(QPointF(-1, -1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

} // namespace lukana::platform
