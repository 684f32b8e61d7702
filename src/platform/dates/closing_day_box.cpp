#include "platform/dates/closing_day_box.h"

#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pending_entry.h"
#include "platform/windows/widget_events.h"
#include "storage/date_carry.h"
#include "storage/routines.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>
#include <utility>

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
    onFocusLost(box_, [this] { commitWhenLeft(); });
    // Enter uses the day: a refusal keeps the key from the window.
    onKeyDown(box_, [this](int key, Qt::KeyboardModifiers) {
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && !commit();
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
    typing_ = false;
    releasePending(this);
    bool was = loading_;
    loading_ = true;
    spinner_->setValue(day);
    box_->setTextQuietly(QString::number(day));
    loading_ = was;
    return true;
}

void ClosingDayBox::boxEdited() {
    // The line edit's modified flag tells the user's edits from the window's writes.
    const bool users = box_->isModified() || correcting_;
    const TypedDay typed = typedDay(leadingNumber(box_->text().toStdString()));
    if (typed.correctedText) {
        // Below 0 is the end of the month, as 0 is: the box shows the day that gives.
        const int shown = typed.spinnerValue == 0 ? 31 : typed.spinnerValue;
        const bool was = std::exchange(correcting_, users);
        box_->setText(QString::number(shown)); // handled nested, as what it corrects
        correcting_ = was;
        return;
    }
    if (!users) {
        typing_ = false;
        releasePending(this);
        takeTyped(typed.spinnerValue);
        return;
    }
    typing_ = true;
    holdPending(
        this, box_, [this] { return commit(); }, [this] { discard(); }, Draft::DroppedOnLeaving);
}

void ClosingDayBox::takeTyped(int value) {
    const bool was = std::exchange(taking_, true);
    spinner_->setValueFromBox(value);
    taking_ = was;
}

// As the date boxes do: not while the user is in another program, nor while a way out that
// saves nothing is held down.
void ClosingDayBox::commitWhenLeft() {
    if (isVisible() && QApplication::activeWindow() == window() && !wayOutHeld(window()))
        (void)commit();
}

bool ClosingDayBox::commit() {
    releasePending(this);
    if (!typing_)
        return true;
    typing_ = false;
    const double typed = leadingNumber(box_->text().toStdString());
    if (typed != std::floor(typed)) {
        showKeptDay();
        msgBox(QStringLiteral("日は1から31までです"));
        return false;
    }
    takeTyped(typedDay(typed).spinnerValue);
    showKeptDay();
    return true;
}

void ClosingDayBox::discard() {
    releasePending(this);
    if (!typing_)
        return;
    typing_ = false;
    showKeptDay();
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
    if (!taking_) {
        // The arrows write the box: what was typed there is gone.
        typing_ = false;
        releasePending(this);
        box_->setTextQuietly(QString::number(value));
    }
    if (changed_)
        changed_();
}

} // namespace lukana::platform
