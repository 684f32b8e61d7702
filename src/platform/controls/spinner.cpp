#include "platform/controls/spinner.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace lukana::platform {

Spinner::Spinner(QWidget* parent) : QWidget(parent), bar_(new ScrollBar(Qt::Vertical, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    // As tall as the number box beside it.
    setFixedSize(17, QLineEdit().sizeHint().height());
    // The bar runs from -maximum at its top to -minimum at its bottom.
    bar_->setRange(0, 0);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    bar_->onChange([this] {
        if (handler_)
            handler_();
    });
}

void Spinner::setRange(int minimum, int maximum) {
    bar_->setRange(-maximum, -minimum);
}

bool Spinner::setValue(int value) {
    if (value < minimum() || value > maximum())
        return false;
    bar_->setValue(-value);
    return true;
}

bool Spinner::setValueFromBox(int value) {
    bool was = fromBox_;
    fromBox_ = true;
    bool ok = setValue(value);
    fromBox_ = was;
    return ok;
}

void Spinner::stepUp() {
    bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
}
void Spinner::stepDown() {
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

} // namespace lukana::platform
