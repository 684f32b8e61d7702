#include "platform/dates/closing_day_box.h"

#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"
#include "platform/windows/widget_events.h"
#include "storage/date_carry.h"
#include "storage/routines.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lukana::platform {

ClosingDayBox::ClosingDayBox(QWidget* parent)
    : QWidget(parent), box_(new TextBox(BoxKind::Figure, this)), spinner_(new Spinner(this)) {
    box_->setMaximumWidth(50);
    spinner_->setRange(0, 32);
    spinner_->setValue(31);
    box_->setText(QStringLiteral("31"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(box_);
    row->addWidget(spinner_);
    row->addWidget(new QLabel(QStringLiteral("日"), this));
    box_->onChange([this] { boxEdited(); });
    spinner_->onChange([this] { spinnerMoved(); });
    onFocusLost(box_, [this] { showKeptDay(); });
    onKeyDown(box_, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            showKeptDay();
        return false;
    });
}

void ClosingDayBox::showKeptDay() {
    const QString kept = QString::number(day());
    if (box_->text() != kept)
        box_->setTextQuietly(kept);
}

int ClosingDayBox::day() const {
    return spinner_->value();
}

bool ClosingDayBox::setDay(int day) {
    if (day < 1 || day > 31)
        return false;
    bool was = loading_;
    loading_ = true;
    spinner_->setValue(day);
    box_->setTextQuietly(QString::number(day));
    loading_ = was;
    return true;
}

void ClosingDayBox::boxEdited() {
    TypedDay typed = typedDay(leadingNumber(box_->text().toStdString()));
    if (typed.correctedText) {
        // Below 0 is the end of the month, as 0 is: the box shows the day that gives.
        const int shown = typed.spinnerValue == 0 ? 31 : typed.spinnerValue;
        box_->setText(QString::number(shown)); // handled as typed, nested
        return;
    }
    bool was = typing_;
    typing_ = true;
    spinner_->setValueFromBox(typed.spinnerValue);
    typing_ = was;
}

void ClosingDayBox::spinnerMoved() {
    const int value = spinner_->value();
    // The outer values only wrap; the nested change takes the day.
    if (value <= 0) {
        spinner_->setValue(31);
        return;
    }
    if (value >= 32) {
        spinner_->setValue(1);
        return;
    }
    if (loading_)
        return;
    if (!typing_)
        box_->setTextQuietly(QString::number(value));
    if (changed_)
        changed_();
}

} // namespace lukana::platform
